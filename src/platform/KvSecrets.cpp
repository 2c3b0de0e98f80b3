/*
 * Two defenses for processes that hold secrets. The first disables core dumps with a zero core
 * limit and PR_SET_DUMPABLE. The second reads a private file only after fstat on the open
 * descriptor checks its type, owner, permissions and size, so the checks and the read concern the
 * same file.
 */
#include "platform/KvSecrets.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool KvKeepSecretsOutOfCoreDumps(bool allow)
{
    const char *wanted = std::getenv(kKvCoreDumpsVariable);
    if (allow || (wanted && std::strcmp(wanted, "1") == 0))
        return false;
    const rlimit none{0, 0};
    const bool limited = ::setrlimit(RLIMIT_CORE, &none) == 0;
    // A core pattern that pipes to a program may ignore the size limit; a
    // process that is not dumpable leaves no core at all.
    const bool undumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    // True only when both steps succeeded.
    return limited && undumpable;
}

bool KvReadPrivateFile(const std::string &path, const std::string &what, std::size_t maxSize, std::string &text,
                       std::string &error)
{
    text.clear();
    error.clear();
    // O_NONBLOCK keeps the open of a FIFO from blocking before fstat can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the " + what;
        return false;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        error = "the " + what + " is not a regular file";
    else if (info.st_uid != ::geteuid())
        error = "the " + what + " belongs to another user";
    else if (info.st_mode & (S_IRWXG | S_IRWXO))
        error = "the " + what + " is open to other users; make it private with chmod 600";
    else if (static_cast<unsigned long long>(info.st_size) > maxSize)
        error = "the " + what + " is larger than " + std::to_string(maxSize / 1024) + " KiB";
    if (error.empty()) {
        char buffer[4096];
        ssize_t n = 0;
        // Reading stops once the text exceeds maxSize or at end of file, retrying on EINTR; this
        // also catches a file that grew after fstat.
        while (text.size() <= maxSize && ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
            if (n > 0)
                text.append(buffer, std::size_t(n));
        if (n < 0)
            error = "cannot read the " + what;
        else if (text.size() > maxSize)
            error = "the " + what + " is larger than " + std::to_string(maxSize / 1024) + " KiB";
    }
    ::close(fd);
    if (!error.empty()) {
        // Nothing of a refused file stays in memory.
        text.assign(text.size(), '\0');
        text.clear();
        return false;
    }
    return true;
}
