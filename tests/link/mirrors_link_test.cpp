// The mirrors against the simulated unit: the partner's control takes the edited control's value,
// the partner's setter sends for the partner, and a link flag other than exactly 1 (or the "all
// limiters" link alone) carries nothing over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/flag_bracket.h"
#include "app/state.h"
#include "link/commands.h"
#include "outputs/qt/mirrors.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

using Frames = std::vector<DeviceFrame>;

// Gives each case the panel under the short name w.
class MirrorsTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        w = panel;
    }

    // Writes the one input link flag and the four output link flags. The cases set each to 0, 1 or
    // 2, and only a 1 on the pair in question lets a mirror copy.
    void Link(uint8_t inputs, std::array<uint8_t, 4> outputs)
    {
        InputLinked[0] = inputs;
        for (int k = 0; k < 4; ++k)
            OutputLinked[k] = outputs[k];
    }

    FrmCtrl* w = nullptr;
};

// One mirror under test, with what must follow from it.
struct MirrorCase {
    const char* name;
    uint8_t inputs;
    std::array<uint8_t, 4> outputs;
    std::function<void(FrmCtrl&)> edit;      // the edited control, set as its handler finds it
    // The mirror call itself, given the edited control's index.
    std::function<void()> mirror;
    uint8_t command;                         // 0: nothing may be sent
    // The frame byte at index 4 that names the partner.
    uint8_t p1;
    std::function<bool(FrmCtrl&)> copied;    // the partner's control holds the value
};

// Graphic-EQ band b pairs with band b + 28 or b - 28, so 27 mirrors to 55 and 28 to 0. Output
// channels sit at indices 2 and up, so Out1 is 2 and Out2 is 3.
const MirrorCase Cases[] = {
    {"band 27 to band 55", 1, {0, 0, 0, 0}, [](FrmCtrl& w) { w.Slider3[27].SetValue(5); },
     [] { MirrorGraphicEqBand(27); }, CmdSetGeqBand, 1, [](FrmCtrl& w) { return w.Slider3[55].Value() == 5; }},
    {"band 28 to band 0", 1, {0, 0, 0, 0}, [](FrmCtrl& w) { w.Slider3[28].SetValue(40); },
     [] { MirrorGraphicEqBand(28); }, CmdSetGeqBand, 0, [](FrmCtrl& w) { return w.Slider3[0].Value() == 40; }},
    {"inputs linked by 2 only", 2, {0, 0, 0, 0}, [](FrmCtrl& w) { w.Slider3[3].SetValue(5); },
     [] { MirrorGraphicEqBand(3); }, 0, 0, [](FrmCtrl& w) { return w.Slider3[31].Value() != 5; }},
    {"Out2 level to Out1", 0, {1, 0, 0, 0}, [](FrmCtrl& w) { w.Slider1[3].SetValue(10); },
     [] { MirrorChannelLevel(3); }, CmdSetGain, 2, [](FrmCtrl& w) { return w.Slider1[2].Value() == 10; }},
    {"Out3 level, Out3&4 not linked", 0, {1, 0, 0, 0}, [](FrmCtrl& w) { w.Slider1[4].SetValue(10); },
     [] { MirrorChannelLevel(4); }, 0, 0, [](FrmCtrl& w) { return w.Slider1[5].Value() != 10; }},
    {"Out6 limiter to Out5", 0, {0, 0, 1, 0}, [](FrmCtrl& w) { w.Slider4[7].SetValue(33); },
     [] { MirrorLimiterThreshold(7); }, CmdSetLimiter, 6, [](FrmCtrl& w) { return w.Slider4[6].Value() == 33; }},
    {"limiter with all limiters linked only", 0, {0, 0, 0, 1}, [](FrmCtrl& w) { w.Slider5[7].SetValue(33); },
     [] { MirrorLimiterRelease(7); }, 0, 0, [](FrmCtrl& w) { return w.Slider5[6].Value() != 33; }},
    {"Out1 attack to Out2", 0, {1, 0, 0, 0}, [](FrmCtrl& w) { w.Slider6[2].SetValue(9); },
     [] { MirrorLimiterAttack(2); }, CmdSetLimiter, 3, [](FrmCtrl& w) { return w.Slider6[3].Value() == 9; }},
    {"filter 1 to filter 3", 0, {1, 0, 0, 0},
     [](FrmCtrl& w) {
         // The text is set plainly, while the list is set under UpdatingControls so its click
         // handler does not send on its own.
         w.Text8[1].SetText("2500");
         WithFlag(UpdatingControls, [&] { w.Combo2[1].SetListIndex(4); });
     },
     [] { MirrorCrossoverFilter(1); }, CmdSetCrossover, 3,
     [](FrmCtrl& w) { return w.Text8[3].Text() == "2500" && w.Combo2[3].ListIndex() == 4; }},
    {"filter 6 to filter 4", 0, {0, 1, 0, 0}, [](FrmCtrl& w) { w.Text8[6].SetText("300"); },
     [] { MirrorCrossoverFilter(6); }, CmdSetCrossover, 4, [](FrmCtrl& w) { return w.Text8[4].Text() == "300"; }},
    {"In B meter to In A", 1, {0, 0, 0, 0}, [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Combo1[1].SetListIndex(1); }); },
     [] { MirrorMeterMode(1); }, CmdSetMeterModeMask, 0, [](FrmCtrl& w) { return w.Combo1[0].ListIndex() == 1; }},
    {"In A gate to In B", 1, {0, 0, 0, 0},
     [](FrmCtrl& w) {
         // All three gate sliders change, and the check requires the partner to take all three.
         w.Slider9[0].SetValue(2);
         w.Slider10[0].SetValue(3);
         w.Slider11[0].SetValue(4);
     },
     [] { MirrorNoiseGate(0); }, CmdSetNoiseGate, 1,
     [](FrmCtrl& w) { return w.Slider9[1].Value() == 2 && w.Slider10[1].Value() == 3 && w.Slider11[1].Value() == 4; }},
    {"In B sub-harmonic mix to In A", 1, {0, 0, 0, 0}, [](FrmCtrl& w) { w.Slider7[1].SetValue(30); },
     [] { MirrorSubHarmonic(1); }, CmdSetSubHarmonic, 0, [](FrmCtrl& w) { return w.Slider7[0].Value() == 30; }},
    {"In A knee to In B", 1, {0, 0, 0, 0}, [](FrmCtrl& w) { w.Slider402[0].SetValue(12); },
     [] { MirrorCompressorKnee(0); }, CmdSetCompressor, 1, [](FrmCtrl& w) { return w.Slider402[1].Value() == 12; }},
    {"In A gain, inputs not linked", 0, {1, 1, 1, 1}, [](FrmCtrl& w) { w.Slider405[0].SetValue(12); },
     [] { MirrorCompressorGain(0); }, 0, 0, [](FrmCtrl& w) { return w.Slider405[1].Value() != 12; }},
    {"Out1 delay to Out2", 0, {1, 0, 0, 0},
     [](FrmCtrl& w) {
         // Both up-downs are set quietly, so the edit sends nothing before the mirror runs.
         WithFlag(UpdatingControls, [&] {
             w.UpDown1[2].SetValue(5);
             w.UpDown2[2].SetValue(7);
         });
     },
     [] { MirrorDelay(2); }, CmdSetDelay, 3,
     [](FrmCtrl& w) { return w.UpDown1[3].Value() == 5 && w.UpDown2[3].Value() == 7; }},
    {"delay of no channel", 1, {1, 1, 1, 1}, [](FrmCtrl&) {}, [] { MirrorDelay(8); }, 0, 0,
     [](FrmCtrl&) { return true; }},
};

