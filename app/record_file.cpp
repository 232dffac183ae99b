/*
 * Saves go to ReplaceFile, which differs only in whether a longer old file's tail survives. Reads
 * call pread from offset zero until the count is met or the file ends.
 */
#include "app/record_file.h"

#include "app/file_replace.h"
#include "app/regular_file.h"

#include <unistd.h>

#include <cerrno>

bool WriteRecordOver(const std::string& path, const void* bytes, std::size_t count)
{
    return ReplaceFile(path, bytes, count, OldTail::Kept);
}

bool WriteWholeFile(const std::string& path, const void* bytes, std::size_t count)
{
    return ReplaceFile(path, bytes, count, OldTail::Dropped);
}

std::optional<std::size_t> ReadRecordAt(int fd, void* bytes, std::size_t count)
{
    auto* into = static_cast<char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        // Reading at offset done through pread neither uses nor moves the descriptor's own file
        // position.
        const ssize_t got = ::pread(fd, into + done, count - done, static_cast<off_t>(done));
        // A read cut short by a signal is retried rather than reported as a failure.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // A file shorter than the record ends the loop early: asking 48 bytes of a 10-byte file
        // returns 10.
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
