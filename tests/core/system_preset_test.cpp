// The system setup's working block: the mode table, the build from the choices and the preset
// records, the names, the links and the refusal of an empty list.
#include "presets/system_preset.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "presets/bank_cache.h"
#include "support/preset_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Offsets of the six output sections in the unit's parameter block, 40 bytes apart. An output's
// six-character name sits at +34, its amplifier level at +26 and its routing byte at +0.
constexpr std::array<int, 6> OutBase = {184, 224, 264, 304, 344, 384};

SpeakerPresetRecord RecordFrom(const std::vector<uint8_t>& bytes)
{
    SpeakerPresetRecord record;
    // The vector must be no longer than Bytes; the remaining bytes keep their default.
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin());
    return record;
}

// A record whose settings bytes tell it apart: byte i holds seed + i, flags as given.
SpeakerPresetRecord MarkedSpeaker(uint8_t seed, uint8_t flags)
{
    SpeakerPresetRecord record;
    // Bytes 0..28 are distinct for each seed, so a copied range shows which record fed an output.
    // Byte 15 is then overwritten with the flags.
    for (int i = 0; i < 29; ++i) record.Bytes[i] = static_cast<uint8_t>(seed + i);
    record.Bytes[15] = flags;
    SetSpeakerPresetName(record, "Marked " + std::to_string(seed));
    record.Bytes[44] = 1;
    return record;
}

AmpPresetRecord Amp(uint8_t level)
{
    AmpPresetRecord record;
    // Byte 0 is the level that the build writes into each output of the pair at +26.
    record.Bytes[0] = level;
    SetAmpPresetName(record, "Amp");
    record.Bytes[16] = 1;
    return record;
}

// The fixture fills the parameter block with 0x77 after reset, so any byte that the build leaves
// unwritten stands out. TearDown empties both preset lists before resetting the rest.
class SystemPresetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        // Whatever the unit held before must not survive the build.
        DeviceImages[0].ParamBlock.fill(0x77);
    }
    void TearDown() override
    {
        SpeakerPresetList = {};
        AmpPresetList = {};
        ResetSharedState();
    }

    // Choices take the input link, routing and stereo pairs from the mode's own table row, with
    // six fixed names.
    static SystemPresetChoices Choices(int mode)
    {
        const SystemMode& table = SystemModeTable(mode);
        SystemPresetChoices c;
        c.Mode = static_cast<uint8_t>(mode);
        c.InputLink = table.InputLink;
        c.Routing = table.Routing;
        c.Names = {"Low-A", "Low-B", "Mid-A", "Mid-B", "High-A", "High-B"};
        for (int p = 0; p < 3; ++p) c.Stereo[p] = table.Pairs[p] == PairOption::Stereo;
        return c;
    }

    // Only the first 464 bytes form the working block; byte 464 is checked apart.
    static std::vector<uint8_t> Built() { return {Block().begin(), Block().begin() + 464}; }
    static ParamBlock& Block() { return DeviceImages[0].ParamBlock; }
    static std::vector<uint8_t> Factory() { return {DefaultParamBlock.begin(), DefaultParamBlock.end()}; }

    static void PutName(std::vector<uint8_t>& block, int output, const std::string& six)
    {
        std::copy(six.begin(), six.end(), block.begin() + OutBase[output] + 34);
    }
};

TEST_F(SystemPresetTest, TwoByThreeFromFactoryCapturesBuildsTheFactoryBlockWithTheChoices)
{
    SpeakerPresetList[0] = RecordFrom(FactorySpeakerFile("Factory", 0));
    AmpPresetList[0] = Amp(100);

    CreateSystemPreset(Choices(2));

    // The expected block is the factory block plus mode 2 at 455 and input link 1 at 460. Routing
    // alternates 0/1 across outputs, every output gets amplifier level 100 and the names are
    // centred. Byte 462 is 7 because three stereo pairs set bits 0 to 2.
    std::vector<uint8_t> expected = Factory();
    expected[455] = 2;
    expected[460] = 1;
    const std::array<std::string, 6> names = {" Low-A", " Low-B", " Mid-A", " Mid-B", "High-A", "High-B"};
    for (int n = 0; n < 6; ++n) {
        expected[OutBase[n]] = static_cast<uint8_t>(n % 2);
        expected[OutBase[n] + 26] = 100;
        PutName(expected, n, names[n]);
    }
    expected[462] = 7;
    EXPECT_EQ(Built(), expected);
    EXPECT_EQ(Block()[464], 0x77) << "the spare byte is not part of the working block";
    // Channels 2..7 of unit 0 are Out1..Out6 and take the same centred names.
    for (int ch = 2; ch < 8; ++ch) EXPECT_EQ(ChannelNames[ChannelUnitIndex(ch, 0)], names[ch - 2]);
    EXPECT_EQ(std::vector<uint8_t>(OutputLinked.begin(), OutputLinked.begin() + 4),
              (std::vector<uint8_t>{1, 1, 1, 0}));
}

