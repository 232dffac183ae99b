/*
 * Loads the start-up data files. Each file is opened through OpenDataFile and read by
 * ReadDataFileBytes into a zero-filled buffer, then decoded from there, so a short or missing file
 * yields zeros for whatever it lacks. Target.ini holds one little-endian double per band; each
 * bank file holds whole records, copied into cache entries in file order.
 */
#include "app/datafiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "analyser/target_curve.h"
#include "app/regular_file.h"
#include "app/state.h"
#include "presets/bank_cache.h"

std::string DataFilePath(const std::string& name)
{
    // An absolute name replaces AppFolder, as the std::filesystem join does.
    return (std::filesystem::path(AppFolder) / name).string();
}

namespace {

// Read and write where it can be, else only read; a missing folder leaves nothing to read.
int OpenDataFile(const std::string& path)
{
    const int fd = OpenRegularFile(path, FileOpen::ReadWrite);
    // ENOENT, EISDIR and EINVAL end here with the failed descriptor. Any other failure, such as a
    // file closed to writing, gets a read-only try.
    if (fd >= 0 || errno == ENOENT || errno == EISDIR || errno == EINVAL) return fd;
    return OpenRegularFile(path, FileOpen::Read);
}

double DoubleFromLittleEndian(const uint8_t* bytes)
{
    uint64_t bits = 0;
    // Byte 7 ends up as the most significant whatever the host's byte order: 00 00 00 00 00 00 F0
    // 3F gives 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reads `records` whole records of a bank file into cache entries 0.. in turn.
template <class Record, std::size_t N>
void ReadBankFile(const char* name, std::array<Record, N>& cache, std::size_t records)
{
    constexpr std::size_t size = sizeof(Record);
    std::vector<uint8_t> bytes(records * size, 0);
    ReadDataFileBytes(DataFilePath(name), bytes.data(), bytes.size());
    // Records beyond N are read but dropped, and entries beyond `records` keep what they held.
    for (std::size_t r = 0; r < records && r < N; ++r)
        std::memcpy(cache[r].Bytes.data(), bytes.data() + r * size, size);
}

}  // namespace

std::size_t ReadDataFileBytes(const std::string& path, uint8_t* dest, std::size_t count)
{
    const int fd = OpenDataFile(path);
    if (fd < 0) return 0;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, dest + done, count - done);
        // An interrupted read is retried. End of file or any other error ends the loop with the
        // bytes read so far.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return done;
}

void ReadTargetFile()
{
    std::array<uint8_t, TargetFileBytes> bytes{};
    ReadDataFileBytes(DataFilePath("Target.ini"), bytes.data(), bytes.size());
    for (int band = 0; band < TargetBandCount; ++band)
        TargetCurve[band] = HeldTargetLevel(DoubleFromLittleEndian(bytes.data() + band * 8));
}

void ReadBankCaches()
{
    ReadBankFile("Spfdb.ini", FactorySpeakerCache, FactoryBankSize);
    ReadBankFile("Spudb.ini", UserSpeakerCache, UserBankSize);
    ReadBankFile("Pafdb.ini", FactoryAmpCache, FactoryBankSize);
    ReadBankFile("Paudb.ini", UserAmpCache, UserBankSize);
}

void ReadStartupDataFiles()
{
    ReadTargetFile();
    ReadBankCaches();
}
