// The delay, delay-unit and temperature setters on a control window, against the simulated
// unit over a pseudo-terminal: the frames sent, the image and record, the boxes and captions,
// and what a failed request leaves.
#include "setters/qt/delay_setters.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint8_t SetDelay = 0x02;
constexpr uint8_t WriteByte = 0x11;
constexpr uint8_t SetTemperature = 0x53;

using Frames = std::vector<DeviceFrame>;
using Texts = std::vector<std::string>;

constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";

// Each test starts from a window that linked.Start has tied to the simulated unit; a failed start
// stops the test before any setter runs.
class DelaySettersTest : public ::testing::Test {
protected:
    // The loaded window on the factory setting: delays in metres, Celsius, 20 degrees, as the unit.
    void SetUp() override { ASSERT_TRUE(linked.Start()); }

    // Shorthands for the window and for slot 0's record and image, which the setters edit unless
    // the current slot points elsewhere (see the last-but-one test).
    FrmCtrl& W() { return linked.Window(); }
    DeviceRecord& Record() { return DeviceRecords[0]; }
    DeviceImage& Image() { return DeviceImages[0]; }
    Frames Sent() { return linked.Sent(); }

    // UpDown2 holds the coarse step and UpDown1 the fine step; SendDelay reads both, so they are
    // set before each call.
    void SetDelayControls(int ch, int coarse, int fine)
    {
        // Quietly, as the program sets them: their own handlers would send as well.
        WithFlag(UpdatingControls, [&] {
            W().UpDown2[ch].SetValue(coarse);
            W().UpDown1[ch].SetValue(fine);
        });
    }

    // The unit's working block and its system bytes 18, 57, 58 as the image holds them.
    ::testing::AssertionResult UnitAgreesWithImage()
    {
        // The linked panel checks the working block first; the three system bytes are then
        // compared one by one, naming the first that differs.
        if (auto result = linked.UnitAgreesWithImage(); !result)
            return result;
        for (int address : {SysDelayUnit, SysTempUnit, SysTemperature})
            if (linked.Unit().ByteAt(address) != Image().SysBlock[address])
                return ::testing::AssertionFailure() << "system byte " << address;
        return ::testing::AssertionSuccess();
    }

    // The eight delay boxes' texts, in channel order 0..7.
    Texts DelayTexts()
    {
        Texts texts;
        for (int ch = 0; ch < 8; ++ch)
            texts.push_back(W().Text2[ch].Text());
        return texts;
    }

    // services is declared first, so it is constructed before linked and destroyed after it.
    ScriptedServices services;
    LinkedPanel linked;
};

// temperature is the scroll code, shown as code minus 20 in Celsius (40 shows "20"); delayUnit 1
// is metres and 0 milliseconds; comma selects the decimal comma.
struct DelayCase {
    int16_t ch;
    int coarse;
    int fine;
    double delayUnit;
    int16_t temperature;
    bool comma;
    const char* text;
};

TEST_F(DelaySettersTest, SendDelayShowsStoresAndSendsTheDelay)
{
    // In metres a coarse step is 0.34 and a fine step 0.007: 550 × 0.34 + 48 × 0.007 = 187.336.
    // The millisecond texts fall as the code rises: 0.34 m is 0.9903 ms at code 40 and 0.9569 ms
    // at code 60.
    const DelayCase cases[] = {
        {0, 550, 48, 1, 40, false, "187.336"},   // an input's longest delay
        {1, 1, 0, 0, 40, false, "0.9903"},       // 1 ms at 20 degrees C as the time the sound takes
        {1, 1, 0, 0, 60, true, "0,9569"},
        {2, 0, 48, 1, 40, false, "0.336"},
        {5, 256, 1, 0, 50, false, "249.2041"},
        {7, 450, 0, 1, 0, true, "153"},          // an output's longest delay
    };
    for (const DelayCase& c : cases) {
        Record().DelayUnit = c.delayUnit;
        Record().Temperature = c.temperature;
        DecimalComma = c.comma ? 1 : 0;
        SetDelayControls(c.ch, c.coarse, c.fine);
        linked.ClearLog();

        SendDelay(c.ch);

        // The coarse value travels as two bytes, high first: 550 gives 2 and 38, so the frame is
        // channel, four zeros, 2, 38, 48.
        const uint8_t high = static_cast<uint8_t>(c.coarse >> 8), low = static_cast<uint8_t>(c.coarse & 0xFF);
        const auto fine = static_cast<uint8_t>(c.fine);
        const auto ch = static_cast<uint8_t>(c.ch);
        EXPECT_EQ(Sent(), Frames{RequestFrame(SetDelay, {ch, 0, 0, 0, 0, high, low, fine})}) << c.ch;
        EXPECT_EQ(W().Text2[c.ch].Text(), c.text) << c.ch;
        // DelayIdx gives where a channel's three delay bytes start in the parameter block, in the
        // same high, low, fine order as the frame.
        const int at = DelayIdx[c.ch];
        EXPECT_EQ(Image().ParamBlock[at], high);
        EXPECT_EQ(Image().ParamBlock[at + 1], low);
        EXPECT_EQ(Image().ParamBlock[at + 2], fine);
        // The sample count is coarse × 48 + fine, so case 1's single coarse step is 48 samples.
        EXPECT_EQ(DelaySamples[ChannelUnitIndex(c.ch, 0)], c.coarse * 48 + c.fine) << c.ch;
    }
    // No later case touches channel 0, so it still holds the first case's 550 × 48 + 48.
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(0, 0)], 26448);
    EXPECT_TRUE(UnitAgreesWithImage());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DelaySettersTest, FortyEightFineStepsAreOneCoarseStepInSamplesButNotInMetres)
{
    SetDelayControls(3, 0, 48);
    SendDelay(3);
    const std::string fineText = W().Text2[3].Text();
    const int32_t fineSamples = DelaySamples[ChannelUnitIndex(3, 0)];
    SetDelayControls(3, 1, 0);
    SendDelay(3);
    EXPECT_EQ(fineText, "0.336");
    EXPECT_EQ(W().Text2[3].Text(), "0.34");
    EXPECT_EQ(fineSamples, 48);
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(3, 0)], 48);
}

