/*
 * Answers where the program and its data live. The version and the install-relative paths come
 * from build macros with defaults, and the running program's directory is read from the
 * /proc/self/exe link. Data is looked up first beside the program, then in the installed data
 * directory.
 */
#include "support/KvProgramFiles.h"

#include <filesystem>
#include <system_error>

// The build gives the installed layout of this file alone, so that a change
// of version or of install directories rebuilds one unit.
#ifndef KV_PROJECT_VERSION
#define KV_PROJECT_VERSION "0"
#endif
#ifndef KV_DATA_FROM_BIN
#define KV_DATA_FROM_BIN "../share/qsx5100xt"
#endif
#ifndef KV_HELPERS_FROM_BIN
#define KV_HELPERS_FROM_BIN "../libexec/qsx5100xt"
#endif

namespace fs = std::filesystem;

namespace {

std::string Joined(const std::string &directory, const char *relative)
{
    // lexically_normal folds "bin/.." without touching the disk: "/opt/app/bin" joined with
    // "../share/data" gives "/opt/app/share/data".
    return (fs::path(directory) / relative).lexically_normal().string();
}

bool Exists(const fs::path &path)
{
    std::error_code error;
    // The error_code overload does not throw; any error reads as absent.
    return fs::exists(path, error);
}

} // namespace

std::string KvProgramVersion()
{
    return KV_PROJECT_VERSION;
}

std::string KvVersionLine(const std::string &programName)
{
    return programName + " " + KvProgramVersion();
}

std::string KvRunningProgramDirectory()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Empty when the link cannot be read, as on a system without /proc.
    return error ? std::string() : program.parent_path().string();
}

std::string KvInstalledDataDirectory(const std::string &programDirectory)
{
    return Joined(programDirectory, KV_DATA_FROM_BIN);
}

std::string KvInstalledHelperDirectory(const std::string &programDirectory)
{
    return Joined(programDirectory, KV_HELPERS_FROM_BIN);
}

std::string KvFindProgramData(const std::string &programDirectory, const std::string &name)
{
    if (programDirectory.empty() || name.empty())
        return std::string();
    const fs::path beside = fs::path(programDirectory) / name;
    if (Exists(beside))
        return beside.string();
    const fs::path installed = fs::path(KvInstalledDataDirectory(programDirectory)) / name;
    return Exists(installed) ? installed.string() : std::string();
}