// Each list position holds a different record, so the block shows which list fed which output.
TEST_F(SystemPresetTest, ModesTakeEachOutputsRecordFromItsOwnListOrItsStereoPartners)
{
    // Speaker seeds are 10 to 60 and amplifier levels 90 to 92, so each list position is
    // recognisable in the block.
    for (int p = 0; p < 6; ++p) SpeakerPresetList[p] = MarkedSpeaker(static_cast<uint8_t>(10 * (p + 1)), 0);
    for (int p = 0; p < 3; ++p) AmpPresetList[p] = Amp(static_cast<uint8_t>(90 + p));

    struct Case {
        int mode;
        std::array<int, 6> sourceList;  // the list position each output's record comes from
        std::array<uint8_t, 6> routing;
        uint8_t inputLink, linkBits;
    };
    // A stereo pair's second output takes its partner's record, as with outputs 1 and 3 in modes 0
    // and 1. linkBits 3 marks pairs 0 and 1 linked.
    const Case cases[] = {
        {0, {0, 0, 2, 2, 4, 5}, {0, 1, 0, 1, 0, 0}, 1, 3},
        {1, {0, 0, 2, 2, 4, 5}, {0, 1, 0, 1, 2, 2}, 1, 3},
        {3, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 2, 2}, 0, 0},
        {5, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SystemModeTexts[c.mode]);
        SystemPresetChoices choices = Choices(c.mode);
        choices.SpeakerPosition = {0, 1, 2, 3, 4, 5};
        // Pair 0 takes amplifier position 2 (level 92), pair 1 position 0 and pair 2 position 1,
        // which gives ampLevel {92, 90, 91}.
        choices.AmpPosition = {2, 0, 1};
        CreateSystemPreset(choices);
        const ParamBlock& b = Block();
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            const auto& r = SpeakerPresetList[c.sourceList[n]].Bytes;
            const int base = OutBase[n];
            EXPECT_EQ(b[base], c.routing[n]);
            // Record bytes 16..21, 0..14, 23..25 and 26..28 land at output offsets +1, +7, +23 and
            // +28.
            EXPECT_TRUE(std::equal(r.begin() + 16, r.begin() + 22, b.begin() + base + 1));   // filters
            EXPECT_TRUE(std::equal(r.begin(), r.begin() + 15, b.begin() + base + 7));        // sections
            EXPECT_TRUE(std::equal(r.begin() + 23, r.begin() + 26, b.begin() + base + 23));  // delay
            EXPECT_TRUE(std::equal(r.begin() + 26, r.begin() + 29, b.begin() + base + 28));  // limiter
            const std::array<int, 3> ampLevel = {92, 90, 91};
            EXPECT_EQ(b[base + 26], ampLevel[n / 2]) << "the pair's amplifier level";
        }
        EXPECT_EQ(b[455], c.mode);
        EXPECT_EQ(b[460], c.inputLink);
        EXPECT_EQ(b[462], c.linkBits);
    }
}