TEST_F(DelaySettersTest, SuspendedOrOfflineTheDelayShowsAndCountsWithoutAFrame)
{
    // Each flag is raised for one pass and lowered again before the checks, so the next pass and
    // the later tests run with it off.
    for (int16_t* flag : {&SuspendSend, &Offline}) {
        *flag = True;
        SetDelayControls(4, 20, 5);
        SendDelay(4);
        *flag = False;
        EXPECT_TRUE(linked.Sent().empty());
        // 20 × 0.34 + 5 × 0.007 = 6.835 metres and 20 × 48 + 5 = 965 samples, although no frame
        // went out.
        EXPECT_EQ(W().Text2[4].Text(), "6.835");
        EXPECT_EQ(DelaySamples[ChannelUnitIndex(4, 0)], 965);
        EXPECT_EQ(Image().ParamBlock[DelayIdx[4] + 1], 20);
        // Clearing the samples and controls lets the second pass show that it computes them again.
        DelaySamples[ChannelUnitIndex(4, 0)] = 0;
        SetDelayControls(4, 0, 0);
    }
}

TEST_F(DelaySettersTest, AFailedDelayKeepsTheBoxAndImageButNotTheSamples)
{
    // A sample count that differs from the new 10 × 48 + 24 = 504, so the check can show the
    // failure left the old value.
    DelaySamples[ChannelUnitIndex(6, 0)] = 96;
    linked.GoSilent();
    SetDelayControls(6, 10, 24);

    SendDelay(6);

    // The box and image already hold the new delay, 10 × 0.34 + 24 × 0.007 = 3.568 m, while the
    // link-lost message and Offline record the failure.
    EXPECT_EQ(W().Text2[6].Text(), "3.568");
    EXPECT_EQ(Image().ParamBlock[DelayIdx[6] + 1], 10);
    EXPECT_EQ(Image().ParamBlock[DelayIdx[6] + 2], 24);
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(6, 0)], 96);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, LinkLostText);
    EXPECT_EQ(Offline, True);
}

TEST_F(DelaySettersTest, DelayUnitReshowsAllEightDelaysAndCaptionsTheFrames)
{
    // Two channels use 48 fine steps or a single fine step, and channel 4 uses 450 coarse steps,
    // so the texts cover both ends of the range.
    const int coarse[8] = {1, 0, 10, 100, 450, 3, 0, 2};
    const int fine[8] = {0, 48, 24, 1, 0, 7, 1, 0};
    for (int ch = 0; ch < 8; ++ch)
        SetDelayControls(ch, coarse[ch], fine[ch]);
    linked.ClearLog();

    SetDelayUnit(0);
    // WriteByte's payload is zero, the system address and the value; 18 is the delay unit's byte.
    EXPECT_EQ(Sent(), Frames{RequestFrame(WriteByte, {0, 18, 0, 0, 0})});
    EXPECT_EQ(DelayTexts(),
              (Texts{"0.9903", "0.9787", "10.3932", "99.0591", "445.6743", "3.1138", "0.0203",
                                        "1.9807"}));
    // Frames 2..9 are the eight channels' frames.
    for (int k = 2; k <= 9; ++k)
        EXPECT_EQ(W().Frame3[k].Caption(), "Delay [ms]") << k;
    EXPECT_EQ(Record().DelayUnit, 0.0);
    EXPECT_EQ(Image().SysBlock[SysDelayUnit], 0);
    EXPECT_EQ(linked.Unit().ByteAt(SysDelayUnit), 0);

    linked.ClearLog();
    SetDelayUnit(1);
    EXPECT_EQ(Sent(), Frames{RequestFrame(WriteByte, {0, 18, 0, 0, 1})});
    EXPECT_EQ(DelayTexts(),
              (Texts{"0.34", "0.336", "3.568", "34.007", "153", "1.069", "0.007", "0.68"}));
    for (int k = 2; k <= 9; ++k)
        EXPECT_EQ(W().Frame3[k].Caption(), "Delay [m]") << k;
    EXPECT_EQ(Record().DelayUnit, 1.0);
    EXPECT_TRUE(UnitAgreesWithImage());
    EXPECT_TRUE(services.messages.empty());
}

