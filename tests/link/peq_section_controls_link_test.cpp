// The parametric sections' controls driven through the facade against the simulated unit: the
// cursor drag that sends nothing before its release, "Byp", the type list, the frequency bar and
// box, the two bandwidth bars, the bandwidth and Q boxes with their double send, and the re-send
// through the frequency bar after an "All Pass II" section was refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flag_bracket.h"
#include "app/graph_geometry.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/peq_cursor.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/peq_setters.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

using Frames = std::vector<DeviceFrame>;

// Out3's channel index. Its sections start at 6 and the partner Out4's at 9, so section S maps to
// 10.
constexpr int16_t S = 7;  // Out3, its second section
constexpr int Out3 = 4;

// The section's request as the unit sees it.
DeviceFrame SectionFrame(uint8_t bypassBits, uint8_t type, int hz, uint8_t step, uint8_t gainCode)
{
    // Parameters, in order: channel, section within the channel, bypass bits, type, frequency high
    // byte, frequency low byte, bandwidth step, gain code. The gain code is 48 minus Slider2's
    // value, so 24 means 0 dB.
    return RequestFrame(CmdSetPeqSection, {Out3, 1, bypassBits, type, static_cast<uint8_t>(hz >> 8),
                                           static_cast<uint8_t>(hz & 0xFF), step, gainCode});
}

// Empties the box, types the text and presses Enter (key 13), the key that applies it.
void TypeAndEnter(TextBox& box, const std::string& typed)
{
    box.SetText("");
    box.UserType(typed);
    box.UserKey(13);
}

class PeqSectionControlsTest : public LinkedPanelTest {
protected:
    // The controls are set under UpdatingControls so their handlers do not send. The section is
    // then sent once and those frames drained, so each test sees only its own.
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        w = panel;
        // A peaking section at 1000 Hz, 1 octave, 0 dB, its cursor shown.
        WithFlag(UpdatingControls, [&] {
            w->Combo4[S].SetListIndex(0);
            w->Text4[S].SetText("1000");
            w->HScroll3[S].SetValue(7);
            w->Slider2[S].SetValue(24);
            w->Check3[Out3].SetValue(1);
        });
        SendPeqSection(S);
        w->Label5[S].SetVisible(true);
        TakeRequests();
    }

    // Drags the cursor so that its Left and Top would become left and top, before the bounds.
    void DragCursorTo(float left, float top)
    {
        Label& cursor = w->Label5[S];
        // The mouse offsets are relative to the cursor's current position plus the graph margin.
        // The move is made with button 1 held.
        const auto x = static_cast<float>(left - cursor.Left() + GraphMarginTwips);
        const auto y = static_cast<float>(top - cursor.Top() + GraphMarginTwips);
        ASSERT_TRUE(cursor.UserMouseMove(1, 0, x, y));
    }


    FrmCtrl* w = nullptr;
};

TEST_F(PeqSectionControlsTest, CursorDragSendsNothingUntilItsReleaseThenTheSectionOnce)
{
    Label& cursor = w->Label5[S];
    cursor.UserMouseDown(1, 0, 60, 60);
    // 200.5 Hz at Left 2828.13 (the box shows whole hertz); 3.35 dB at Top 1341.9: the box keeps one decimal, never rounding up.
    DragCursorTo(2828.13F, 1341.9F);
    // The box truncates to one decimal, so a gain between 3.3 and 3.4 shows 3.3.
    EXPECT_EQ(w->Text16[S].Text(), "3.3");
    EXPECT_EQ(w->Text4[S].Text(), "200");
    EXPECT_EQ(w->Slider2[S].Value(), 17);
    EXPECT_DOUBLE_EQ(DeviceRecords[0].PeqGainDb[S], 3.3);
    EXPECT_DOUBLE_EQ(DeviceRecords[0].PeqFreqHz[S], 200);
    EXPECT_NEAR(cursor.Top(), 1447.5 - 3.45 * 48 + 60, 0.01);
    // A drag updates the boxes, the slider and the record, but sends nothing.
    EXPECT_TRUE(TakeRequests().empty());

    cursor.UserMouseUp(1, 0, 0, 0);
    // The release sends once. Slider 17 gives gain code 48 - 17 = 31, and the box then shows that
    // step's 3.5 dB.
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 0, 200, 7, 31)});
    EXPECT_EQ(w->Text16[S].Text(), "3.5");
    // Both drag flags clear on release, so the next bare press and release send nothing.
    EXPECT_EQ(CursorArmed[S], False);
    EXPECT_EQ(CursorMoved[S], False);

    // A press and a release alone send nothing.
    cursor.UserMouseDown(1, 0, 60, 60);
    cursor.UserMouseUp(1, 0, 60, 60);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PeqSectionControlsTest, CursorIsHeldInsideTheGraphAndItsGainToTwelveDecibels)
{
    struct Case {
        float left, top;
        double heldLeft, heldTop;
        const char* gain;
        const char* hz;
        int32_t step;
    };
    // Drags far outside the graph: each is held at an edge, gain stops at +12 or -12, and
    // frequency stops at 20 or 20000 Hz.
    const Case cases[] = {
        {-500, -500, -60, 1447.5 - 12.1 * 48 + 60, "12", "20", 0},
        {9000, 4000, 8595, 1447.5 + 11.9 * 48 + 60, "-12", "20000", 48},
    };
    Label& cursor = w->Label5[S];
    for (const Case& c : cases) {
        cursor.UserMouseDown(1, 0, 60, 60);
        DragCursorTo(c.left, c.top);
        EXPECT_DOUBLE_EQ(cursor.Left(), c.heldLeft) << c.gain;
        EXPECT_NEAR(cursor.Top(), c.heldTop, 0.01) << c.gain;
        EXPECT_EQ(w->Text16[S].Text(), c.gain);
        EXPECT_EQ(w->Text4[S].Text(), c.hz);
        EXPECT_EQ(w->Slider2[S].Value(), c.step);
        cursor.UserMouseUp(1, 0, 0, 0);
    }
    const Frames sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    // Slider step 0 sends gain code 48, and step 48 sends 0.
    EXPECT_EQ(sent[0], SectionFrame(0, 0, 20, 7, 48));
    EXPECT_EQ(sent[1], SectionFrame(0, 0, 20000, 7, 0));
}

