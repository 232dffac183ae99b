// The output limiter setters and the threshold display unit against the simulated unit over a
// pseudo-terminal: entry texts, image bytes, the request in its own byte order, the knobs and
// the transfer display.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/unit_state.h"
#include "outputs/qt/limiter.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_slot.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// KnobTop and KnobBottom are the knob heights at the two ends of a slider's travel, with 1800
// between them spread evenly over the slider's range. Threshold slider 120 of 200 gives 510 + 1800
// * 120 / 200 = 1590. Release slider 1 of 225 gives 510 + 8 = 518. Attack slider 33 of 99 gives
// 510 + 600 = 1110.
constexpr double KnobTop = 510;
constexpr double KnobBottom = 2310;
// ParkKnobs puts every knob here, so a test can tell which knob, if any, a setter moved.
constexpr double Unmoved = 4321;  // a knob height no step gives

// Fixture that keeps one output's four limiter bytes equal in the image and in the simulated unit,
// then checks that a setter leaves both still equal.
class LimiterLinkTest : public LinkedSlotTest {
protected:

    // The output's limiter as image and unit hold it, in image order.
    void SetLimiter(int ch, std::array<uint8_t, 4> bytes)
    {
        // The unit's copy is written 64 bytes further on, which is where ExpectUnitHoldsTheImage
        // finds it in the unit's working block. Writing both lets each case start with image and
        // unit agreeing.
        for (int i = 0; i < 4; ++i)
            DeviceImages[0].ParamBlock[LimiterIdx[ch] + i] = bytes[i];
        linked.unit.WriteBytes(LimiterIdx[ch] + 64, bytes);
    }
    // Reads the bytes back in image order: bypass, threshold, release, attack. These match the pos
    // values 0 to 3 used in KnobCase.
    std::array<uint8_t, 4> ImageLimiter(int ch) const
    {
        std::array<uint8_t, 4> bytes{};
        for (int i = 0; i < 4; ++i)
            bytes[i] = DeviceImages[0].ParamBlock[LimiterIdx[ch] + i];
        return bytes;
    }
    // On the wire the channel comes first, then three zero bytes, then bypass, and then the other
    // three in reverse image order. Image {1, 150, 100, 42} becomes {ch, 0, 0, 0, 1, 42, 100,
    // 150}.
    static DeviceFrame LimiterFrame(int ch, std::array<uint8_t, 4> image)
    {
        return RequestFrame(CmdSetLimiter, {static_cast<uint8_t>(ch), 0, 0, 0, image[0], image[3], image[2], image[1]});
    }
    // Compares the unit's whole working block with a prefix of the image of the same length, so a
    // setter that changed more than its own four bytes on one side would show here.
    void ExpectUnitHoldsTheImage()
    {
        const auto block = linked.unit.WorkingBlock();
        EXPECT_TRUE(SameBytes(block, std::span<const uint8_t>(DeviceImages[0].ParamBlock).first(block.size())));
        EXPECT_EQ(linked.unit.ByteAt(SysLimiterUnit), DeviceImages[0].SysBlock[SysLimiterUnit]);
    }
    // The "old" caption lets a test see whether the threshold display was redrawn.
    void ParkKnobs(int ch)
    {
        panel->Image22[ch].SetTop(Unmoved);
        panel->Image23[ch].SetTop(Unmoved);
        panel->Image24[ch].SetTop(Unmoved);
        panel->LabelStrLim[ch].SetCaption("old");
    }

};

// One row of the knob table. The code byte is the slider value mirrored against the slider's top,
// so threshold slider 120 gives 200 - 120 = 80, release slider 1 gives 224, and attack slider 33
// gives 66.
struct KnobCase {
    const char* name;
    void (*setter)(int16_t);
    Slider& (*slider)(FrmCtrl&, int);
    TextBox& (*box)(FrmCtrl&, int);
    Image& (*knob)(FrmCtrl&, int);
    int pos;      // byte of the LimiterBlock
    int16_t unit; // LimiterUnit
    // The slider value set before the setter runs.
    int v;
    uint8_t code;
    const char* text;
    double top;
};