TEST_F(SystemPresetTest, SpeakerFlagsSetTheirBitsAndIncludedLevelsWinOverTheAmplifier)
{
    AmpPresetList[0] = Amp(100);
    // Out1: every flag; Out2: none; Out3: polarity and level; the rest none.
    SpeakerPresetList[0] = MarkedSpeaker(1, 0x7F);
    SpeakerPresetList[0].Bytes[22] = 150;
    SpeakerPresetList[1] = MarkedSpeaker(2, 0x00);
    SpeakerPresetList[2] = MarkedSpeaker(3, SpeakerFlagPolarity | SpeakerFlagIncludeLevel | 2);
    SpeakerPresetList[2].Bytes[22] = 60;
    SystemPresetChoices choices = Choices(5);
    // Out4..Out6 reuse position 1, the record with no flags.
    choices.SpeakerPosition = {0, 1, 2, 1, 1, 1};

    CreateSystemPreset(choices);

    const ParamBlock& b = Block();
    // The flag byte's low bits show at +22: 0x7F gives 7, and polarity | include level | 2 gives
    // 2.
    EXPECT_EQ(b[184 + 22], 7);
    EXPECT_EQ(b[184 + 27], 1) << "limiter bypassed";
    // With the include-level flag, record byte 22 (150, 60) replaces the amplifier's 100 at +26.
    EXPECT_EQ(b[184 + 26], 150);
    EXPECT_EQ(b[224 + 22], 0);
    EXPECT_EQ(b[224 + 27], 0);
    EXPECT_EQ(b[224 + 26], 100);
    EXPECT_EQ(b[264 + 22], 2);
    EXPECT_EQ(b[264 + 26], 60);
    EXPECT_EQ(b[304 + 26], 100);
    // Output n sets bit n + 2 of bytes 457 and 458; bits 0 and 1 keep the factory input values.
    EXPECT_EQ(b[457], (1 << 2) | (1 << 4)) << "polarity of Out1 and Out3, inputs from the factory";
    EXPECT_EQ(b[458], 1 << 2) << "EQ bypass of Out1 only";
}

TEST_F(SystemPresetTest, NamesAreCentredInSixAndLinkAllLimitersIsKept)
{
    SpeakerPresetList[0] = RecordFrom(FactorySpeakerFile("Factory", 0));
    AmpPresetList[0] = Amp(100);
    OutputLinked[3] = 1;
    OutputLinked[2] = 1;  // an earlier link of Out5/Out6 does not survive a mono build
    SystemPresetChoices choices = Choices(3);
    choices.Names = {"", "abc", "abcdef", "a", "ab", "abcd"};

    CreateSystemPreset(choices);

    // The name is padded to six characters with the odd space going left: "abc" becomes "  abc ",
    // "a" becomes "   a  ", and an empty name becomes six spaces.
    const std::array<std::string, 6> six = {"      ", "  abc ", "abcdef", "   a  ", "  ab  ", " abcd "};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(std::string(Block().begin() + OutBase[n] + 34, Block().begin() + OutBase[n] + 40), six[n]);
        EXPECT_EQ(ChannelNames[ChannelUnitIndex(n + 2, 0)], six[n]);
    }
    // Byte 462 = 8 is bit 3, the link-all-limiters entry kept from OutputLinked[3]. Mode 3 has no
    // stereo pairs, so OutputLinked[2] is cleared.
    EXPECT_EQ(Block()[462], 8);
    EXPECT_EQ(std::vector<uint8_t>(OutputLinked.begin(), OutputLinked.begin() + 4),
              (std::vector<uint8_t>{0, 0, 0, 1}));
}

TEST_F(SystemPresetTest, AnEmptyListIsNamedAndAHiddenSecondListIsNotNeeded)
{
    SystemPresetChoices choices = Choices(2);
    EXPECT_EQ(MissingPresetList(choices), PresetListKind::None);
    // Position -1 marks an empty list. The second output of a stereo pair is not asked for, until
    // Stereo[0] is turned off.
    choices.SpeakerPosition[1] = -1;  // stereo: Out2 follows Out1's list
    EXPECT_EQ(MissingPresetList(choices), PresetListKind::None);
    choices.Stereo[0] = false;
    EXPECT_EQ(MissingPresetList(choices), PresetListKind::Speaker);
    choices = Choices(2);
    choices.AmpPosition[2] = -1;
    EXPECT_EQ(MissingPresetList(choices), PresetListKind::Amp);
    // When both kinds are missing, Speaker is reported before Amp.
    choices.SpeakerPosition[0] = -1;
    EXPECT_EQ(MissingPresetList(choices), PresetListKind::Speaker);
}

TEST_F(SystemPresetTest, ModeTableAndModeBytesPastTheList)
{
    EXPECT_EQ(std::vector<std::string>(SystemModeTexts.begin(), SystemModeTexts.end()),
              (std::vector<std::string>{"2x2", "2x2 + 1", "2x3", "1x4", "1x5", "1x6"}));
    EXPECT_EQ(SystemModeTable(4).Routing, (std::array<uint8_t, 6>{0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(SystemModeTable(1).Pairs[2], PairOption::Neither);
    // Bytes past the six modes, such as 6 and 255, fall back to mode 0.
    for (const auto& [byte, mode] : std::vector<std::pair<uint8_t, int>>{{0, 0}, {5, 5}, {6, 0}, {255, 0}})
        EXPECT_EQ(SystemModeOf(byte), mode) << int(byte);
}

}  // namespace
