#include "presets/preset_files.h"

#include "app/record_file.h"
#include "app/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

template <class Record>
PresetFileRead ReadRecord(const std::string& path, Record& record)
{
    // Opened for reading only, so that a read-only file is read as well.
    const int fd = OpenRegularFile(path, FileOpen::Read);
    if (fd < 0) return errno == ENOENT ? PresetFileRead::Missing : PresetFileRead::Unreadable;
    Record read{};
    // A read error keeps the bytes read before it, as a short file does.
    ReadRecordAt(fd, read.Bytes.data(), read.Bytes.size());
    struct stat info{};
    const bool sized = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!sized) return PresetFileRead::Unreadable;
    if (info.st_size < PresetFileMinimum) {
        RemoveRegularFile(path);
        return PresetFileRead::TooShort;
    }
    record = read;
    return PresetFileRead::Read;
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

PresetFileRead ReadSpeakerPresetFile(const std::string& path, SpeakerPresetRecord& record)
{
    return ReadRecord(path, record);
}

PresetFileRead ReadAmpPresetFile(const std::string& path, AmpPresetRecord& record) { return ReadRecord(path, record); }
