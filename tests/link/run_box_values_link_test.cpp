// The numbers the two auto-EQ runs read from the analyser's boxes, put there without Enter: a
// number beyond a box's range runs as the number Enter holds it to, and a text Enter refuses gets
// Enter's warning and no run (or, met during the tone run, ends it as an unanswered read does).
// What the runs send to the simulated unit is the measure.
#include "analyser/analyser_levels.h"
#include "analyser/box_keys.h"
#include "analyser/qt/band_editor.h"
#include "analyser/tone_level.h"
#include "support/qt/auto_eq_run_fixture.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int TargetBox = 28;  // the target strip's first box
constexpr int Band63Hz = 3;
constexpr int Band1kHz = 15;
constexpr int ToneAmplitudeLow = 0x89;  // the low byte of the tone amplitude's DSP address

using BoxTexts = std::vector<std::pair<int, std::string>>;
using BandCodes = std::vector<std::tuple<int, int, int>>;  // input, band, code per request

// `text` pasted (Ctrl+V) over the box's whole text, without Enter; an empty one deletes it.
void PasteInto(TextBox& box, const std::string& text)
{
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int32_t>(box.Text().size()));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    EXPECT_TRUE(box.UserKey(text.empty() ? 8 : 22));
    EXPECT_EQ(box.Text(), text);
}

class RunBoxValuesTest : public AutoEqRunTest {
protected:
    // A pink-noise run at "Low" precision for up to ten measurements, from a flat equaliser and
    // target with `texts` pasted into their boxes: what it sends to the graphic equaliser.
    BandCodes PinkRunWith(const BoxTexts& texts)
    {
        FrmRTAWizard& w = *wizard;
        FlattenWizardEq(w);
        FlattenTargetEdit(w);
        for (const auto& [box, text] : texts) PasteInto(w.Text3[box], text);
        OpenPinkPage(0, 8);
        EXPECT_TRUE(w.Label5[4].UserClick());
        ExpectRunEnded(w);
        return SentBandCodes();
    }

    // One tone sweep over all bands from a flat equaliser with `texts` pasted into their boxes:
    // what it sends to the graphic equaliser.
    BandCodes ToneRunWith(const BoxTexts& texts)
    {
        FrmRTAWizard& w = *wizard;
        FlattenWizardEq(w);
        for (const auto& [box, text] : texts) PasteInto(w.Text3[box], text);
        OpenTonePage(true);
        EXPECT_TRUE(w.Label5[3].UserClick());
        ExpectToneRunEnded();
        return SentBandCodes();
    }

    // The tone page, one sweep, the range from 31.5 Hz to 16 kHz or from 50 Hz to 8 kHz; the pumps
    // counted from the run's first.
    void OpenTonePage(bool wholeRange)
    {
        FrmRTAWizard& w = *wizard;
        w.Label5[1].onClick();  // the opener lies beyond the window's edge
        w.Check2[0].SetValue(wholeRange ? 1 : 0);
        w.Check2[1].SetValue(wholeRange ? 1 : 0);
        w.Combo3.SetListIndex(0);
        linked.ClearLog();
        pumps = 0;
    }

    // Enter's warning, once, and nothing sent.
    void ExpectWarnedAndNothingSent()
    {
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, WrongValueText);
        EXPECT_EQ(services.messages[0].title, WrongValueTitle);
        EXPECT_TRUE(linked.Sent().empty());
        EXPECT_EQ(services.PointerOf(wizard.get()), vbDefault);
    }

    BandCodes SentBandCodes()
    {
        BandCodes codes;
        for (const DeviceFrame& f : SentOf(CmdSetGeqBand)) codes.emplace_back(f[4], f[5], f[11]);
        return codes;
    }
    // The tone amplitudes the run sent, band by band from the top band down.
    std::vector<uint32_t> SentAmplitudes()
    {
        std::vector<uint32_t> amplitudes;
        for (const DeviceFrame& f : SentOf(CmdWriteDspCoefficient))
            if (f[7] == ToneAmplitudeLow) amplitudes.push_back(uint32_t(f[8]) << 8 | f[9]);
        return amplitudes;
    }
};

