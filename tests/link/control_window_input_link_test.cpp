// The wheel, the focus and Enter in the control window, given as real input against the
// simulated unit: with a gain knob focused, the wheel over the slope list and the parametric bars
// changes and sends nothing; a clicked bandwidth bar takes the focus and the arrows from the knob;
// Enter on a focused "Byp" bypasses its section as a click does.
#include <gtest/gtest.h>

#include <vector>

#include "app/flag_bracket.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/qt/peq_setters.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/real_input.h"
#include "ui/color.h"

namespace {

using Frames = std::vector<DeviceFrame>;

constexpr int16_t S = 7;   // Out3, its second section
constexpr int16_t F = 4;   // Out3's high pass
constexpr int Out3 = 4;

DeviceFrame SectionFrame(uint8_t bypassBits, int hz, uint8_t step, uint8_t gainCode)
{
    return RequestFrame(CmdSetPeqSection, {Out3, 1, bypassBits, 0, static_cast<uint8_t>(hz >> 8),
                                           static_cast<uint8_t>(hz & 0xFF), step, gainCode});
}

class ControlWindowInputTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        // A peaking section at 1000 Hz, 1 octave, -11.5 dB; a 12 dB high pass.
        WithFlag(UpdatingControls, [&] {
            panel->Combo4[S].SetListIndex(0);
            panel->Text4[S].SetText("1000");
            panel->HScroll3[S].SetValue(7);
            panel->Slider2[S].SetValue(47);
            panel->Combo2[F].SetListIndex(2);
        });
        SendPeqSection(S);
        ShowActive(*panel);
        // Out3's page in front: a person reaches only the controls they see.
        EXPECT_TRUE(panel->Label8[Out3].UserClick());
        TakeRequests();
    }

    bool KnobShowsFocus() const
    {
        return panel->Image25[S].Picture() == panel->Image28[0].Picture();
    }
};

TEST_F(ControlWindowInputTest, TheWheelOverListsAndBarsWithoutTheFocusChangesAndSendsNothing)
{
    Click(panel->Image25[S].Widget());
    ASSERT_TRUE(panel->Slider2[S].HasFocus());
    TakeRequests();
    for (const int delta : {120, -120}) {
        for (Control* passed : std::initializer_list<Control*>{&panel->Combo2[F], &panel->HScroll1[F], &panel->Combo4[S],
                                                               &panel->HScroll2[S], &panel->HScroll3[S]})
            TurnWheel(passed->Widget(), delta);
    }
    EXPECT_EQ(panel->Combo2[F].ListIndex(), 2);
    EXPECT_EQ(panel->HScroll2[S].Value(), 1000);
    EXPECT_EQ(panel->Text4[S].Text(), "1000");
    EXPECT_EQ(panel->HScroll3[S].Value(), 7);
    EXPECT_EQ(panel->Slider2[S].Value(), 47);
    EXPECT_TRUE(panel->Slider2[S].HasFocus());
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(ControlWindowInputTest, AClickedBandwidthBarTakesTheFocusAndTheArrowsFromTheGainKnob)
{
    Click(panel->Image25[S].Widget());
    ASSERT_TRUE(KnobShowsFocus());
    TakeRequests();

    Click(panel->HScroll3[S].Widget());
    EXPECT_TRUE(panel->HScroll3[S].HasFocus());
    EXPECT_FALSE(KnobShowsFocus()) << "the knob kept its focus picture";
    const int32_t clicked = panel->HScroll3[S].Value();
    TakeRequests();

    Press(panel->focusWidget(), Qt::Key_Left);
    Press(panel->focusWidget(), Qt::Key_Left);
    EXPECT_EQ(panel->HScroll3[S].Value(), clicked - 2);
    EXPECT_EQ(panel->HScroll4[S].Value(), clicked - 2);
    EXPECT_EQ(panel->Slider2[S].Value(), 47) << "the knob moved";
    EXPECT_EQ(TakeRequests(), (Frames{SectionFrame(0, 1000, static_cast<uint8_t>(clicked - 1), 1),
                                      SectionFrame(0, 1000, static_cast<uint8_t>(clicked - 2), 1)}));
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(ControlWindowInputTest, EnterOnTheFocusedBypassButtonBypassesItsSection)
{
    panel->Command6[S].SetFocus();
    Press(panel->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(2, 1000, 7, 1)});
    EXPECT_EQ(panel->Command6[S].BackColor(), RGB(255, 0, 0));
    Press(panel->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 1000, 7, 1)});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

}  // namespace
