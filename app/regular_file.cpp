#include "app/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

int OpenFlags(FileOpen mode)
{
    switch (mode) {
    case FileOpen::Read: return O_RDONLY;
    case FileOpen::ReadWrite: return O_RDWR | O_CREAT;
    case FileOpen::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// Refuses (closing it) a descriptor that is no regular file.
int KeptIfRegular(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

int OpenRegularFile(const std::string& path, FileOpen mode)
{
    // O_NONBLOCK keeps the open of a pipe from waiting for its other end; a pipe opened for
    // writing with no reader fails at once (ENXIO). O_NOCTTY keeps a terminal typed into a dialog
    // from becoming the program's controlling terminal while it is opened and refused.
    int fd = ::open(path.c_str(), OpenFlags(mode) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENXIO || (errno == ENOENT && !NoEntryAt(path))) errno = EINVAL;
        return -1;
    }
    fd = KeptIfRegular(fd);
    if (fd < 0) return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool NoEntryAt(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool RemoveRegularFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}
