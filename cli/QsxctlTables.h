#pragma once

#include <string>
#include <vector>

// The table viewer's commands of qsxctl:
//   qsxctl tables                                  the viewer's 17 names and titles
//   qsxctl [OPTIONS] AGENT table NAME [--csv]      what the viewer shows of NAME
// Returns false when the arguments name neither (the caller goes on with its
// own); otherwise exitCode is 0, 1 (failure) or 2 (usage).
bool QsxCtlTableCommand(const std::vector<std::string> &args, int &exitCode);
