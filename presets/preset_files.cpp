#include "presets/preset_files.h"

#include "app/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace {

// Opened for reading and writing, created when missing.
int OpenPresetFile(const std::string& path)
{
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& path)
{
    const int fd = OpenPresetFile(path);
    if (fd < 0) return std::nullopt;
    Record record{};
    // A read error keeps the bytes read before it, as a short file does.
    ReadRecordAt(fd, record.Bytes.data(), record.Bytes.size());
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
    return WriteRecordOver(path, record.Bytes.data(), record.Bytes.size());
}

bool WriteAmpPresetFile(const std::string& path, const AmpPresetRecord& record)
{
    return WriteRecordOver(path, record.Bytes.data(), record.Bytes.size());
}

std::optional<SpeakerPresetRecord> ReadSpeakerPresetFile(const std::string& path)
{
    return ReadRecord<SpeakerPresetRecord>(path);
}

std::optional<AmpPresetRecord> ReadAmpPresetFile(const std::string& path)
{
    return ReadRecord<AmpPresetRecord>(path);
}