TEST_F(MirrorsTest, PartnerTakesTheValueAndItsSetterSendsOnlyWhileLinked)
{
    // Link flags are rewritten at the start of each case, but control values carry over from case
    // to case.
    for (const MirrorCase& c : Cases) {
        Link(c.inputs, c.outputs);
        c.edit(*w);
        // Drains whatever the edit's handlers sent, so only the mirror's frames are counted.
        TakeRequests();
        c.mirror();
        // The mirror sets UpdatingControls while copying and must leave it cleared.
        EXPECT_EQ(UpdatingControls, False) << c.name;
        EXPECT_TRUE(c.copied(*w)) << c.name;
        const Frames sent = TakeRequests();
        if (c.command == 0) {
            EXPECT_TRUE(sent.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.name;
        // In a sent frame, byte 3 is the command and byte 4 is its first parameter.
        EXPECT_EQ(sent[0][3], c.command) << c.name;
        EXPECT_EQ(sent[0][4], c.p1) << c.name;
    }
}

TEST_F(MirrorsTest, PartnerControlsChangeQuietly)
{
    // The partner's list fires its click inside the copy; its handler must find the flag set.
    Link(1, {0, 0, 0, 0});
    int16_t flagInPartnerClick = 0;
    // Records the flag as the partner's click handler sees it during the copy.
    w->Combo1[0].onClick = [&] { flagInPartnerClick = UpdatingControls; };
    // In B is set to the other index from In A's, so the copy really changes In A's list and fires
    // its click.
    WithFlag(UpdatingControls, [&] { w->Combo1[1].SetListIndex(w->Combo1[0].ListIndex() == 0 ? 1 : 0); });
    MirrorMeterMode(1);
    EXPECT_EQ(flagInPartnerClick, True);
}

} // namespace
