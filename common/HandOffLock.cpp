#include "common/HandOffLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vt {

namespace {
bool LockNow(int fd, int how) {
    int r;
    do {
        r = ::flock(fd, how | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}
} // namespace

bool TransferToolRunning(const std::filesystem::path& folder) {
    int fd = ::open((folder / kToolLockName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false; // no tool has run here, or one that could not lock either
    // A shared lock for a moment: refused only while a tool holds its exclusive one.
    const bool free = LockNow(fd, LOCK_SH);
    ::close(fd);
    return !free;
}

HandOffLock::~HandOffLock() {
    Release();
}

bool HandOffLock::Take(const std::filesystem::path& folder) {
    if (held_) return true;
    int fd = ::open((folder / kHandOffLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 && !LockNow(fd, LOCK_EX)) {
        ::close(fd);
        return false;
    }
    // Ours first, then the tool's: an editor that finds a tool running lets go at once.
    if (TransferToolRunning(folder)) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    fd_ = fd; // -1 in a folder that refuses a lock file: the tool's lock was still looked at
    held_ = true;
    return true;
}

void HandOffLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    held_ = false;
}

} // namespace vt