// Each pasted text against the text Enter leaves in the same box, both runs from the same flat start.
TEST_F(RunBoxValuesTest, ThePinkRunTakesAPastedNumberAsEnterHoldsIt)
{
    linked.Unit().SetRoomCurve(RoomWith({{1, 5}, {Band63Hz, -3}, {8, -5}, {Band1kHz, 2}, {22, 4}}));
    struct Case {
        const char* name;
        int16_t decimalComma;
        BoxTexts pasted;
        BoxTexts entered;
    } const cases[] = {
        {"63 Hz target 1e39", 0, {{TargetBox + Band63Hz, "1e39"}}, {{TargetBox + Band63Hz, "4"}}},
        {"63 Hz target -1e39", 0, {{TargetBox + Band63Hz, "-1e39"}}, {{TargetBox + Band63Hz, "-4"}}},
        {"63 Hz target 30", 1, {{TargetBox + Band63Hz, "30"}}, {{TargetBox + Band63Hz, "4"}}},
        {"63 Hz target 4,5 under a decimal comma", 1, {{TargetBox + Band63Hz, "4,5"}}, {{TargetBox + Band63Hz, "4"}}},
        {"63 Hz target 4.5 under a decimal point", 0, {{TargetBox + Band63Hz, "4.5"}}, {{TargetBox + Band63Hz, "4"}}},
        {"targets 1e39 and -1e39",
         0,
         {{TargetBox + Band63Hz, "1e39"}, {TargetBox + Band1kHz, "-1e39"}},
         {{TargetBox + Band63Hz, "4"}, {TargetBox + Band1kHz, "-4"}}},
        {"63 Hz band 1e39, 1 kHz band -1e17",
         1,
         {{Band63Hz, "1e39"}, {Band1kHz, "-1e17"}},
         {{Band63Hz, "12"}, {Band1kHz, "-12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalComma = c.decimalComma;
        const BandCodes entered = PinkRunWith(c.entered);
        const BandCodes pasted = PinkRunWith(c.pasted);
        ASSERT_FALSE(entered.empty()) << "the room is corrected";
        EXPECT_EQ(pasted, entered);
        EXPECT_TRUE(services.messages.empty());
    }
    // The 63 Hz target at +4 dB raises the 63 Hz band though the room lies 3 dB low there.
    PinkRunWith({{TargetBox + Band63Hz, "1e39"}});
    for (int input = 0; input < 2; ++input) EXPECT_GT(UnitBand(input, Band63Hz), 24 + 2 * 3) << input;
}

TEST_F(RunBoxValuesTest, APinkRunWithATextEnterRefusesWarnsAndDoesNotStart)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 4}}));
    struct Case {
        const char* name;
        int16_t decimalComma;
        int box;
        const char* text;
    } const cases[] = {
        {"nan(1) in the 63 Hz target", 0, TargetBox + Band63Hz, "nan(1)"},
        {"nan(1) in the 63 Hz band", 1, Band63Hz, "nan(1)"},
        {"an emptied 16 kHz target", 1, TargetBox + 27, ""},
        {"a lone sign in the 31.5 Hz band", 0, 0, "-"},
        {"beyond a double", 0, Band1kHz, "1e400"},
        {"a point under a decimal comma", 1, TargetBox + Band1kHz, "2.5"},
        {"a comma under a decimal point", 0, Band1kHz, "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalComma = c.decimalComma;
        FrmRTAWizard& w = *wizard;
        FlattenTargetEdit(w);
        PasteInto(w.Text3[c.box], c.text);
        OpenPinkPage(2, 8);
        services.messages.clear();

        ASSERT_TRUE(w.Label5[4].UserClick());

        ExpectWarnedAndNothingSent();
        EXPECT_EQ(AutoEqRunActive, False);
        EXPECT_TRUE(w.Label5[4].Visible()) << "the page at rest";
        EXPECT_FALSE(w.Label5[6].Visible());
        EXPECT_EQ(w.Text3[c.box].Text(), c.text) << "the box as it was";
        FlattenWizardEq(w);
    }
}

// A level beyond the tone's range that stands in the level box while the sweep runs: the bands
// after it are played at the level Enter holds it to, with and without the bands' trims.
TEST_F(RunBoxValuesTest, TheToneRunPlaysALevelBoxNumberAsEnterHoldsIt)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}}));
    ToneLevel.fill(20);  // no trim
    struct Case {
        const char* text;
        int16_t decimalComma;
        bool trims;
        double heldDbu;
    } const cases[] = {
        {"30", 0, false, 12},   {"1e39", 1, false, 12}, {"-1e39", 0, false, -40},
        {"20,5", 1, false, 12}, {"30", 1, true, 12},    {"1e17", 0, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.trims ? " with trims" : ""));
        DecimalComma = c.decimalComma;
        FrmRTAWizard& w = *wizard;
        FlattenWizardEq(w);
        OpenTonePage(true);
        w.Check4.SetValue(c.trims ? 1 : 0);
        onPump = [&](int pump) {
            if (pump == 1) w.Text12.SetText(c.text);  // during the top band's first dwell
        };
        ASSERT_TRUE(w.Label5[3].UserClick());
        onPump = nullptr;

        const std::vector<uint32_t> amplitudes = SentAmplitudes();
        ASSERT_EQ(amplitudes.size(), 28u);
        EXPECT_EQ(amplitudes[0], ToneAmplitudeValue(-10, 27)) << "the top band at the box's level before";
        for (int b = 26; b >= 0; --b) EXPECT_EQ(amplitudes[27 - b], ToneAmplitudeValue(c.heldDbu, b)) << b;
        EXPECT_EQ(CountOf(CmdReadAnalyserBands), 84);
        EXPECT_TRUE(services.messages.empty());
        ExpectToneRunEnded();
    }
}

