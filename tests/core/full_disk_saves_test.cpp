// Every file the program writes, saved on a full disk: the old file keeps every byte, a new file
// leaves nothing behind (not even an empty file), and the writer says it failed.
#include "analyser/rta_settings.h"
#include "analyser/target_file.h"
#include "analyser/tone_level.h"
#include "app/datafiles.h"
#include "app/image.h"
#include "app/state.h"
#include "link/device_select.h"
#include "outputs/device_preset_file.h"
#include "presets/bank_cache.h"
#include "presets/preset_files.h"
#include "presets/preset_list.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Writer {
    const char* file;                                   // in the application folder
    std::function<bool(const std::string& path)> save;  // writes it
};

std::vector<Writer> Writers()
{
    return {
        {"list.spf", [](const std::string& p) { return WriteListFile(p, std::span<const SpeakerPresetRecord>(SpeakerPresetList).first(200)); }},
        {"list.upa", [](const std::string& p) { return WriteListFile(p, std::span<const AmpPresetRecord>(AmpPresetList).first(20)); }},
        {"one.fsp", [](const std::string& p) { return WriteSpeakerPresetFile(p, SpeakerPresetList[0]); }},
        {"one.fpa", [](const std::string& p) { return WriteAmpPresetFile(p, AmpPresetList[0]); }},
        {"Spfdb.ini", [](const std::string&) { return WriteBankCacheFile(PresetBank::FactorySpeaker); }},
        {"Paudb.ini", [](const std::string&) { return WriteBankCacheFile(PresetBank::UserAmp); }},
        {"unit.TRV", [](const std::string& p) { return WriteDevicePresetFile(p, DeviceImages[0]); }},
        {"levels.lte", [](const std::string& p) { return WriteToneValues(p, ToneLevel); }},
        {"Target.ini", [](const std::string& p) { return WriteTargetIni(p, TargetCurve); }},
        {"curve.trg", [](const std::string& p) { return WriteTargetCurveFile(p, TargetCurve); }},
        {"RtaPar.ini", [](const std::string& p) { return WriteRtaSettingsFile(p, RtaSettingsRecord{}); }},
        {"TenDev.cfg", [](const std::string&) { return WriteDeviceIds(); }},
        {"init.cfg", [](const std::string&) { return WritePortRecord(); }},
    };
}

class FullDiskSaves : public ::testing::Test {
protected:
    void SetUp() override { AppFolder = folder.Path(); }
    void TearDown() override { ResetSharedState(); }

    // Runs the writer with no file allowed past `room` bytes.
    static bool SaveOnAFullDisk(const Writer& w, const std::string& path, rlim_t room)
    {
        FileSizeLimit full(room);
        EXPECT_TRUE(full.Set());
        return w.save(path);
    }

    TempFolder folder{"full-disk"};
};

// The old file has a byte only and the disk takes no more: writing in place changed that byte
// (or emptied the file) before it met the full disk.
TEST_F(FullDiskSaves, TheOldFileKeepsEveryByte)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.file);
        const std::string path = DataFilePath(w.file);
        WriteBytes(path, {0xA5});
        EXPECT_FALSE(SaveOnAFullDisk(w, path, 1));
        EXPECT_EQ(FileBytes(path), std::vector<uint8_t>{0xA5});
        fs::remove(path);
        EXPECT_TRUE(fs::is_empty(folder.Path())) << "nothing left beside it";
    }
}

TEST_F(FullDiskSaves, ANewFileLeavesNothingBehind)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.file);
        EXPECT_FALSE(SaveOnAFullDisk(w, DataFilePath(w.file), 0));
        EXPECT_TRUE(fs::is_empty(folder.Path())) << "no file, not even an empty one";
    }
}

// With room enough the same writers save, each its file alone.
TEST_F(FullDiskSaves, WithRoomEnoughEachSavesItsFile)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.file);
        const std::string path = DataFilePath(w.file);
        EXPECT_TRUE(SaveOnAFullDisk(w, path, 1 << 20));
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_GE(fs::file_size(path), 2u);
        fs::remove(path);
        EXPECT_TRUE(fs::is_empty(folder.Path()));
    }
}

}  // namespace
