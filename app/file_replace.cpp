#include "app/file_replace.h"

#include "app/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int MostLinks = 40;            // links followed before a chain counts as a loop, as the kernel does
constexpr std::size_t NameKept = 200;    // bytes of the file's name kept in the new file's name
constexpr int NameTries = 100;           // names tried for the new file before giving up
constexpr std::size_t CopyChunk = 65536;

// Where the chain of symbolic links at `path` ends (`path` itself when it is no link), whether
// anything stands there or not; nothing, with errno set, for a loop or a link that cannot be read.
std::optional<std::string> LinkEnd(std::string path)
{
    for (int hop = 0; hop <= MostLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    errno = ELOOP;
    return std::nullopt;
}

// A hidden name in the folder of `file`, which no file filter of the program matches.
std::string NameBeside(const std::string& file)
{
    thread_local std::mt19937 pick{std::random_device{}()};
    std::array<char, 8> tag{};
    const char* end = std::to_chars(tag.data(), tag.data() + tag.size(), pick() & 0xFFFFFFFFu, 16).ptr;
    const std::string hex(tag.data(), static_cast<std::size_t>(end - tag.data()));
    const fs::path path(file);
    const std::string name = path.filename().string().substr(0, NameKept);
    return (path.parent_path() / ("." + name + "." + hex + ".tmp")).string();
}

// Closes a descriptor at the end of its scope, errno kept.
class Closing {
public:
    explicit Closing(int fd) : fd_(fd) {}
    ~Closing()
    {
        if (fd_ < 0) return;
        const int error = errno;
        ::close(fd_);
        errno = error;
    }
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;

private:
    int fd_;
};

// The new file beside the old one, while it is written: removed again unless it took the old
// file's place.
class NewFile {
public:
    explicit NewFile(const std::string& beside)
    {
        for (int attempt = 0; attempt < NameTries && fd_ < 0; ++attempt) {
            path_ = NameBeside(beside);
            fd_ = OpenRegularFile(path_, FileOpen::CreateNew);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        made_ = fd_ >= 0;
    }
    ~NewFile()
    {
        const int error = errno;
        if (fd_ >= 0) ::close(fd_);
        if (made_ && !placed_) ::unlink(path_.c_str());
        errno = error;
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int Fd() const { return fd_; }
    // Flushes the file to the disk and closes it.
    bool Finish()
    {
        const bool flushed = ::fsync(fd_) == 0;
        const int error = errno;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!flushed) errno = error;
        return flushed && closed;
    }
    // Gives the file the name `target`, in place of whatever file had it.
    bool TakeName(const std::string& target)
    {
        placed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return placed_;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool made_ = false;
    bool placed_ = false;
};

bool WriteAll(int fd, const char* from, std::size_t count, off_t at)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(fd, from + done, count - done, at + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        if (put == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Copies the bytes of `from` past `start` to the same places in `to`.
bool CopyTail(int from, int to, off_t start)
{
    std::vector<char> chunk(CopyChunk);
    off_t at = start;
    for (;;) {
        const ssize_t got = ::pread(from, chunk.data(), chunk.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!WriteAll(to, chunk.data(), static_cast<std::size_t>(got), at)) return false;
        at += got;
    }
}

// Gives the new file the old one's owner, where the program may, and its permissions.
bool TakeOldAttributes(int fd, const struct stat& old)
{
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        (void)!::fchown(fd, old.st_uid, old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the new name itself lasting; the save is done whether or not the folder can be flushed.
void FlushFolder(const std::string& file)
{
    const fs::path folder = fs::path(file).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// What stands at `target` (no link): true with `old` filled for a regular file the program may
// write, true with `exists` false for nothing at all; false, errno set, for anything else.
bool OldFileAt(const std::string& target, struct stat& old, bool& exists)
{
    exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists) return errno == ENOENT;
    if (!S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

bool ReplaceFile(const std::string& path, const void* bytes, std::size_t count, OldTail tail)
{
    const auto target = LinkEnd(path);
    if (!target) return false;
    struct stat old {};
    bool exists = false;
    if (!OldFileAt(*target, old, exists)) return false;
    const bool tailKept = exists && tail == OldTail::Kept && old.st_size > static_cast<off_t>(count);
    const int oldFd = tailKept ? OpenRegularFile(*target, FileOpen::Read) : -1;
    const Closing oldClosing(oldFd);
    if (tailKept && oldFd < 0) return false;

    NewFile made(*target);
    const bool saved = made.Fd() >= 0 && (!exists || TakeOldAttributes(made.Fd(), old)) &&
                       WriteAll(made.Fd(), static_cast<const char*>(bytes), count, 0) &&
                       (!tailKept || CopyTail(oldFd, made.Fd(), static_cast<off_t>(count))) && made.Finish() &&
                       made.TakeName(*target);
    if (saved) FlushFolder(*target);
    return saved;
}