TEST_F(PeqSectionControlsTest, CursorOfABypassedEqualiserIgnoresThePress)
{
    // Out3's equaliser is bypassed and Out4's is not, so only the bypass of the section's own
    // channel stops the drag.
    EqBypassed[ChannelUnitIndex(Out3, 0)] = 1;
    EqBypassed[ChannelUnitIndex(Out3 + 1, 0)] = 0;
    w->Label5[S].UserMouseDown(1, 0, 60, 60);
    DragCursorTo(2828.13F, 1000);
    w->Label5[S].UserMouseUp(1, 0, 0, 0);
    EXPECT_EQ(w->Text4[S].Text(), "1000");
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PeqSectionControlsTest, FrequencyBoxTakesDigitsOnlyAndClampsOnEnter)
{
    // Both entries are clamped on Enter and each sends a frame with the clamped frequency.
    TypeAndEnter(w->Text4[S], "25000");
    EXPECT_EQ(w->Text4[S].Text(), "20000");
    TypeAndEnter(w->Text4[S], "5");
    EXPECT_EQ(w->Text4[S].Text(), "20");
    EXPECT_EQ(TakeRequests(), (Frames{SectionFrame(0, 0, 20000, 7, 24), SectionFrame(0, 0, 20, 7, 24)}));

    for (char key : {'.', '-'}) {
        w->Text4[S].SetText("12");
        w->Text4[S].UserKey(key);
        // A refused key becomes "?", and each refusal shows a warning, so two keys give two
        // messages.
        EXPECT_EQ(w->Text4[S].Text(), "?12");
    }
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, "  Valor incorrecto");
    EXPECT_EQ(services.messages[1].title, "Advertencia");
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PeqSectionControlsTest, BandwidthBoxReadsFourCharactersOrTheWholeCommaTextAndSendsTwiceOnANewStep)
{
    struct Case {
        int32_t comma;
        const char* typed;
        int32_t step;
        const char* shown;
    };
    // With a point, only the first four characters count: "12.57" is read as 12.5, step 122. With
    // a comma the whole text counts and rounds to 12,6, step 123. The box and the bar each send on
    // a new step, so the same frame arrives twice.
    const Case cases[] = {{0, "12.57", 122, "12.5"}, {1, "12,57", 123, "12,6"}};
    for (const Case& c : cases) {
        DecimalComma = c.comma;
        TypeAndEnter(w->Text5[S], c.typed);
        EXPECT_EQ(w->HScroll3[S].Value(), c.step) << c.typed;
        EXPECT_EQ(w->HScroll4[S].Value(), c.step) << c.typed;
        EXPECT_EQ(w->Text5[S].Text(), c.shown) << c.typed;
        const DeviceFrame frame = SectionFrame(0, 0, 1000, static_cast<uint8_t>(c.step), 24);
        EXPECT_EQ(TakeRequests(), (Frames{frame, frame})) << c.typed;
    }
    // The same step again: the bar does not change, the box sends once.
    DecimalComma = 0;
    TypeAndEnter(w->Text5[S], "12.6");
    EXPECT_EQ(TakeRequests().size(), 1u);

    // A refused key becomes a blank.
    w->Text5[S].SetText("1");
    w->Text5[S].UserKey('q');
    // Only this refusal has shown a message, since the earlier entries in the test were accepted.
    EXPECT_EQ(w->Text5[S].Text(), " 1");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(PeqSectionControlsTest, QBoxTakesTheNearestTabulatedQAndItsStep)
{
    TypeAndEnter(w->Text50[S], "2.87");  // nearest: 2.8709 at 0.5 octaves, step 2
    EXPECT_EQ(w->HScroll3[S].Value(), 2);
    EXPECT_EQ(w->HScroll4[S].Value(), 2);
    // The box is rewritten with the tabulated Q and the bandwidth box with its octaves.
    EXPECT_EQ(w->Text50[S].Text(), "2.8709");
    EXPECT_EQ(w->Text5[S].Text(), "0.5");
    const DeviceFrame frame = SectionFrame(0, 0, 1000, 2, 24);
    EXPECT_EQ(TakeRequests(), (Frames{frame, frame}));
}

TEST_F(PeqSectionControlsTest, BarsFollowEachOtherQuietlyAndKeepStillUnderTheirGuards)
{
    // Each bandwidth bar moves the other without a second send. The frequency bar also rewrites
    // the frequency box.
    w->HScroll4[S].UserChange(20);
    EXPECT_EQ(w->HScroll3[S].Value(), 20);
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 0, 1000, 20, 24)});
    w->HScroll3[S].UserChange(21);
    EXPECT_EQ(w->HScroll4[S].Value(), 21);
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 0, 1000, 21, 24)});
    w->HScroll2[S].UserChange(500);
    EXPECT_EQ(w->Text4[S].Text(), "500");
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 0, 500, 21, 24)});

    // Under ScrollSync no bar sends.
    WithFlag(ScrollSync, [&] {
        w->HScroll2[S].UserChange(600);
        w->HScroll3[S].UserChange(30);
        w->HScroll4[S].UserChange(40);
    });
    EXPECT_TRUE(TakeRequests().empty());
    WithFlag(UpdatingControls, [&] {
        w->HScroll3[S].UserChange(31);
        w->HScroll2[S].UserChange(700);
    });
    // Under UpdatingControls the two changes give a single frame, and it carries both 700 Hz and
    // step 31.
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 0, 700, 31, 24)});
}