// These accessors let one table of function pointers drive all three knobs: threshold uses
// Slider4/Text9/Image22, release uses Slider5/Text10/Image23, and attack uses
// Slider6/Text11/Image24.
Slider& ThresholdSlider(FrmCtrl& w, int ch) { return w.Slider4[ch]; }
Slider& ReleaseSlider(FrmCtrl& w, int ch) { return w.Slider5[ch]; }
Slider& AttackSlider(FrmCtrl& w, int ch) { return w.Slider6[ch]; }
TextBox& ThresholdBox(FrmCtrl& w, int ch) { return w.Text9[ch]; }
TextBox& ReleaseBox(FrmCtrl& w, int ch) { return w.Text10[ch]; }
TextBox& AttackBox(FrmCtrl& w, int ch) { return w.Text11[ch]; }
Image& ThresholdKnob(FrmCtrl& w, int ch) { return w.Image22[ch]; }
Image& ReleaseKnob(FrmCtrl& w, int ch) { return w.Image23[ch]; }
Image& AttackKnob(FrmCtrl& w, int ch) { return w.Image24[ch]; }

// Each macro fills the first six KnobCase fields and ends with the byte position; each row then
// adds the unit, v, code, text and top.
#define THRESHOLD "threshold", SendLimiterThreshold, ThresholdSlider, ThresholdBox, ThresholdKnob, 1
#define RELEASE "release", SendLimiterRelease, ReleaseSlider, ReleaseBox, ReleaseKnob, 2
#define ATTACK "attack", SendLimiterAttack, AttackSlider, AttackBox, AttackKnob, 3

TEST_F(LimiterLinkTest, EachKnobWritesItsTextAndByteAndSendsTheWholeLimiter)
{
    // In dBu (unit 0) each threshold code step reads as 0.2 dB from -24, so code 80 gives "-8" and
    // code 199 gives "15.8". Attack text is code + 1, so 66 gives "67".
    const KnobCase cases[] = {
        {THRESHOLD, 0, 0, 200, "16", KnobTop},
        {THRESHOLD, 1, 0, 200, "4.887", KnobTop},
        {THRESHOLD, 0, 200, 0, "-24", KnobBottom},
        {THRESHOLD, 1, 200, 0, "0.048", KnobBottom},
        {THRESHOLD, 0, 120, 80, "-8", 1590},
        {THRESHOLD, 0, 1, 199, "15.8", 519},
        {RELEASE, 0, 0, 225, "5", KnobTop},
        {RELEASE, 1, 1, 224, "4.5", 518},
        {RELEASE, 0, 225, 0, "0.02", KnobBottom},
        {ATTACK, 0, 0, 99, "100", KnobTop},
        {ATTACK, 1, 99, 0, "1", KnobBottom},
        {ATTACK, 0, 33, 66, "67", 1110},
    };
    int16_t ch = 2;
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " v " + std::to_string(c.v) + " unit " + std::to_string(c.unit));
        // The channel steps through 3 to 7 and then wraps to 2. This stays within the six output
        // indices 2..7, and each row lands on a different channel from the row before.
        ch = ch == 7 ? 2 : static_cast<int16_t>(ch + 1);
        SetLimiter(ch, {0, 100, 100, 50});
        // Unit 1 writes the threshold box in volts and unit 0 in dBu, as the rows' texts show.
        DeviceRecords[0].LimiterUnit = c.unit;
        ParkKnobs(ch);
        c.slider(*panel, ch).SetValue(c.v);
        // The log is cleared after the slider is set, so the only request counted is the one the
        // setter sends.
        linked.unit.ClearLog();
        c.setter(ch);

        std::array<uint8_t, 4> expected = {0, 100, 100, 50};
        expected[c.pos] = c.code;
        EXPECT_EQ(ImageLimiter(ch), expected);
        EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{LimiterFrame(ch, expected)});
        EXPECT_EQ(c.box(*panel, ch).Text(), c.text);
        EXPECT_DOUBLE_EQ(c.knob(*panel, ch).Top(), c.top);
        // Position 1 is the threshold byte, the only one whose setter redraws LabelStrLim.
        const bool threshold = c.pos == 1;
        EXPECT_EQ(panel->LabelStrLim[ch].Caption() != "old", threshold) << "only the threshold redraws the display";
        for (Image* other : {&panel->Image22[ch], &panel->Image23[ch], &panel->Image24[ch]}) {
            if (other != &c.knob(*panel, ch)) {
                EXPECT_EQ(other->Top(), Unmoved);
            }
        }
        ExpectUnitHoldsTheImage();
    }
}

