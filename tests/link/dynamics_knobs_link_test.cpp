// The noise-gate and compressor knobs of the inputs driven through the facade against the
// simulated unit: Enter in every box with its clamp, grid or table, the drag of a compressor knob,
// the gate's on/off box with the inputs linked, and the knobs without a double-click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

using Frames = std::vector<DeviceFrame>;

// Empties the box before typing so the new text replaces what the refresh left there rather than
// adding to it; key code 13 is the carriage return that commits the box.
void TypeAndEnter(TextBox& box, const std::string& typed)
{
    box.SetText("");
    box.UserType(typed);
    box.UserKey(13);
}

// Runs against the linked panel fixture, whose TakeRequests hands over and clears the frames sent
// since the last call.
class DynamicsKnobsTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        // Keeps a short alias to the fixture's window so the tables and calls below read as
        // w->Control[input].
        w = panel;
    }


    FrmCtrl* w = nullptr;
};

// One row per Enter test: the box gets the text, then the row's slider step, the box's text and
// the command of the single frame sent are checked.
struct BoxCase {
    const char* name;
    // Member pointers let one table reach every box and slider array of the window; the tests
    // index them with the input number.
    ControlArray<TextBox> FrmCtrl::*box;
    ControlArray<Slider> FrmCtrl::*slider;
    const char* typed;   // typed, or (with a colon) put in the box as a paste leaves it
    // The slider position the setter leaves. Step 0 holds the top of each range: gain step 0 shows
    // 20 and step 40 shows 0, so step 39 shows 0.5.
    int32_t step;
    const char* shown;   // after the setter
    uint8_t command;
};

// Worked rows: a typed 0.3 gain lands on step 39 ("0.5"); a typed 7 ratio lands on step 5
// ("6.3:1") rather than step 4 ("8:1"); knee 50.5 and 51.5 are ties and go to the even value, 50
// and 52; values past either end take the end step.
const BoxCase BoxCases[] = {
    {"gate threshold above", &FrmCtrl::Text13, &FrmCtrl::Slider9, "-50", 0, "-60", CmdSetNoiseGate},
    {"gate threshold snapped", &FrmCtrl::Text13, &FrmCtrl::Slider9, "-77", 3, "-75", CmdSetNoiseGate},
    {"gate attack to its table", &FrmCtrl::Text14, &FrmCtrl::Slider10, "30", 11, "25", CmdSetNoiseGate},
    {"gate release nearest", &FrmCtrl::Text15, &FrmCtrl::Slider11, "12", 19, "10", CmdSetNoiseGate},
    {"gate release above its table", &FrmCtrl::Text15, &FrmCtrl::Slider11, "2000", 0, "1000", CmdSetNoiseGate},
    {"gain above the grid", &FrmCtrl::Text405, &FrmCtrl::Slider405, "25", 0, "20", CmdSetCompressorGain},
    {"gain above the range", &FrmCtrl::Text405, &FrmCtrl::Slider405, "45", 0, "20", CmdSetCompressorGain},
    {"gain below the range", &FrmCtrl::Text405, &FrmCtrl::Slider405, "-3", 40, "0", CmdSetCompressorGain},
    {"gain snapped up", &FrmCtrl::Text405, &FrmCtrl::Slider405, "0.3", 39, "0.5", CmdSetCompressorGain},
    {"gain half way", &FrmCtrl::Text405, &FrmCtrl::Slider405, "0.25", 40, "0", CmdSetCompressorGain},
    {"threshold above", &FrmCtrl::Text400, &FrmCtrl::Slider400, "20", 0, "16", CmdSetCompressor},
    {"threshold below", &FrmCtrl::Text400, &FrmCtrl::Slider400, "-30", 200, "-24", CmdSetCompressor},
    {"threshold snapped", &FrmCtrl::Text400, &FrmCtrl::Slider400, "-23.85", 199, "-23.8", CmdSetCompressor},
    {"ratio edited", &FrmCtrl::Text401, &FrmCtrl::Slider401, "8:1", 4, "8:1", CmdSetCompressor},
    {"ratio typed", &FrmCtrl::Text401, &FrmCtrl::Slider401, "7", 5, "6.3:1", CmdSetCompressor},
    {"ratio above the table", &FrmCtrl::Text401, &FrmCtrl::Slider401, "25", 0, "20:1", CmdSetCompressor},
    {"ratio below the table", &FrmCtrl::Text401, &FrmCtrl::Slider401, "0", 13, "1:1", CmdSetCompressor},
    {"knee above", &FrmCtrl::Text402, &FrmCtrl::Slider402, "150", 0, "100", CmdSetCompressor},
    {"knee below", &FrmCtrl::Text402, &FrmCtrl::Slider402, "-5", 100, "0", CmdSetCompressor},
    {"knee half to even", &FrmCtrl::Text402, &FrmCtrl::Slider402, "50.5", 50, "50", CmdSetCompressor},
    {"knee half to even up", &FrmCtrl::Text402, &FrmCtrl::Slider402, "51.5", 48, "52", CmdSetCompressor},
    {"attack nearest", &FrmCtrl::Text403, &FrmCtrl::Slider403, "0.14", 39, "0.1", CmdSetCompressor},
    {"attack above", &FrmCtrl::Text403, &FrmCtrl::Slider403, "10", 0, "5", CmdSetCompressor},
    {"attack zero", &FrmCtrl::Text403, &FrmCtrl::Slider403, "0", 39, "0.1", CmdSetCompressor},
    {"release half way", &FrmCtrl::Text404, &FrmCtrl::Slider404, "150", 3, "140", CmdSetCompressor},
    {"release nearest", &FrmCtrl::Text404, &FrmCtrl::Slider404, "35", 12, "30", CmdSetCompressor},
    {"release above", &FrmCtrl::Text404, &FrmCtrl::Slider404, "1000", 0, "200", CmdSetCompressor},
    {"release below", &FrmCtrl::Text404, &FrmCtrl::Slider404, "1", 74, "5", CmdSetCompressor},
};