TEST_F(PeqSectionControlsTest, TypeAndBypassApplyTheSection)
{
    // A selection made under UpdatingControls sends nothing.
    WithFlag(UpdatingControls, [&] { w->Combo4[S].UserSelect(4); });
    EXPECT_TRUE(TakeRequests().empty());
    w->Combo4[S].UserSelect(3);
    EXPECT_EQ(PeqTypes[ChannelUnitIndex(S, 0)], 3);
    w->Command6[S].UserClick();
    // The type change sends first. "Byp" then sends bit 2, the bit of the channel's second
    // section.
    EXPECT_EQ(TakeRequests(), (Frames{SectionFrame(0, 3, 1000, 7, 24), SectionFrame(2, 3, 1000, 7, 24)}));
}

TEST_F(PeqSectionControlsTest, RefusedAllPassSectionIsSentAgainAsTheImageHoldsIt)
{
    // The type chosen here is the one refused below.
    w->Combo4[S].UserSelect(8);
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 8, 1000, 7, 24)});
    TypeAndEnter(w->Text4[S], "13000");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "EQ Filter");
    // The refused frequency is dropped. The box shows the image's 1000 Hz again, and that section
    // is re-sent unchanged.
    EXPECT_EQ(w->Text4[S].Text(), "1000");
    EXPECT_EQ(TakeRequests(), Frames{SectionFrame(0, 8, 1000, 7, 24)});
}

TEST_F(PeqSectionControlsTest, LinkedPairCarriesTheSectionAndTheOutputsBypassFlagsOver)
{
    OutputLinked[1] = 1;  // Out3 & Out4
    DeviceRecords[0].PeqBypass[6] = 1.0;  // Out3's first section bypassed
    w->Command6[S].UserClick();          // and now its second
    const Frames sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], SectionFrame(3, 0, 1000, 7, 24));
    // The partner frame goes to Out4 (channel 5), section 1.
    EXPECT_EQ(sent[1][4], Out3 + 1);
    EXPECT_EQ(sent[1][5], 1);
    EXPECT_EQ(sent[1][6], 3);  // the partner carries both bypass bits
    // The partner's record takes both bypass flags, for sections 9 and 10, while its third section
    // stays clear.
    EXPECT_EQ(DeviceRecords[0].PeqBypass[9], 1.0);
    EXPECT_EQ(DeviceRecords[0].PeqBypass[10], 1.0);
    EXPECT_EQ(DeviceRecords[0].PeqBypass[11], 0.0);
    EXPECT_EQ(w->Command6[10].BackColor(), RGB(255, 0, 0));
    EXPECT_NE(w->Command6[9].BackColor(), RGB(255, 0, 0));  // only the partner section is repainted
    EXPECT_EQ(w->Text4[10].Text(), "1000");
}

} // namespace
