// Whole-unit preset files on disk: written in place over the first 1315 bytes, read back with the
// bytes a short file lacks taken from the unit's current image.
#include "outputs/device_preset_file.h"

#include "support/temp_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Byte i is (i * 7 + seed) mod 256, so images built from different seeds differ at every byte and
// an offset error shows.
DeviceImage Patterned(uint8_t seed)
{
    std::array<uint8_t, DeviceImageSize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + seed);
    return ImageFromBytes(bytes);
}

TEST(DevicePresetFile, ANewFileIsTheImageByteForByte)
{
    TempFolder folder;
    const std::string path = folder.File("a.TRV");
    const DeviceImage image = Patterned(3);
    // A new file receives exactly the bytes ImageBytes gives for the image, and no more.
    ASSERT_TRUE(WriteDevicePresetFile(path, image));
    const auto bytes = FileBytes(path);
    const auto expected = ImageBytes(image);
    EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST(DevicePresetFile, SavingOverALongerFileKeepsItsTail)
{
    TempFolder folder;
    const std::string path = folder.File("long.TRV");
    // After saving over 2000 bytes of 0xAB, the file keeps its 2000 bytes. Only the first
    // DeviceImageSize bytes are replaced, and the tail stays 0xAB.
    WriteBytes(path, std::vector<uint8_t>(2000, 0xAB));
    ASSERT_TRUE(WriteDevicePresetFile(path, Patterned(9)));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 2000u);
    const auto image = ImageBytes(Patterned(9));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
    EXPECT_TRUE(std::all_of(bytes.begin() + DeviceImageSize, bytes.end(), [](uint8_t b) { return b == 0xAB; }));
}

TEST(DevicePresetFile, AShortFileLeavesTheCurrentBytesBeyondItsEnd)
{
    TempFolder folder;
    const std::string path = folder.File("short.TRV");
    WriteBytes(path, std::vector<uint8_t>(600, 0x11));
    const DeviceImage current = Patterned(1);
    // The read returns the bytes taken from the file together with their count. Past byte 600, the
    // image keeps what `current` held.
    const auto read = ReadDevicePresetFile(path, current);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->length, 600u);
    const auto bytes = ImageBytes(read->image);
    const auto before = ImageBytes(current);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 600, [](uint8_t b) { return b == 0x11; }));
    EXPECT_TRUE(std::equal(bytes.begin() + 600, bytes.end(), before.begin() + 600));
}

TEST(DevicePresetFile, ALongFileIsReadOnlyAsFarAsTheImage)
{
    TempFolder folder;
    const std::string path = folder.File("long.TRV");
    std::vector<uint8_t> bytes(1500, 0x22);
    WriteBytes(path, bytes);
    const auto read = ReadDevicePresetFile(path, DeviceImage{});
    ASSERT_TRUE(read);
    // The reported length stops at DeviceImageSize even though the file holds 1500 bytes.
    EXPECT_EQ(read->length, static_cast<std::size_t>(DeviceImageSize));
    // The last byte of the image's final block comes from the file, so the image is filled all the
    // way to its end.
    EXPECT_EQ(read->image.ViewBlock.back(), 0x22);
}

TEST(DevicePresetFile, WhatIsNoRegularFileIsNotRead)
{
    TempFolder folder;
    // A missing file, a folder and a named pipe all give no result, so neither reader nor writer
    // is left waiting on a pipe.
    EXPECT_FALSE(ReadDevicePresetFile(folder.File("missing.TRV"), DeviceImage{}));
    EXPECT_FALSE(ReadDevicePresetFile(folder.Path(), DeviceImage{})) << "a folder";
    const std::string fifo = folder.File("pipe.TRV");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadDevicePresetFile(fifo, DeviceImage{})) << "a named pipe would block the program";
    EXPECT_FALSE(WriteDevicePresetFile(fifo, DeviceImage{}));
}

TEST(DevicePresetFile, TheTitleIsTheNameWithoutItsFolder)
{
    // The title is everything after the last '/', spaces included; a name with no folder is
    // returned as it is.
    EXPECT_EQ(DevicePresetTitle("/home/x/preset/Show 1.TRV"), "Show 1.TRV");
    EXPECT_EQ(DevicePresetTitle("plain.trv"), "plain.trv");
}

}  // namespace