TEST_F(LimiterLinkTest, TheRequestCarriesBypassAttackReleaseThreshold)
{
    // Out2 with bypass 0, threshold 200, release 224, attack 0: the release knob re-sends all four.
    SetLimiter(3, {0, 200, 0, 0});
    // Release slider 1 gives code 225 - 1 = 224. The frame then carries bypass 0, attack 0,
    // release 224, threshold 200.
    panel->Slider5[3].SetValue(1);
    SendLimiterRelease(3);
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetLimiter, {3, 0, 0, 0, 0, 0, 224, 200})});

    // Four different values show each byte's place on the wire.
    linked.unit.ClearLog();
    SetLimiter(6, {1, 150, 100, 0});
    // Attack code is 99 minus the slider value, so this writes 42.
    panel->Slider6[6].SetValue(99 - 42);
    SendLimiterAttack(6);
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetLimiter, {6, 0, 0, 0, 1, 42, 100, 150})});
    EXPECT_EQ(ImageLimiter(6), (std::array<uint8_t, 4>{1, 150, 100, 42}));
    ExpectUnitHoldsTheImage();
}

TEST_F(LimiterLinkTest, BypassTicksAndGreyBypassAndTheDisplayFollowsOnSuccess)
{
    struct Case {
        int16_t box;
        uint8_t bypass;
        bool captionEmpty;
    };
    // Box value 2 bypasses just as 1 does. The bypass byte starts at the opposite value so that
    // each write is visible.
    for (const Case c : {Case{1, 1, true}, Case{2, 1, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.box);
        SetLimiter(5, {static_cast<uint8_t>(1 - c.bypass), 120, 30, 9});
        WithFlag(UpdatingControls, [&] { panel->Check9[5].SetValue(c.box); });
        // Slider 80 gives code 200 - 80 = 120, which reads 0 dBu. The display shows this only
        // while the limiter is not bypassed.
        panel->Slider4[5].SetValue(80);
        ParkKnobs(5);
        linked.unit.ClearLog();
        SendLimiterBypass(5);
        EXPECT_EQ(ImageLimiter(5), (std::array<uint8_t, 4>{c.bypass, 120, 30, 9}));
        EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetLimiter, {5, 0, 0, 0, c.bypass, 9, 30, 120})});
        EXPECT_EQ(panel->LabelStrLim[5].Caption(), c.captionEmpty ? "" : "Thr = 0 dBu  = 0.774 V");
        // Bypass does not move the threshold knob.
        EXPECT_EQ(panel->Image22[5].Top(), Unmoved);
        ExpectUnitHoldsTheImage();
    }
}

