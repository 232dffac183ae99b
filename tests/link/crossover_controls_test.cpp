// The crossover controls of the output strips, used as a person does, against a simulated unit:
// the frequency box with its key filter, clamp and 10 Hz ramp, the frequency bar and the slope list.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/qt/plotting.h"
#include "link/commands.h"
#include "outputs/qt/crossover.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Frames = std::vector<DeviceFrame>;

// Every warning in the refused-keys test must carry exactly this text and this title, the two
// leading spaces included.
constexpr const char* WrongValue = "  Valor incorrecto";
constexpr const char* WrongValueTitle = "Advertencia";

// Builds the expected request. The first byte is f / 2 + 2 and the second is f & 1, so filter 5
// goes out as 4, 1 and filter 11 as 7, 1. The frequency follows high byte first, so 1000 Hz is 3,
// 232, and the slope index comes last.
DeviceFrame CrossoverFrame(int16_t f, int hz, int slope)
{
    return RequestFrame(CmdSetCrossover, {static_cast<uint8_t>(f / 2 + 2), static_cast<uint8_t>(f & 1), 0, 0, 0,
                                          static_cast<uint8_t>(hz >> 8), static_cast<uint8_t>(hz & 0xFF),
                                          static_cast<uint8_t>(slope)});
}

// Builds one frame per listed frequency, in the listed order, each with the same filter and slope:
// the expected run of a ramp.
Frames CrossoverFrames(int16_t f, std::initializer_list<int> hz, int slope)
{
    Frames frames;
    for (int v : hz)
        frames.push_back(CrossoverFrame(f, v, slope));
    return frames;
}

class CrossoverControlsTest : public LinkedPanelTest {
protected:
    // The filter as the unit and the window hold it, set through its own setter.
    void Stand(int16_t f, int hz, int slope)
    {
        // The list is set with UpdatingControls raised so its own handler sends nothing. The
        // setter below then sends once and the curve is drawn, which gives each case a known
        // starting frequency and slope.
        WithFlag(UpdatingControls, [&] { panel->Combo2[f].SetListIndex(slope); });
        panel->Text8[f].SetText(std::to_string(hz));
        SendCrossoverFilter(f);
        DrawCrossoverCurve(f);
        // The setup's frames and any warnings are dropped so that a case sees only what its own
        // typing causes.
        TakeRequests();
        services.messages.clear();
    }
    int StoredHz(int16_t f) { return Record().XoverFreqHz[f]; }
    // The box is emptied first so the typed text is the whole entry. Key 13 is Enter, which
    // commits it. An ASSERT inside this helper ends only the helper, so the calling test goes on
    // after a failed key.
    void Type(int16_t f, const std::string& typed)
    {
        panel->Text8[f].SetText("");
        ASSERT_TRUE(panel->Text8[f].UserType(typed));
        ASSERT_TRUE(panel->Text8[f].UserKey(13));
    }
};

