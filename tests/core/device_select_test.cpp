// "TenDev.cfg" and "init.cfg": the identifiers and the port choice of the
// device-selection window.
#include "link/device_select.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, set as AppFolder, with the device identifiers cleared
// and shared state reset both before and after.
class DeviceSelectFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        // mkdtemp writes the generated name back into the string through data().
        std::string pattern = (fs::temp_directory_path() / "device-select-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        AppFolder = folder;
        DeviceIds.fill(0);
    }
    void TearDown() override
    {
        ResetSharedState();
        fs::remove_all(folder);
    }
    // Reads the whole file, or returns an empty vector if it cannot be opened.
    std::vector<uint8_t> FileBytes(const char* name) const
    {
        std::ifstream file(fs::path(folder) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const char* name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(fs::path(folder) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string folder;
};

TEST_F(DeviceSelectFilesTest, MissingFilesAreCreatedEmptyAndReadAsZeros)
{
    // Identifiers filled with 9 and port 5 show that the zeros afterwards come from reading the
    // new empty files.
    DeviceIds.fill(9);
    ComPortNumber = 5;
    ReadDeviceIds();
    ReadPortRecord();
    for (int16_t id : DeviceIds) EXPECT_EQ(id, 0);
    EXPECT_EQ(ComPortNumber, 0);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "TenDev.cfg"));
    EXPECT_TRUE(fs::exists(fs::path(folder) / "init.cfg"));
    EXPECT_TRUE(FileBytes("TenDev.cfg").empty());
}

TEST_F(DeviceSelectFilesTest, IdentifiersAre33LittleEndianWordsAndAShortFileLeavesZeros)
{
    // Identifiers 1 to 32 fit in one byte. The last one, 0x0102, uses both bytes, so it shows
    // their order in the file.
    for (int i = 0; i < DeviceIdCount; ++i) DeviceIds[i] = static_cast<int16_t>(i == 32 ? 0x0102 : i + 1);
    ASSERT_TRUE(WriteDeviceIds());
    const auto bytes = FileBytes("TenDev.cfg");
    // Thirty-three words of two bytes each make 66 bytes.
    ASSERT_EQ(bytes.size(), 66u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    // Byte 38 is the low byte of word 19, which holds 20.
    EXPECT_EQ(bytes[2 * 19], 20);
    EXPECT_EQ(bytes[64], 0x02);
    EXPECT_EQ(bytes[65], 0x01);

    // Five bytes make two whole words and the low byte of a third.
    WriteFile("TenDev.cfg", {7, 0, 8, 0, 9});
    DeviceIds.fill(5);
    ReadDeviceIds();
    EXPECT_EQ(DeviceIds[0], 7);
    EXPECT_EQ(DeviceIds[1], 8);
    EXPECT_EQ(DeviceIds[2], 9) << "half a word keeps its low byte";
    EXPECT_EQ(DeviceIds[3], 0);
}

TEST_F(DeviceSelectFilesTest, ThePortRecordHoldsThePortChoice)
{
    ComPortNumber = 17;
    ASSERT_TRUE(WritePortRecord());
    // The port record is two bytes, low byte first: 17 is stored as 17, 0.
    EXPECT_EQ(FileBytes("init.cfg"), (std::vector<uint8_t>{17, 0}));
    ComPortNumber = 0;
    ReadPortRecord();
    EXPECT_EQ(ComPortNumber, 17);
}

TEST_F(DeviceSelectFilesTest, IdentifiersMustDifferOnlyAmongTheCheckedPositions)
{
    // Identifiers 1 to 20 are all different at first.
    for (int i = 0; i < 20; ++i) DeviceIds[i] = static_cast<int16_t>(i + 1);
    // DeviceIdsDiffer(n) compares only the first n positions. The duplicate at positions 10 and 11
    // is missed with n = 10 but found with n = 20, and with n = 0 there is nothing to compare, so
    // the result is true.
    EXPECT_TRUE(DeviceIdsDiffer(10));
    EXPECT_TRUE(DeviceIdsDiffer(20));
    DeviceIds[10] = DeviceIds[11] = 30;
    EXPECT_TRUE(DeviceIdsDiffer(10));
    EXPECT_FALSE(DeviceIdsDiffer(20));
    DeviceIds[0] = DeviceIds[9];
    EXPECT_FALSE(DeviceIdsDiffer(10));
    EXPECT_TRUE(DeviceIdsDiffer(0));
}

}  // namespace
