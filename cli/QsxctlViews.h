#pragma once

#include <string>
#include <vector>

// The catalogue commands of qsxctl:
//   qsxctl views                                  every catalogue entry's path
//   qsxctl [OPTIONS] AGENT view PATH [--csv]      what the view shows
//   qsxctl [OPTIONS] AGENT set-view PATH "Label=value"...   write editor rows
// Returns false when the arguments name none of these commands (the caller
// goes on with its own); otherwise exitCode is 0, 1 (failure) or 2 (usage).
bool QsxCtlViewCommand(const std::vector<std::string> &args, int &exitCode);
