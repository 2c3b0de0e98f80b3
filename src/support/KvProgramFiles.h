#pragma once

#include <string>

// What a program of this project finds beside itself: its version, the shared
// data and the private helper programs. An installed program finds them in
// the GNU layout relative to its own directory (bin/../share/<project>,
// bin/../libexec/<project>); a program in the build tree keeps its data
// beside itself. Neither depends on where the tree or the install lives.

// The project's version, e.g. "0.1.0".
std::string KvProgramVersion();

// "NAME VERSION": the first line of every program's --version.
std::string KvVersionLine(const std::string &programName);

// The directory of the running program, from the system ("" when unknown).
std::string KvRunningProgramDirectory();

// The installed data directory (share/<project>) relative to programDirectory.
std::string KvInstalledDataDirectory(const std::string &programDirectory);

// The installed private helpers' directory (libexec/<project>) relative to
// programDirectory.
std::string KvInstalledHelperDirectory(const std::string &programDirectory);

// `name` beside the program (the build tree), else in the installed data
// directory; "" when neither exists.
std::string KvFindProgramData(const std::string &programDirectory, const std::string &name);