TEST_F(LimiterLinkTest, AFailedRequestKeepsTextAndByteButNotTheKnobOrDisplay)
{
    SetLimiter(2, {0, 100, 100, 50});
    ParkKnobs(2);
    WithFlag(UpdatingControls, [&] { panel->Check9[2].SetValue(1); });
    // From here the unit stops answering, so the threshold request below fails.
    linked.GoSilent();

    // Slider 0 gives code 200, shown as "16" dBu. After the failure the text and byte keep that
    // value, while the knob and the display stay as parked.
    panel->Slider4[2].SetValue(0);
    SendLimiterThreshold(2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Problema de comunicacion");
    EXPECT_EQ(panel->Text9[2].Text(), "16");
    EXPECT_EQ(ImageLimiter(2), (std::array<uint8_t, 4>{0, 200, 100, 50}));
    EXPECT_EQ(panel->Image22[2].Top(), Unmoved);
    EXPECT_EQ(panel->LabelStrLim[2].Caption(), "old");

    // Offline from here on: the next setters send nothing, see success and finish.
    panel->Slider5[2].SetValue(225);
    SendLimiterRelease(2);
    EXPECT_EQ(panel->Text10[2].Text(), "0.02");
    EXPECT_EQ(panel->Image23[2].Top(), KnobBottom);
    SendLimiterBypass(2);
    // Release slider 225 gives code 0, and bypass comes from the box set to 1 above.
    EXPECT_EQ(ImageLimiter(2), (std::array<uint8_t, 4>{1, 200, 0, 50}));
    EXPECT_EQ(panel->LabelStrLim[2].Caption(), "");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(LimiterLinkTest, SuspendedSendingMovesTheKnobs)
{
    // While SuspendSend is set, the setters still write the texts, move the knobs and redraw the
    // display, but log no request. Slider 100 gives 510 + 900 = 1410 and code 100, which reads -4
    // dBu.
    SuspendSend = True;
    ParkKnobs(7);
    panel->Slider4[7].SetValue(100);
    SendLimiterThreshold(7);
    panel->Slider6[7].SetValue(0);
    SendLimiterAttack(7);
    SuspendSend = False;
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_DOUBLE_EQ(panel->Image22[7].Top(), 1410);
    EXPECT_DOUBLE_EQ(panel->Image24[7].Top(), KnobTop);
    EXPECT_EQ(panel->Text9[7].Text(), "-4");
    EXPECT_EQ(panel->Text11[7].Text(), "100");
    EXPECT_EQ(panel->LabelStrLim[7].Caption(), "Thr = -4 dBu  = 0.488 V");
}

TEST_F(LimiterLinkTest, TheDisplayUnitRewritesTheSixBoxesAndTellsTheUnit)
{
    // Entries 0 and 1 are not outputs and stay unused. The sliders give codes 200, 0, 80, 120, 199
    // and 1, which read 16, -24, -8, 0, 15.8 and -23.8 dBu.
    const std::array<int, 8> sliders = {0, 0, 0, 200, 120, 80, 1, 199};
    const std::array<const char*, 8> volts = {"", "", "4.887", "0.048", "0.308", "0.774", "4.776", "0.050"};
    const std::array<const char*, 8> dbu = {"", "", "16", "-24", "-8", "0", "15.8", "-23.8"};
    for (int ch = 2; ch < 8; ++ch) {
        panel->Slider4[ch].SetValue(sliders[ch]);
        panel->Image22[ch].SetTop(Unmoved);
    }
    const DeviceImage before = DeviceImages[0];

    SetLimiterUnit(1);
    EXPECT_EQ(DeviceRecords[0].LimiterUnit, 1);
    EXPECT_EQ(DeviceImages[0].SysBlock[SysLimiterUnit], 1);
    // The unit is told with one byte write whose last byte is the new unit value.
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdWriteByte, {0, 56, 0, 0, 1})});
    for (int ch = 2; ch < 8; ++ch) {
        EXPECT_EQ(panel->Text9[ch].Text(), volts[ch]) << ch;
        EXPECT_EQ(panel->LabelThr[ch].Caption(), "Threshold [ V ]") << ch;
        // Changing the unit rewrites only texts and captions. No knob moves and no limiter byte
        // changes.
        EXPECT_EQ(panel->Image22[ch].Top(), Unmoved) << ch;
    }
    EXPECT_TRUE(SameBytes(DeviceImages[0].ParamBlock, before.ParamBlock)) << "no limiter byte changes";
    ExpectUnitHoldsTheImage();

    linked.unit.ClearLog();
    SetLimiterUnit(0);
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdWriteByte, {0, 56, 0, 0, 0})});
    for (int ch = 2; ch < 8; ++ch) {
        EXPECT_EQ(panel->Text9[ch].Text(), dbu[ch]) << ch;
        EXPECT_EQ(panel->LabelThr[ch].Caption(), "Threshold [dBu]") << ch;
    }
    ExpectUnitHoldsTheImage();

    // A knob set afterwards writes its box in the unit chosen last.
    SetLimiterUnit(1);
    panel->Slider4[4].SetValue(80);
    SendLimiterThreshold(4);
    EXPECT_EQ(panel->Text9[4].Text(), "0.774");
}

TEST_F(LimiterLinkTest, AChannelThatIsNoOutputDoesNothing)
{
    const DeviceImage before = DeviceImages[0];
    // Outputs are indices 2..7, so each of these indices must leave image and unit untouched.
    for (int16_t ch : {-1, 0, 1, 8}) {
        SendLimiterBypass(ch);
        SendLimiterThreshold(ch);
        SendLimiterRelease(ch);
        SendLimiterAttack(ch);
    }
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_TRUE(SameImage(DeviceImages[0], before));
}

} // namespace