// After the failed switch the record and image already say milliseconds, while the boxes and
// captions keep the metre display from before.
TEST_F(DelaySettersTest, AFailedDelayUnitKeepsTheNewUnitButTheOldDisplay)
{
    SetDelayControls(2, 1, 0);
    SetDelayUnit(1);
    const Texts before = DelayTexts();
    linked.GoSilent();

    SetDelayUnit(0);

    EXPECT_EQ(Record().DelayUnit, 0.0);
    EXPECT_EQ(Image().SysBlock[SysDelayUnit], 0);
    EXPECT_EQ(DelayTexts(), before);
    EXPECT_EQ(W().Text2[2].Text(), "0.34");
    EXPECT_EQ(W().Frame3[4].Caption(), "Delay [m]");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(DelaySettersTest, TemperatureChangesTheTimesShownButNoDelaySent)
{
    // Both the record and the image are set to milliseconds, since the temperature only changes
    // the times shown in that unit.
    Record().DelayUnit = 0;
    Image().SysBlock[SysDelayUnit] = 0;
    for (int ch = 0; ch < 8; ++ch) {
        SetDelayControls(ch, 1, 0);
        SendDelay(ch);
    }
    EXPECT_EQ(W().Text2[5].Text(), "0.9903");
    const auto delaysBefore = linked.Unit().WorkingBlock();
    linked.ClearLog();

    WithFlag(UpdatingControls, [&] { W().HScrollTemp.SetValue(50); });  // 30 degrees C
    SendTemperature();

    EXPECT_EQ(Sent(), (Frames{RequestFrame(SetTemperature, {0, 0, 0, 0, 0, 0, 0, 50}),
                              RequestFrame(WriteByte, {0, 18, 0, 0, 0})}));
    // 0.34 m at code 50 (30 degrees C) is 0.9733 ms in every channel.
    EXPECT_EQ(DelayTexts(), Texts(8, "0.9733"));
    EXPECT_EQ(W().LabelTemp.Caption(), "30");
    EXPECT_EQ(Record().Temperature, 50);
    EXPECT_EQ(Image().SysBlock[SysTemperature], 50);
    EXPECT_EQ(linked.Unit().WorkingBlock(), delaysBefore);
    EXPECT_EQ(Image().SysBlock[SysDelayUnit], 0);
    EXPECT_TRUE(UnitAgreesWithImage());
}

struct TemperatureCase {
    int16_t tempUnit;
    int32_t code;
    const char* caption;
};

TEST_F(DelaySettersTest, TemperatureCaptionFollowsTheUnitAtBothEnds)
{
    const TemperatureCase cases[] = {
        {0, 0, "-20"}, {0, 70, "50"}, {0, 40, "20"}, {1, 0, "-4.0 "}, {1, 70, "122.0"}, {1, 45, "77.0 "},
    };
    for (const TemperatureCase& c : cases) {
        Record().TempUnit = c.tempUnit;
        WithFlag(UpdatingControls, [&] { W().HScrollTemp.SetValue(c.code); });
        linked.ClearLog();
        SendTemperature();
        EXPECT_EQ(W().LabelTemp.Caption(), c.caption) << c.code;
        const uint8_t code = static_cast<uint8_t>(c.code);
        EXPECT_EQ(Sent().at(0), RequestFrame(SetTemperature, {0, 0, 0, 0, 0, 0, 0, code}));
        EXPECT_EQ(linked.Unit().ByteAt(SysTemperature), c.code);
    }
    // The table's first and last entries are the captions for codes 0 and 70.
    EXPECT_EQ(std::string(TempFahrenheitText.front()), "-4.0 ");
    EXPECT_EQ(std::string(TempFahrenheitText.back()), "122.0");
}

TEST_F(DelaySettersTest, AFailedTemperatureKeepsTheNewTemperatureAndTheOldTimes)
{
    Record().DelayUnit = 0;
    SetDelayControls(0, 1, 0);
    SendDelay(0);
    linked.ClearLog();
    linked.GoSilent();

    WithFlag(UpdatingControls, [&] { W().HScrollTemp.SetValue(70); });
    SendTemperature();

    const Frames sent = linked.Sent();
    // The failed SetTemperature ends the sequence before the delay-unit WriteByte.
    ASSERT_EQ(sent.size(), 1u) << "no delay unit after the failure";
    EXPECT_EQ(sent[0], RequestFrame(SetTemperature, {0, 0, 0, 0, 0, 0, 0, 70}));
    // The caption shows the new code 70 as 50 degrees, while the box keeps the time computed at
    // code 40.
    EXPECT_EQ(W().LabelTemp.Caption(), "50");
    EXPECT_EQ(Record().Temperature, 70);
    EXPECT_EQ(Image().SysBlock[SysTemperature], 70);
    EXPECT_EQ(W().Text2[0].Text(), "0.9903");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(DelaySettersTest, TemperatureUnitRecaptionsAndTellsTheUnit)
{
    // Code 58 is 38 degrees C, which shows as 100.4 F.
    WithFlag(UpdatingControls, [&] { W().HScrollTemp.SetValue(58); });
    Record().Temperature = 58;

    SetTemperatureUnit(1);
    // 57 is the temperature unit's system byte.
    EXPECT_EQ(Sent(), Frames{RequestFrame(WriteByte, {0, 57, 0, 0, 1})});
    EXPECT_EQ(W().LabelTemp.Caption(), "100.4");
    EXPECT_EQ(Record().TempUnit, 1);
    EXPECT_EQ(Image().SysBlock[SysTempUnit], 1);
    EXPECT_EQ(linked.Unit().ByteAt(SysTempUnit), 1);

    linked.ClearLog();
    SetTemperatureUnit(0);
    EXPECT_EQ(Sent(), Frames{RequestFrame(WriteByte, {0, 57, 0, 0, 0})});
    EXPECT_EQ(W().LabelTemp.Caption(), "38");
    EXPECT_TRUE(UnitAgreesWithImage());
}

TEST_F(DelaySettersTest, AFailedTemperatureUnitStillShowsTheNewUnit)
{
    Record().Temperature = 40;
    linked.GoSilent();
    SetTemperatureUnit(1);
    // Code 40 is 20 C, shown as "68.0 " with its padding space, although the unit never answered.
    EXPECT_EQ(W().LabelTemp.Caption(), "68.0 ");
    EXPECT_EQ(Record().TempUnit, 1);
    EXPECT_EQ(Image().SysBlock[SysTempUnit], 1);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(DelaySettersTest, TheUnitOfTheCurrentSlotIsTheOneEdited)
{
    // Slot 0 is pointed at unit 4, so frames carry 4 as their last argument and unit 4's image,
    // record and samples change.
    ASSERT_TRUE(LoadFactoryImage(4));
    SlotTable[0].Device = 4;
    const DeviceImage unitZero = Image();
    SetDelayControls(2, 3, 7);

    SendDelay(2);
    SetDelayUnit(0);

    EXPECT_EQ(Sent(), (Frames{RequestFrame(SetDelay, {2, 0, 0, 0, 0, 0, 3, 7}, 4),
                              RequestFrame(WriteByte, {0, 18, 0, 0, 0}, 4)}));
    EXPECT_EQ(DeviceImages[4].ParamBlock[DelayIdx[2] + 1], 3);
    EXPECT_EQ(DeviceImages[4].SysBlock[SysDelayUnit], 0);
    EXPECT_EQ(DeviceRecords[4].DelayUnit, 0.0);
    // 3 × 48 + 7 = 151 samples; in milliseconds that is 3 × 0.34 + 7 × 0.007 = 1.069 m at unit 4's
    // factory temperature, shown "3.1138".
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(2, 4)], 151);
    EXPECT_EQ(W().Text2[2].Text(), "3.1138");
    // Unit 0's image, its metre setting and its sample count stay untouched.
    EXPECT_TRUE(SameImage(Image(), unitZero));
    EXPECT_EQ(Record().DelayUnit, 1.0);
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(2, 0)], 0);
}

TEST_F(DelaySettersTest, AChannelOrChoiceOutOfRangeDoesNothing)
{
    const DeviceImage before = Image();
    // Channels 8 and -1, delay-unit choices 256 and -1 and temperature-unit choice 300 each return
    // without a frame or a change.
    SendDelay(8);
    SendDelay(-1);
    SetDelayUnit(256);
    SetDelayUnit(-1);
    SetTemperatureUnit(300);
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_TRUE(SameImage(Image(), before));
    EXPECT_EQ(Record().DelayUnit, 1.0);
}

} // namespace
