/*
 * Serves the list windows' entries and the list files for both record kinds through templates:
 * ValidByte and NameByte give each kind's offsets, and the public overloads only forward to Entry,
 * MarkEmpty, Copy, Write and Read. A save runs Copy and then Write, turning unticked or absent
 * slots empty and laying the records back to back in one buffer that is written over the file's
 * start. An open runs Read, which checks the file's size and reads everything before it replaces
 * any record in the destination.
 */
#include "presets/preset_list.h"

#include "app/record_file.h"
#include "app/regular_file.h"
#include "presets/preset_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Only the two specializations below are used, by the SpeakerPresetRecord and AmpPresetRecord
// overloads.
template <class Record>
constexpr int ValidByte = 0;
template <>
constexpr int ValidByte<SpeakerPresetRecord> = SpkValid;
template <>
constexpr int ValidByte<AmpPresetRecord> = AmpValid;

template <class Record>
constexpr int NameByte = 0;
template <>
constexpr int NameByte<SpeakerPresetRecord> = SpkName;
template <>
constexpr int NameByte<AmpPresetRecord> = AmpName;

template <class Record>
std::string Entry(int number, const Record& record)
{
    const std::string shown = std::to_string(number);
    // The name keeps its trailing blanks; slot 3 with an absent record gives "3 - empty".
    return IsPresent(record) ? shown + " - " + PresetName(record) : shown + " - empty";
}

template <class Record>
void MarkEmpty(Record& record)
{
    record.Bytes[ValidByte<Record>] = PresetEmpty;
    const std::string name = EmptyPresetNameText();
    // Exactly PresetNameLength characters are copied, so the empty-slot text must have at least
    // that many; the bytes between the name and the valid byte are left as they were.
    std::copy_n(name.begin(), PresetNameLength, record.Bytes.begin() + NameByte<Record>);
}

template <class Record>
std::vector<Record> Copy(std::span<const Record> working, const std::vector<bool>& ticked)
{
    // Works on a copy so the working list the window shows keeps its records and ticks.
    std::vector<Record> copy(working.begin(), working.end());
    for (std::size_t n = 0; n < copy.size(); ++n)
        if (n >= ticked.size() || !ticked[n] || !IsPresent(copy[n])) MarkEmpty(copy[n]);
    return copy;
}

template <class Record>
bool Write(const std::string& path, std::span<const Record> records)
{
    // Each record takes sizeof(Record) bytes, which the header's static_asserts tie to the Bytes
    // array: 200 speaker records make 9600 bytes.
    std::vector<uint8_t> bytes(records.size() * sizeof(Record));
    for (std::size_t r = 0; r < records.size(); ++r)
        std::memcpy(bytes.data() + r * sizeof(Record), records[r].Bytes.data(), sizeof(Record));
    // One write covers the whole list, so a failure is reported once for all slots.
    return WriteRecordOver(path, bytes.data(), bytes.size());
}

template <class Record>
ListFileRead Read(const std::string& path, std::span<Record> dest)
{
    const int fd = OpenRegularFile(path, FileOpen::Read);
    if (fd < 0) return errno == ENOENT ? ListFileRead::Missing : ListFileRead::Unreadable;
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return ListFileRead::Unreadable;
    }
    // The size check comes before any read, so a file under PresetFileMinimum bytes is deleted and
    // `dest` is left as it was.
    if (info.st_size < PresetFileMinimum) {
        ::close(fd);
        RemoveRegularFile(path);
        return ListFileRead::TooShort;
    }
    // Zero-filled so that records past a short file's end come out with valid byte 0, that is
    // empty.
    std::vector<uint8_t> bytes(dest.size() * sizeof(Record), 0);
    // Only a failed read counts; a short read still succeeds and leaves the zeros past the file's
    // end.
    const bool read = ReadRecordAt(fd, bytes.data(), bytes.size()).has_value();
    ::close(fd);
    if (!read) return ListFileRead::Unreadable;
    // `dest` is touched only after the read succeeded, so every other result leaves it unchanged.
    for (std::size_t r = 0; r < dest.size(); ++r)
        std::memcpy(dest[r].Bytes.data(), bytes.data() + r * sizeof(Record), sizeof(Record));
    return ListFileRead::Read;
}

}  // namespace

std::string PresetListEntry(int number, const SpeakerPresetRecord& record) { return Entry(number, record); }
std::string PresetListEntry(int number, const AmpPresetRecord& record) { return Entry(number, record); }

void MarkPresetEmpty(SpeakerPresetRecord& record) { MarkEmpty(record); }
void MarkPresetEmpty(AmpPresetRecord& record) { MarkEmpty(record); }

std::vector<SpeakerPresetRecord> ListFileCopy(std::span<const SpeakerPresetRecord> working,
                                              const std::vector<bool>& ticked)
{
    return Copy(working, ticked);
}

std::vector<AmpPresetRecord> ListFileCopy(std::span<const AmpPresetRecord> working, const std::vector<bool>& ticked)
{
    return Copy(working, ticked);
}

bool WriteListFile(const std::string& path, std::span<const SpeakerPresetRecord> records)
{
    return Write(path, records);
}

bool WriteListFile(const std::string& path, std::span<const AmpPresetRecord> records) { return Write(path, records); }

ListFileRead ReadListFile(const std::string& path, std::span<SpeakerPresetRecord> dest) { return Read(path, dest); }

ListFileRead ReadListFile(const std::string& path, std::span<AmpPresetRecord> dest) { return Read(path, dest); }
