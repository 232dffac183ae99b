#include "app/record_file.h"

#include "app/regular_file.h"

#include <unistd.h>

#include <cerrno>

namespace {

bool WriteFrom(const std::string& path, FileOpen mode, const void* bytes, std::size_t count)
{
    const int fd = OpenRegularFile(path, mode);
    if (fd < 0) return false;
    const auto* from = static_cast<const char*>(bytes);
    std::size_t done = 0;
    bool written = true;
    while (done < count) {
        const ssize_t put = ::pwrite(fd, from + done, count - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            written = false;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    return ::close(fd) == 0 && written;
}

}  // namespace

bool WriteRecordOver(const std::string& path, const void* bytes, std::size_t count)
{
    return WriteFrom(path, FileOpen::Write, bytes, count);
}

bool WriteWholeFile(const std::string& path, const void* bytes, std::size_t count)
{
    return WriteFrom(path, FileOpen::Replace, bytes, count);
}

std::optional<std::size_t> ReadRecordAt(int fd, void* bytes, std::size_t count)
{
    auto* into = static_cast<char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, into + done, count - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<std::size_t> ReadRecordFile(const std::string& path, void* bytes, std::size_t count)
{
    const int fd = OpenRegularFile(path, FileOpen::Read);
    if (fd < 0) return std::nullopt;
    const auto done = ReadRecordAt(fd, bytes, count);
    ::close(fd);
    return done;
}