TEST_F(RunBoxValuesTest, ALevelTextEnterRefusesEndsTheToneRunWithoutCorrection)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}}));
    struct Case {
        const char* text;
        int16_t decimalComma;
    } const cases[] = {{"nan(1)", 0}, {"20.5", 1}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DecimalComma = c.decimalComma;
        FrmRTAWizard& w = *wizard;
        OpenTonePage(true);
        services.messages.clear();
        onPump = [&](int pump) {
            if (pump == 1) w.Text12.SetText(c.text);
        };
        ASSERT_TRUE(w.Label5[3].UserClick());
        onPump = nullptr;

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, WrongValueText);
        EXPECT_EQ(SentAmplitudes().size(), 1u) << "the top band only";
        EXPECT_EQ(CountOf(CmdReadAnalyserBands), 3);
        EXPECT_EQ(CountOf(CmdSetGeqBand), 0) << "nothing corrected";
        EXPECT_EQ(w.Text3[10].Text(), "0");
        ExpectToneRunEnded();
    }
}

// A damaged tone level in the analyser's image: the run shows it in the level box as it starts and
// plays it as Enter holds it, 12 dBu, where 215 dBu was beyond any amplitude the unit takes.
TEST_F(RunBoxValuesTest, ALevelBoxWrittenFromADamagedImageIsHeldToTheToneRange)
{
    linked.Unit().SetRoomCurve(RoomWith({}));
    ImageBuffer.ParamBlock[GeneratorIdx + GeneratorToneLevelPos] = 255;
    FrmRTAWizard& w = *wizard;
    OpenTonePage(true);
    w.Check4.SetValue(0);  // no trims
    std::string shown;
    onPump = [&](int pump) {
        if (pump == 1) shown = w.Text12.Text();
    };
    ASSERT_TRUE(w.Label5[3].UserClick());
    EXPECT_EQ(shown, "215");
    const std::vector<uint32_t> amplitudes = SentAmplitudes();
    ASSERT_EQ(amplitudes.size(), 28u);
    for (int b = 27; b >= 0; --b) EXPECT_EQ(amplitudes[27 - b], ToneAmplitudeValue(12, b)) << b;
}

// The 315 Hz band 6 dB high in the room with +1e39 in its box, the 3.15 kHz band 3 dB low with
// -1e39: the correction moves each band from where Enter holds its box, so the 3.15 kHz band
// comes up from -12 dB rather than staying at the end of its range.
TEST_F(RunBoxValuesTest, TheToneRunTakesItsRangesBandBoxesAsEnterHoldsThem)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}, {20, -3}}));
    DecimalComma = 1;
    const BandCodes entered = ToneRunWith({{10, "12"}, {20, "-12"}});
    const BandCodes pasted = ToneRunWith({{10, "1e39"}, {20, "-1e39"}});
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(pasted, entered);
    for (int input = 0; input < 2; ++input) EXPECT_GT(UnitBand(input, 20), 0) << input;
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(RunBoxValuesTest, AToneRunWithABandTextEnterRefusesWarnsAndDoesNotStart)
{
    linked.Unit().SetRoomCurve(RoomWith({{10, 6}}));
    struct Case {
        const char* name;
        bool wholeRange;
        int box;
        const char* text;
        bool refused;
    } const cases[] = {
        {"nan(1) in the 400 Hz band", true, 11, "nan(1)", true},
        {"an emptied 31.5 Hz band", true, 0, "", true},
        {"an emptied 31.5 Hz band outside the range", false, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmRTAWizard& w = *wizard;
        FlattenWizardEq(w);
        PasteInto(w.Text3[c.box], c.text);
        OpenTonePage(c.wholeRange);
        services.messages.clear();

        ASSERT_TRUE(w.Label5[3].UserClick());

        if (c.refused) {
            ExpectWarnedAndNothingSent();
            EXPECT_EQ(AutoEqRunActive, False);
            EXPECT_TRUE(w.Label5[3].Visible()) << "the page at rest";
            EXPECT_EQ(w.Text3[c.box].Text(), c.text);
        } else {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(CountOf(CmdReadAnalyserBands), 3 * 23) << "50 Hz to 8 kHz";
            EXPECT_EQ(w.Text3[c.box].Text(), c.text) << "a band outside the range untouched";
            ExpectToneRunEnded();
        }
    }
}

}  // namespace
