// A named pipe standing where the program expects a file: every reader and writer comes back at
// once and leaves the pipe in place. Data files take it for a missing file; a file the user chose
// fails as one that cannot be opened.
#include "analyser/rta_settings.h"
#include "analyser/target_file.h"
#include "analyser/tone_level.h"
#include "app/datafiles.h"
#include "app/image.h"
#include "app/state.h"
#include "outputs/device_preset_file.h"
#include "presets/bank_cache.h"
#include "presets/preset_files.h"
#include "presets/preset_list.h"
#include "support/lone_pipe.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One reader or writer aimed at a pipe. failsCleanly returns true when the call failed the way its
// kind of file should.
struct Case {
    const char* name;  // the pipe's path in the folder; cases run at once, so each has its own
    std::function<bool(const std::string& path)> failsCleanly;  // runs the reader or writer
};

// Makes a pipe for each case and runs every call through ReturnBesideLonePipes. It then checks
// that each call returned, failed as expected, and left its path still a pipe.
void ExpectEachLeavesThePipe(const TempFolder& folder, const std::vector<Case>& cases)
{
    std::vector<PipeCall> calls;
    // This uses char, not bool, because vector<bool> packs its values into shared bits. Calls that
    // run at the same time would then write the same words, whereas each char is its own object.
    std::vector<char> clean(cases.size(), 0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string pipe = folder.File(cases[i].name);
        // Case names include subfolders such as read/ and write/, which must exist before the pipe
        // is made.
        fs::create_directories(fs::path(pipe).parent_path());
        ASSERT_TRUE(MakePipe(pipe)) << cases[i].name;
        // Each call writes only its own entry of clean.
        calls.push_back({pipe, [&, i, pipe] { clean[i] = cases[i].failsCleanly(pipe); }});
    }
    // Holds one entry per call, in the order of the calls. False means the call was still held by
    // its pipe.
    const std::vector<bool> returned = ReturnBesideLonePipes(calls);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(returned[i]) << "held by the pipe";
        EXPECT_TRUE(clean[i]);
        EXPECT_TRUE(fs::is_fifo(calls[i].pipe)) << "the pipe is neither replaced nor deleted";
    }
}

class PipeInPlace : public ::testing::Test {
protected:
    // Data files are looked up under AppFolder, so it points at the temporary folder for each test
    // and is cleared afterwards.
    void SetUp() override { AppFolder = folder.Path(); }
    void TearDown() override { AppFolder.clear(); }
    TempFolder folder{"pipe-in-place"};
};

TEST_F(PipeInPlace, ADataFileThatIsAPipeCountsAsMissing)
{
    // The bank cache writers take no path and write under AppFolder, so their pipes sit at the top
    // of the folder under the cache file names.
    ExpectEachLeavesThePipe(folder, {
        {"read/RtaPar.ini", [](const std::string& path) {
             RtaSettingsRecord empty;  // as a missing file reads
             // A missing settings file reads as a default record with HighestBand 3, and reading
             // the pipe must give the same record.
             empty.HighestBand = 3;
             return ReadRtaSettingsFile(path) == empty;
         }},
        {"write/RtaPar.ini", [](const std::string& path) {
             RtaSettingsRecord record;
             record.CyclesIndex = 3;
             return !WriteRtaSettingsFile(path, record);
         }},
        {"write/Target.ini", [](const std::string& path) { return !WriteTargetIni(path, TargetLevels{}); }},
        {"write/EqTone.ini", [](const std::string& path) { return !WriteToneValues(path, ToneValues{}); }},
        {"Spfdb.ini", [](const std::string&) { return !WriteBankCacheFile(PresetBank::FactorySpeaker); }},
        {"Paudb.ini", [](const std::string&) { return !WriteBankCacheFile(PresetBank::UserAmp); }},
    });
}

TEST_F(PipeInPlace, AChosenFileThatIsAPipeCannotBeOpened)
{
    ExpectEachLeavesThePipe(folder, {
        {"read/curve.trg", [](const std::string& path) {
             TargetLevels curve;
             curve.fill(2.5);
             // A failed target curve read must leave the caller's curve untouched, which the 2.5
             // fill shows.
             return !ReadTargetCurveFile(path, curve) && curve[0] == 2.5;
         }},
        {"write/curve.trg", [](const std::string& path) { return !WriteTargetCurveFile(path, TargetLevels{}); }},
        {"read/levels.lte", [](const std::string& path) { return !ReadToneValues(path); }},
        {"write/levels.lte", [](const std::string& path) { return !WriteToneValues(path, ToneValues{}); }},
        {"list.spf", [](const std::string& path) {
             // The list file read must report Unreadable rather than an empty or short list.
             std::vector<SpeakerPresetRecord> list(200);
             return ReadListFile(path, std::span(list)) == ListFileRead::Unreadable;
         }},
        {"list.upa", [](const std::string& path) {
             const std::vector<AmpPresetRecord> list(20);
             return !WriteListFile(path, std::span<const AmpPresetRecord>(list));
         }},
        {"read/one.fsp", [](const std::string& path) {
             SpeakerPresetRecord record{};
             return ReadSpeakerPresetFile(path, record) == PresetFileRead::Unreadable;
         }},
        {"one.fpa", [](const std::string& path) {
             AmpPresetRecord record{};
             return ReadAmpPresetFile(path, record) == PresetFileRead::Unreadable;
         }},
        {"write/one.fsp", [](const std::string& path) { return !WriteSpeakerPresetFile(path, SpeakerPresetRecord{}); }},
        {"read/unit.TRV", [](const std::string& path) { return !ReadDevicePresetFile(path, DeviceImage{}); }},
        {"write/unit.TRV", [](const std::string& path) { return !WriteDevicePresetFile(path, DeviceImage{}); }},
    });
}

}  // namespace