// Every row is entered in In B's box, so byte 4 of each frame must carry input 1.
TEST_F(DynamicsKnobsTest, EnterTakesEachBoxsValueOntoItsGridOrTable)
{
    for (const BoxCase& c : BoxCases) {
        TextBox& box = (w->*c.box)[1];
        // Rows holding a colon are put in with SetText, because the box's key handler refuses a
        // typed ':' (see the next test).
        if (std::string(c.typed).find(':') != std::string::npos) {
            box.SetText(c.typed);
            box.UserKey(13);
        } else {
            TypeAndEnter(box, c.typed);
        }
        EXPECT_EQ((w->*c.slider)[1].Value(), c.step) << c.name;
        EXPECT_EQ(box.Text(), c.shown) << c.name;
        const Frames sent = TakeRequests();
        // Exactly one frame per Enter; the clamped or snapped value is sent once, not once per
        // correction.
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0][3], c.command) << c.name;
        EXPECT_EQ(sent[0][4], 1) << c.name;
    }
    // Clamping and snapping are silent: no row may raise a message box.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DynamicsKnobsTest, RatioBoxRefusesABlankTextOrNoNumberBeforeItsColon)
{
    // An empty, all-blank or number-less ratio is marked with a leading "?" and raises one message
    // each, so three texts leave three messages.
    for (const char* text : {"", "   ", ":1"}) {
        w->Text401[0].SetText(text);
        w->Text401[0].UserKey(13);
        EXPECT_EQ(w->Text401[0].Text(), "?" + std::string(text)) << '"' << text << '"';
    }
    EXPECT_EQ(services.messages.size(), 3u);
    w->Text401[0].SetText("4");
    // A colon typed as a key is refused the same way: the text gains the "?" mark and a fourth
    // message appears.
    w->Text401[0].UserKey(':');
    EXPECT_EQ(w->Text401[0].Text(), "?4");
    EXPECT_EQ(services.messages.size(), 4u);
    // None of the refused texts reaches the unit.
    EXPECT_TRUE(TakeRequests().empty());
}