TEST_F(CrossoverControlsTest, ATypedLowFrequencyIsApproachedInTenHertzSteps)
{
    struct Case {
        int16_t f;
        int oldHz;
        int slope;
        const char* typed;
        Frames frames;
        const char* shown;
    };
    // In these cases, going from 1000 to 80 at slope 6 first sends 150 and then 10 Hz steps down.
    // The target is sent twice when a step lands on it (80, 80), but once after a partial step
    // (50, then 45). At slopes 0, 1 and 3, or for a target above 150, one frame goes out. Typed
    // values are held to 20..20000, so 0 typed over 30 ramps 30, 20, 20.
    const Case cases[] = {
        {0, 1000, 6, "80", CrossoverFrames(0, {150, 140, 130, 120, 110, 100, 90, 80, 80}, 6), "80"},
        {5, 100, 4, "45", CrossoverFrames(5, {100, 90, 80, 70, 60, 50, 45}, 4), "45"},
        {11, 40, 5, "95", CrossoverFrames(11, {40, 50, 60, 70, 80, 90, 95}, 5), "95"},
        {2, 60, 2, "60", CrossoverFrames(2, {60, 60}, 2), "60"},
        {3, 1000, 0, "80", CrossoverFrames(3, {80}, 0), "80"},
        {3, 100, 1, "45", CrossoverFrames(3, {45}, 1), "45"},
        {6, 40, 3, "95", CrossoverFrames(6, {95}, 3), "95"},
        {7, 1000, 6, "151", CrossoverFrames(7, {151}, 6), "151"},
        {8, 100, 8, "151", CrossoverFrames(8, {151}, 8), "151"},
        {9, 1000, 1, "5", CrossoverFrames(9, {20}, 1), "20"},
        {10, 1000, 7, "25000", CrossoverFrames(10, {20000}, 7), "20000"},
        {1, 30, 7, "0", CrossoverFrames(1, {30, 20, 20}, 7), "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << c.f << ": " << c.oldHz << " -> " << c.typed);
        // Stand resets the filter, so filter 3, used twice, starts each time from its own case.
        Stand(c.f, c.oldHz, c.slope);
        Type(c.f, c.typed);
        EXPECT_EQ(TakeRequests(), c.frames);
        // The box, the bar and the record must all end on the shown value, which differs from the
        // typed one when the input was held to range.
        EXPECT_EQ(panel->Text8[c.f].Text(), c.shown);
        EXPECT_EQ(panel->HScroll1[c.f].Value(), std::stoi(c.shown));
        EXPECT_EQ(Record().XoverFreqHz[c.f], std::stoi(c.shown));
        EXPECT_TRUE(services.messages.empty());
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(CrossoverControlsTest, TheCurveShowsTheTypedFrequency)
{
    // at80 is the curve drawn directly at 80 Hz. Redrawing at 1000 must change it, or the final
    // comparison would pass without any redraw.
    Stand(4, 80, 6);
    const CurvePoints at80 = XoverFilterDb[0][4];
    Stand(4, 1000, 6);
    ASSERT_NE(XoverFilterDb[0][4], at80);
    Type(4, "80");
    // After a ramp through the in-between frequencies, the stored curve must equal the one drawn
    // directly at 80.
    EXPECT_EQ(XoverFilterDb[0][4], at80);
}

TEST_F(CrossoverControlsTest, RefusedKeysAndUnreadableBoxesWarnAndTypeAQuestionMark)
{
    Stand(0, 1000, 6);
    panel->Text8[0].SetText("12");
    // A refused key puts a '?' in front of the text and warns. Enter on a box that cannot be read
    // does the same, so each of the seven refusals below adds one '?'.
    ASSERT_TRUE(panel->Text8[0].UserType("a"));
    EXPECT_EQ(panel->Text8[0].Text(), "?12");
    ASSERT_TRUE(panel->Text8[0].UserKey(13));
    EXPECT_EQ(panel->Text8[0].Text(), "??12");
    panel->Text8[0].SetText("");
    ASSERT_TRUE(panel->Text8[0].UserKey(13));
    EXPECT_EQ(panel->Text8[0].Text(), "?");
    for (const char key : {'.', ',', '-', ' '})
        panel->Text8[0].UserKey(key);
    EXPECT_EQ(panel->Text8[0].Text(), "?????");

    // Seven warnings: one for 'a', one for each of the two Enters and one for each of the four
    // refused keys.
    ASSERT_EQ(services.messages.size(), 7u);
    for (const auto& message : services.messages) {
        EXPECT_EQ(message.text, WrongValue);
        EXPECT_EQ(message.title, WrongValueTitle);
    }
    // Nothing is sent, and the record keeps the 1000 Hz that Stand set.
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(Record().XoverFreqHz[0], 1000);
}

TEST_F(CrossoverControlsTest, TheBarAndTheSlopeListSendOnce)
{
    Stand(3, 1000, 6);
    // Moving the bar writes its value into the box and sends one frame with the slope already set.
    ASSERT_TRUE(panel->HScroll1[3].UserChange(80));
    EXPECT_EQ(panel->Text8[3].Text(), "80");
    EXPECT_EQ(TakeRequests(), CrossoverFrames(3, {80}, 6));

    ASSERT_TRUE(panel->Combo2[3].UserSelect(2));
    EXPECT_EQ(TakeRequests(), CrossoverFrames(3, {80}, 2));
    EXPECT_EQ(Record().XoverSlope[3], 2);

    // The list sends nothing while UpdatingControls is raised.
    UpdatingControls = True;
    panel->Combo2[3].UserSelect(7);
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});

    // The bar answers a person even while controls are being set; only ScrollSync holds it.
    UpdatingControls = True;
    panel->HScroll1[3].UserChange(90);
    UpdatingControls = False;
    // Slope 7 in this frame shows that the list took the index chosen under UpdatingControls, even
    // though it did not send it then.
    EXPECT_EQ(TakeRequests(), CrossoverFrames(3, {90}, 7));
    ScrollSync = True;
    panel->HScroll1[3].UserChange(100);
    ScrollSync = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(CrossoverControlsTest, TheLinkedPartnerFollowsOnceAfterTheLastStep)
{
    // With the first entry of OutputLinked set, filters 0 and 2 follow each other, as do filters 1
    // and 3. Filter 2 starts at slope 1, so its frame shows that it took slope 6 from filter 0.
    OutputLinked = {1, 0, 0, 0};
    Stand(2, 1000, 1);
    Stand(0, 1000, 6);
    Type(0, "80");
    Frames expected = CrossoverFrames(0, {150, 140, 130, 120, 110, 100, 90, 80, 80}, 6);
    // The partner gets a single frame at the final frequency after the whole ramp, not a ramp of
    // its own.
    expected.push_back(CrossoverFrame(2, 80, 6));
    EXPECT_EQ(TakeRequests(), expected);
    EXPECT_EQ(panel->Text8[2].Text(), "80");
    EXPECT_EQ(panel->Combo2[2].ListIndex(), 6);

    ASSERT_TRUE(panel->Combo2[3].UserSelect(4));
    // StoredHz reads filter 3's frequency, which no Stand set, so this expectation holds whatever
    // the fixture left there. Both frames carry that frequency.
    EXPECT_EQ(TakeRequests(), (Frames{CrossoverFrame(3, StoredHz(3), 4), CrossoverFrame(1, StoredHz(3), 4)}));
    ASSERT_TRUE(panel->HScroll1[1].UserChange(5000));
    // Either side of the pair can lead: moving filter 1's bar sends filter 1 first, then filter 3.
    EXPECT_EQ(TakeRequests(), (Frames{CrossoverFrame(1, 5000, 4), CrossoverFrame(3, 5000, 4)}));
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

} // namespace
