#include "presets/preset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

// Opened for reading and writing, created when missing.
int OpenPresetFile(const std::string& path)
{
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

bool WriteRecord(const std::string& path, const uint8_t* bytes, std::size_t count)
{
    const int fd = OpenPresetFile(path);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool written = true;
    while (done < count) {
        const ssize_t put = ::pwrite(fd, bytes + done, count - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            written = false;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    return ::close(fd) == 0 && written;
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& path)
{
    const int fd = OpenPresetFile(path);
    if (fd < 0) return std::nullopt;
    Record record{};
    std::size_t done = 0;
    while (done < record.Bytes.size()) {
        const ssize_t got = ::pread(fd, record.Bytes.data() + done, record.Bytes.size() - done,
                                    static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    struct stat info{};
    const bool sized = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!sized) return std::nullopt;
    if (info.st_size < PresetFileMinimum) {
        std::remove(path.c_str());
        return std::nullopt;
    }
    return record;
}

}  // namespace

bool WriteSpeakerPresetFile(const std::string& path, const SpeakerPresetRecord& record)
{
    return WriteRecord(path, record.Bytes.data(), record.Bytes.size());
}

bool WriteAmpPresetFile(const std::string& path, const AmpPresetRecord& record)
{
    return WriteRecord(path, record.Bytes.data(), record.Bytes.size());
}

std::optional<SpeakerPresetRecord> ReadSpeakerPresetFile(const std::string& path)
{
    return ReadRecord<SpeakerPresetRecord>(path);
}

std::optional<AmpPresetRecord> ReadAmpPresetFile(const std::string& path)
{
    return ReadRecord<AmpPresetRecord>(path);
}
