/*
 * Reads and writes the simulator's files with plain POSIX calls. simReadFile reads one regular
 * file whole, under a size cap. simSaveFile writes a uniquely named temporary beside the target,
 * flushes it, renames it over the target and then flushes the directory. simCheckSavable makes the
 * same kind of temporary in advance, and simRemoveStaleTemporaries deletes leftovers whose names
 * fit the pattern, so all three rely on temporaryPattern and kTemporaryInfix.
 */
#include "SimFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char *kTemporaryInfix = ".tmp-";
// simRemoveStaleTemporaries accepts only names exactly this many characters longer than NAME.tmp-,
// the part mkstemp fills in.
constexpr std::size_t kTemporarySuffix = 6; // the XXXXXX of mkstemp

fs::path directoryOf(const fs::path &path)
{
    // A bare name such as "state" has no parent, so its temporaries go to the current directory.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::string temporaryPattern(const fs::path &path)
{
    // For "/var/sim/state" this gives "/var/sim/state.tmp-XXXXXX". Because the temporary sits in
    // the same directory, the later rename stays within one file system.
    return (directoryOf(path) / (path.filename().string() + kTemporaryInfix + "XXXXXX")).string();
}

bool writeAll(int fd, const std::string &text)
{
    size_t written = 0;
    // write may accept only part of the text, so the loop resumes at the first unwritten byte. A
    // return of 0 counts as failure, so the loop cannot spin forever.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const fs::path &directory)
{
    // Flushing the directory makes the rename itself durable. Failures are ignored, because the
    // file's content was already flushed.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool simReadFile(const std::string &path, const std::string &what, std::string &text, std::string &error)
{
    text.clear();
    // Non-blocking, so that opening a pipe without a writer does not hang.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the " + what;
        return false;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "the " + what + " is not a regular file";
        return false;
    }
    // One message serves both the size fstat reports and the size actually read, since the file
    // may grow after fstat.
    const std::string tooLarge = "the " + what + " is larger than " + std::to_string(kSimMaxFileSize >> 20) + " MiB";
    if (static_cast<unsigned long long>(info.st_size) > kSimMaxFileSize) {
        ::close(fd);
        error = tooLarge;
        return false;
    }
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            error = "cannot read the " + what;
            return false;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kSimMaxFileSize) {
            ::close(fd);
            error = tooLarge;
            return false;
        }
    }
    ::close(fd);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return true;
}

bool simSaveFile(const std::string &path, const std::string &text, std::string &error)
{
    const fs::path target(path);
    std::string temporary = temporaryPattern(target);
    // mkstemp replaces the XXXXXX in place and creates the file exclusively, so two saves never
    // share a temporary.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code ec;
    // When a write or flush fails, the target is untouched and the partial temporary is removed.
    if (!ok) {
        fs::remove(temporary, ec);
        error = "cannot write " + temporary;
        return false;
    }
    // The rename replaces the target in one step, so a reader sees either the old content or the
    // new, never a partial file.
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    syncDirectory(directoryOf(target));
    return true;
}

bool simCheckSavable(const std::string &path, std::string &error)
{
    const fs::path target(path);
    struct stat info{};
    // A failed stat, as for a file that does not exist yet, is accepted. Only an existing file
    // that is not regular is refused.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = path + ": the state file is not a regular file";
        return false;
    }
    // A trial temporary file shows that saving will work.
    std::string temporary = temporaryPattern(target);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = path + ": the state file cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(temporary.c_str());
    return true;
}

void simRemoveStaleTemporaries(const std::string &path)
{
    const fs::path target(path);
    const std::string prefix = target.filename().string() + kTemporaryInfix;
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(directoryOf(target), ec)) {
        const std::string name = entry.path().filename().string();
        // The length and prefix test matches only names simSaveFile could have made. Symlinks and
        // other kinds of file are left alone, and errors just skip the entry.
        if (name.size() == prefix.size() + kTemporarySuffix && name.rfind(prefix, 0) == 0
            && entry.is_regular_file(ec) && !entry.is_symlink(ec))
            fs::remove(entry.path(), ec);
    }
}
