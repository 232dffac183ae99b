/*
 * Loads and saves the device-selection files as arrays of 16-bit little-endian words, and holds
 * the identifiers and unit names they feed. ReadWords and WriteWords do the byte packing. The
 * public calls bind them to DeviceIds and ComPortNumber, and DeviceIdsDiffer checks the
 * identifiers for repeats.
 */
#include "link/device_select.h"

#include <algorithm>
#include <vector>

#include "app/datafiles.h"
#include "app/record_file.h"

std::array<int16_t, DeviceIdCount> DeviceIds{};
std::array<std::string, UnitCount> DeviceNames{};

namespace {

std::vector<int16_t> ReadWords(const char* name, std::size_t count)
{
    // The buffer starts zeroed, which is what makes a short or new file read as zeros.
    std::vector<uint8_t> bytes(count * 2, 0);
    ReadDataFileBytes(DataFilePath(name), bytes.data(), bytes.size());
    std::vector<int16_t> words(count);
    for (std::size_t i = 0; i < count; ++i)
        words[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return words;
}

bool WriteWords(const char* name, const int16_t* words, std::size_t count)
{
    std::vector<char> bytes(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Going through uint16_t splits a negative value into its two's-complement bytes; for
        // example, -1 gives 0xFF 0xFF.
        const auto word = static_cast<uint16_t>(words[i]);
        bytes[2 * i] = static_cast<char>(word & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(word >> 8);
    }
    return WriteWholeFile(DataFilePath(name), bytes.data(), bytes.size());
}

}  // namespace

void ReadDeviceIds()
{
    const auto words = ReadWords(DeviceIdsFileName, DeviceIds.size());
    std::copy(words.begin(), words.end(), DeviceIds.begin());
}

bool WriteDeviceIds() { return WriteWords(DeviceIdsFileName, DeviceIds.data(), DeviceIds.size()); }

void ReadPortRecord() { ComPortNumber = ReadWords(PortRecordFileName, 1)[0]; }

bool WritePortRecord() { return WriteWords(PortRecordFileName, &ComPortNumber, 1); }

// Every pair i < j is compared, so a count of 0 or 1 gives true. A count above 33 makes at() throw
// std::out_of_range.
bool DeviceIdsDiffer(int count)
{
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (DeviceIds.at(i) == DeviceIds.at(j)) return false;
    return true;
}