// The ratio box shows the table's text with a point in every locale ("6.3:1"); under a decimal
// comma Enter takes it as it stands, and the comma its keys type as well.
TEST_F(DynamicsKnobsTest, RatioBoxTakesItsOwnPointTextUnderADecimalComma)
{
    // Turns on the decimal comma for the rest of this test.
    DecimalComma = 1;
    TextBox& box = w->Text401[0];
    // Moves the slider under UpdatingControls so nothing is sent, then a user change to step 5
    // writes the table text into the box.
    WithFlag(UpdatingControls, [&] { w->Slider401[0].SetValue(0); });
    w->Slider401[0].UserChange(5);  // 6.3:1
    ASSERT_EQ(box.Text(), "6.3:1");
    // Puts the slider back silently and drops the frame, so the Enter below must find step 5 from
    // the text alone.
    WithFlag(UpdatingControls, [&] { w->Slider401[0].SetValue(0); });
    TakeRequests();

    box.UserKey(13);
    EXPECT_EQ(box.Text(), "6.3:1");
    EXPECT_EQ(w->Slider401[0].Value(), 5);
    // The stored ratio byte for step 5; the next case stores a different byte for 2.5:1.
    EXPECT_EQ(Image().ParamBlock[CompIdx[0] + CompRatioPos], 8);
    EXPECT_EQ(TakeRequests().size(), 1u);

    TypeAndEnter(box, "2.5");  // the key writes "2,5"
    EXPECT_EQ(box.Text(), "2.5:1");
    EXPECT_EQ(Image().ParamBlock[CompIdx[0] + CompRatioPos], 4);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DynamicsKnobsTest, CompressorKnobDragIsHeldToItsTravelAndLinkedInputsFollow)
{
    // Links In A to In B, so every knob move is mirrored onto In B's controls and sent for both.
    InputLinked[0] = 1;
    ::Image& knob = w->Image4[0];
    // A drag far past either end pins the knob: its top stops at 510 and 2310, a travel of 1800
    // over the slider's 200 steps, 9 per step.
    knob.UserMouseDown(1, 0, 0, 100);
    knob.UserMouseMove(1, 0, 0, -5000);
    EXPECT_DOUBLE_EQ(knob.Top(), 510);
    EXPECT_EQ(w->Slider400[0].Value(), 0);
    EXPECT_EQ(w->Slider400[1].Value(), 0);
    knob.UserMouseMove(1, 0, 0, 5000);
    EXPECT_DOUBLE_EQ(knob.Top(), 2310);
    EXPECT_EQ(w->Slider400[0].Value(), 200);
    // In B's box follows the mirrored slider to the bottom value.
    EXPECT_EQ(w->Text400[1].Text(), "-24");
    knob.UserMouseUp(1, 0, 0, 5000);
    const Frames sent = TakeRequests();
    // Frames come in pairs, In A then In B, first for the top end and then for the bottom.
    ASSERT_EQ(sent.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[i][3], CmdSetCompressor) << i;
        EXPECT_EQ(sent[i][4], i % 2) << i;  // In A, then In B
        // The threshold byte runs against the slider: step 0 sends 200 and step 200 sends 0.
        EXPECT_EQ(sent[i][7], i < 2 ? 200 : 0) << i;  // the threshold byte
    }
}

TEST_F(DynamicsKnobsTest, GateSwitchCarriesToTheLinkedInputAndGateKnobsHaveNoDoubleClick)
{
    InputLinked[0] = 1;
    // Both gate boxes are cleared silently so the click below is the only change.
    WithFlag(UpdatingControls, [&] {
        w->Check16[0].SetValue(0);
        w->Check16[1].SetValue(0);
    });
    w->Check16[0].UserClick();
    EXPECT_EQ(w->Check16[1].Value(), 1);
    Frames sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][3], CmdSetNoiseGate);
    EXPECT_EQ(sent[0][4], 0);
    // Byte 8 carries the gate's on flag, copied to In B in the second frame.
    EXPECT_EQ(sent[0][8], 1);
    EXPECT_EQ(sent[1][4], 1);
    EXPECT_EQ(sent[1][8], 1);

    // Four In A knobs and one In B knob get a press and release without moving, then a
    // double-click; none of this may send a frame.
    for (::Image* knob : {&w->Image14[0], &w->Image15[0], &w->Image17[0], &w->Image405[0], &w->Image5[1]}) {
        knob->UserMouseDown(1, 0, 0, 10);
        knob->UserMouseUp(1, 0, 0, 10);
        knob->UserDblClick();
        knob->UserMouseUp(1, 0, 0, 10);
    }
    EXPECT_TRUE(TakeRequests().empty());

    // A click made while controls are being set is not sent.
    WithFlag(UpdatingControls, [&] { w->Check16[1].UserClick(); });
    EXPECT_TRUE(TakeRequests().empty());
}

} // namespace
