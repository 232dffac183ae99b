/*
 * Checks the readers that load the application's data files at start-up: the 28-value target curve
 * and four preset bank caches, plus how several readers treat unusual files. Each test runs in its
 * own temporary folder, which SetUp assigns to AppFolder before any reader runs. SetUp also fills
 * the shared arrays with stale values, so zeros left by a reader can be told apart from leftovers.
 * The cases cover missing files (created empty), short and long files, paths that cannot be
 * opened, named pipes standing where a file should be, and how the folder is joined with a file
 * name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "analyser/target_curve.h"
#include "analyser/tone_level.h"
#include "app/datafiles.h"
#include "app/state.h"
#include "link/device_select.h"
#include "link/service_code.h"
#include "presets/bank_cache.h"

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The five files ReadStartupDataFiles is expected to create, empty, in a folder where none exist
// yet.
const char* const DataFileNames[] = {"Target.ini", "Spfdb.ini", "Spudb.ini", "Pafdb.ini", "Paudb.ini"};

// Encodes each double as its 8 IEEE bytes, least significant first. Shifting the copied bit
// pattern keeps the layout the same on any host byte order. For example, 1.5 has the bits
// 0x3FF8000000000000, which gives the bytes 00 00 00 00 00 00 F8 3F.
std::vector<uint8_t> LittleEndian(const std::vector<double>& values)
{
    std::vector<uint8_t> bytes;
    for (double v : values) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

// Byte i of record r of a test bank file.
uint8_t Pattern(std::size_t r, std::size_t i) { return static_cast<uint8_t>((r * 7 + i) % 251 + 1); }

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        // mkdtemp rewrites the XXXXXX in place, so the name must be a writable array. A failure
        // stops the test before AppFolder points anywhere.
        char name[] = "/tmp/datafiles_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        AppFolder = folder.string();
        // Stale contents, to show that the readers leave zeros, not leftovers.
        TargetCurve.fill(99.0);
        // The 0xAA fill is what CachesFillFromEntryZeroAndNeverReadTheLastEntry expects to find in
        // the one cache entry the reader never touches.
        for (auto& r : FactorySpeakerCache) r.Bytes.fill(0xAA);
        for (auto& r : UserSpeakerCache) r.Bytes.fill(0xAA);
        for (auto& r : FactoryAmpCache) r.Bytes.fill(0xAA);
        for (auto& r : UserAmpCache) r.Bytes.fill(0xAA);
    }

    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so each test's folder is removed in every
        // case.
        fs::remove_all(folder);
        ResetSharedState();
    }

    void Write(const char* name, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Builds `records` whole records of `size` bytes, then `extra` bytes of the next record, so a
    // file can end inside a record. For example, (2, 48, 10) gives 106 bytes: records 0 and 1,
    // plus the first 10 bytes of record 2.
    std::vector<uint8_t> PatternFile(std::size_t records, std::size_t size, std::size_t extra = 0)
    {
        std::vector<uint8_t> bytes;
        for (std::size_t r = 0; r < records; ++r)
            for (std::size_t i = 0; i < size; ++i) bytes.push_back(Pattern(r, i));
        for (std::size_t i = 0; i < extra; ++i) bytes.push_back(Pattern(records, i));
        return bytes;
    }

    // Entries first .. end - 1 of a cache hold nothing but zeros.
    template <class Record, std::size_t N>
    static bool ZeroFrom(const std::array<Record, N>& cache, std::size_t first, std::size_t end)
    {
        // The `r < N` bound lets callers pass an end past the cache size without indexing out of
        // range.
        for (std::size_t r = first; r < end && r < N; ++r)
            for (uint8_t b : cache[r].Bytes)
                if (b != 0) return false;
        return true;
    }

    fs::path folder;
};

TEST_F(DataFiles, FirstStartCreatesFiveEmptyFilesAndLeavesZeros)
{
    // Starting from an empty folder, every reader finds its file missing. The files must then
    // exist with size 0, and every cache entry must be zero, not the 0xAA or 99 set in SetUp.
    ReadStartupDataFiles();

    for (const char* name : DataFileNames) {
        ASSERT_TRUE(fs::is_regular_file(folder / name)) << name;
        EXPECT_EQ(fs::file_size(folder / name), 0u) << name;
    }
    for (double v : TargetCurve) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(ZeroFrom(FactorySpeakerCache, 0, 200));
    EXPECT_TRUE(ZeroFrom(UserSpeakerCache, 0, 20));
    EXPECT_TRUE(ZeroFrom(FactoryAmpCache, 0, 200));
    EXPECT_TRUE(ZeroFrom(UserAmpCache, 0, 20));
}

TEST_F(DataFiles, TargetCurveIsLittleEndianDoubles)
{
    // 1.5 is 0x3FF8000000000000: written out byte by byte, whatever the host.
    std::vector<uint8_t> bytes(224, 0);
    // Bytes 6 and 7 are the top two bytes of the first double, 1.5. Bytes 8 to 15 stay zero, so
    // the second value reads as 0.0.
    bytes[6] = 0xF8;
    bytes[7] = 0x3F;
    const auto last = LittleEndian({-3.25});
    // Offset 27 * 8 = 216 is the last of the 28 doubles in a 224-byte file.
    std::copy(last.begin(), last.end(), bytes.begin() + 27 * 8);
    Write("Target.ini", bytes);

    ReadTargetFile();

    EXPECT_EQ(TargetCurve[0], 1.5);
    EXPECT_EQ(TargetCurve[1], 0.0);
    EXPECT_EQ(TargetCurve[27], -3.25);
}

TEST_F(DataFiles, ShortTargetFileFillsWhatItCovers)
{
    std::vector<double> values;
    // (k - 5.5) / 2 gives exact binary fractions (k = 0 gives -2.75), so the exact double
    // comparisons below are sound.
    for (int k = 0; k < 12; ++k) values.push_back((k - 5.5) / 2);
    Write("Target.ini", LittleEndian(values));  // 96 bytes

    ReadTargetFile();

    for (int k = 0; k < 12; ++k) EXPECT_EQ(TargetCurve[k], (k - 5.5) / 2) << k;
    for (int k = 12; k < 28; ++k) EXPECT_EQ(TargetCurve[k], 0.0) << k;
    // The file keeps its 96 bytes: reading does not pad a short file out to 224.
    EXPECT_EQ(fs::file_size(folder / "Target.ini"), 96u);
}

TEST_F(DataFiles, LongTargetFileIsReadOnlyAsFarAsNeededAndLeftAlone)
{
    std::vector<double> values;
    // Forty values make 320 bytes. Only the first 28 values are taken, and the file size must not
    // change.
    for (int k = 0; k < 40; ++k) values.push_back(k * 0.25 - 3.5);
    Write("Target.ini", LittleEndian(values));

    ReadTargetFile();

    for (int k = 0; k < 28; ++k) EXPECT_EQ(TargetCurve[k], k * 0.25 - 3.5) << k;
    EXPECT_EQ(fs::file_size(folder / "Target.ini"), 320u);
}

TEST_F(DataFiles, CachesFillFromEntryZeroAndNeverReadTheLastEntry)
{
    // The user speaker and factory amplifier files hold exactly as many records as are read. The
    // factory speaker and user amplifier files hold one record more, which must not reach the
    // cache entry after the last one read.
    Write("Spfdb.ini", PatternFile(201, 48));  // one record more than is read
    Write("Spudb.ini", PatternFile(20, 48));
    Write("Pafdb.ini", PatternFile(200, 32));
    Write("Paudb.ini", PatternFile(21, 32));

    ReadBankCaches();

    // Entries below `records` must match the file byte for byte. Entry `records` must still hold
    // SetUp's 0xAA, showing that the reader neither filled nor cleared it. ASSERT inside the
    // lambda only returns from the lambda.
    auto expectPattern = [](const auto& cache, std::size_t records) {
        for (std::size_t r = 0; r < records; ++r)
            for (std::size_t i = 0; i < cache[r].Bytes.size(); ++i)
                ASSERT_EQ(cache[r].Bytes[i], Pattern(r, i)) << r << ":" << i;
        for (uint8_t b : cache[records].Bytes) ASSERT_EQ(b, 0xAA) << "last entry";
    };
    expectPattern(FactorySpeakerCache, 200);
    expectPattern(UserSpeakerCache, 20);
    expectPattern(FactoryAmpCache, 200);
    expectPattern(UserAmpCache, 20);
}

TEST_F(DataFiles, CacheFileEndingInsideARecordLeavesZerosAfterIt)
{
    // Spudb.ini ends 10 bytes into record 2. Paudb.ini holds only 5 bytes of record 0.
    Write("Spudb.ini", PatternFile(2, 48, 10));
    Write("Paudb.ini", PatternFile(0, 32, 5));

    ReadBankCaches();

    for (std::size_t i = 0; i < 48; ++i) {
        EXPECT_EQ(UserSpeakerCache[1].Bytes[i], Pattern(1, i)) << i;
        // The partly present record takes the bytes the file has and zeros after them, not the
        // 0xAA that was there before.
        EXPECT_EQ(UserSpeakerCache[2].Bytes[i], i < 10 ? Pattern(2, i) : 0) << i;
    }
    EXPECT_TRUE(ZeroFrom(UserSpeakerCache, 3, 20));
    for (std::size_t i = 0; i < 32; ++i)
        EXPECT_EQ(UserAmpCache[0].Bytes[i], i < 5 ? Pattern(0, i) : 0) << i;
    EXPECT_TRUE(ZeroFrom(UserAmpCache, 1, 20));
    // Spfdb.ini is not written in this test, so its cache must be cleared from 0xAA to zeros.
    EXPECT_TRUE(ZeroFrom(FactorySpeakerCache, 0, 200));
}

TEST_F(DataFiles, FilesThatCannotBeOpenedCountAsMissing)
{
    // A folder that does not exist: nothing can be created there.
    AppFolder = (folder / "gone" / "deeper").string();
    // The folder's parent does not exist, so no file can be opened or created there. Every reader
    // must still leave zeros.
    ReadStartupDataFiles();
    // No missing folder on the way is created.
    EXPECT_FALSE(fs::exists(folder / "gone"));
    for (double v : TargetCurve) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(ZeroFrom(FactorySpeakerCache, 0, 200));
    EXPECT_TRUE(ZeroFrom(UserAmpCache, 0, 20));

    // A folder in the way of a file: it opens (read-only) but reads nothing.
    AppFolder = folder.string();
    // A directory named Target.ini stands where the file should be.
    fs::create_directory(folder / "Target.ini");
    // The curve is refilled with 99 so this second read has to clear it again.
    TargetCurve.fill(99.0);
    ReadTargetFile();
    for (double v : TargetCurve) EXPECT_EQ(v, 0.0);
}

// A named pipe in a data file's place would hold its reader (or writer) for ever. The test keeps
// the pipe open at both ends with bytes waiting in it, so that a reader that took the pipe for a
// file would come back with those bytes instead of hanging.
TEST_F(DataFiles, APipeInAFilesPlaceCountsAsMissingAndStaysAPipe)
{
    struct Case {
        const char* name;
        std::function<bool()> readsAsMissing;  // runs the reader or writer
    };
    // Besides the two readers tested above, the cases cover the tone, device-identifier and
    // service-code readers and one writer. The writer must report failure rather than write into
    // the pipe. TenDev.cfg appears twice, once for reading and once for writing.
    const Case cases[] = {
        {"Target.ini", [] { ReadTargetFile(); return TargetCurve[0] == 0.0 && TargetCurve[27] == 0.0; }},
        {"Spfdb.ini", [] { ReadBankCaches(); return FactorySpeakerCache[0].Bytes[0] == 0; }},
        {"EqTone.ini", [] { ToneLevel.fill(5); ReadToneLevels(); return ToneLevel[0] == 0; }},
        {"TenDev.cfg", [] { DeviceIds.fill(5); ReadDeviceIds(); return DeviceIds[0] == 0; }},
        {"TenDev.cfg", [] { return !WriteDeviceIds(); }},
        {"Service.cfg", [] { return ReadServiceCode() == DefaultServiceCode; }},
    };
    const std::string waiting(300, '7');  // "7777..." and 0x37 bytes: never a missing file's zeros
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pipe = folder / c.name;
        ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
        // Opening a FIFO read-write does not wait for a peer on Linux. O_NONBLOCK also keeps the
        // later read from hanging if the code under test had emptied the pipe.
        const int held = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::write(held, waiting.data(), waiting.size()), static_cast<ssize_t>(waiting.size()));

        // Each case returns true only if its reader left the missing-file values, or the writer
        // reported failure.
        EXPECT_TRUE(c.readsAsMissing());

        EXPECT_TRUE(fs::is_fifo(pipe)) << "not replaced";
        std::string left(waiting.size() + 1, '\0');
        // The buffer is one byte longer than what was written. Getting exactly 300 bytes back
        // shows that nothing was taken from the pipe and nothing was added to it.
        EXPECT_EQ(::read(held, left.data(), left.size()), static_cast<ssize_t>(waiting.size()))
            << "nothing read from the pipe and nothing written into it";
        ::close(held);
        // Removing the pipe lets the next case with the same name create its own FIFO.
        fs::remove(pipe);
    }
}

TEST_F(DataFiles, PathIsTheFolderJoinedWithTheExactName)
{
    AppFolder = "/data/app";
    EXPECT_EQ(DataFilePath("Target.ini"), "/data/app/Target.ini");
    // With a trailing slash on the folder, the joined path still has a single separator.
    AppFolder = "/data/app/";
    EXPECT_EQ(DataFilePath("Spfdb.ini"), "/data/app/Spfdb.ini");
}

}  // namespace
