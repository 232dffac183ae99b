// The knob controls driven as a person drives them, through the facade's gesture entry points,
// against the simulated unit: drags (one request per move, both ends of the travel, the knob
// settling on its step), double-clicks, the slider's keyboard steps, the focus pictures, the key
// filter and Enter in the entry boxes, unlinked and linked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/qt/graphic_eq_setters.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

constexpr const char* Warning = "  Valor incorrecto";
constexpr const char* WarningTitle = "Advertencia";

DeviceFrame GeqFrame(int band, int code)
{
    return RequestFrame(CmdSetGeqBand, {static_cast<uint8_t>(band / 28), static_cast<uint8_t>(band % 28), 0, 0, 0,
                                        0, 0, static_cast<uint8_t>(code)});
}
DeviceFrame GainFrame(int ch, int code)
{
    return RequestFrame(CmdSetGain, {static_cast<uint8_t>(ch), 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(code)});
}
DeviceFrame MasterFrame(int code) { return RequestFrame(CmdSetMasterLevel, {0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(code)}); }

// Replaces the box's text by typing, as a person who selected it all, then presses Enter.
void TypeAndEnter(TextBox& box, const std::string& typed)
{
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int32_t>(box.Text().size()));
    box.UserKey(8);
    box.UserType(typed);
    box.UserKey(13);
}

class KnobGestureTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        w = panel;
    }


    FrmCtrl* w = nullptr;
};

TEST_F(KnobGestureTest, EveryMoveOfADragSendsOnceAndTheKnobSettlesOnItsStep)
{
    ::Image& knob = w->Image3[3];
    ASSERT_DOUBLE_EQ(knob.Top(), 1175);  // 0 dB
    knob.UserMouseDown(1, 0, 0, 100);
    struct Move {
        float y;
        int32_t step;
        double top;
        const char* text;
    };
    const Move moves[] = {
        {300, 30, 1368.75, "-3"},   // 200 twips down: 30.19 steps
        {100, 30, 1368.75, "-3"},   // sideways: the same step again, sent again
        {-5000, 0, 400, "12"},      // far above: held at the top
        {5000, 48, 1950, "-12"},    // far below: held at the bottom
        {60, 46, 1885.4166666666667, "-11"},  // 40 twips up from the bottom
    };
    for (const Move& m : moves) {
        ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, m.y));
        EXPECT_EQ(w->Slider3[3].Value(), m.step) << m.y;
        EXPECT_NEAR(knob.Top(), m.top, 1e-3) << m.y;
        EXPECT_EQ(w->Text3[3].Text(), m.text) << m.y;
        EXPECT_EQ(TakeRequests(), std::vector<DeviceFrame>{GeqFrame(3, 48 - m.step)}) << m.y;
    }
    knob.UserMouseUp(1, 0, 0, 60);
    EXPECT_TRUE(TakeRequests().empty());
    knob.UserMouseMove(0, 0, 0, 400);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(w->Slider3[3].Value(), 46);
}

TEST_F(KnobGestureTest, AMoveWithoutAPressDoesNothing)
{
    w->Image3[5].UserMouseMove(1, 0, 0, 900);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(w->Slider3[5].Value(), 24);
    EXPECT_DOUBLE_EQ(w->Image3[5].Top(), 1175);
}

TEST_F(KnobGestureTest, AKnobStandingOnItsStepKeepsItWhenMovedSideways)
{
    // Every family's steps whose own position rounds below them, here step 2 of a band.
    w->Slider3[0].SetValue(2);
    SendGraphicEqBand(0);
    TakeRequests();
    w->Image3[0].UserMouseDown(1, 0, 0, 50);
    w->Image3[0].UserMouseMove(1, 0, 50, 50);
    EXPECT_EQ(w->Slider3[0].Value(), 2);
    EXPECT_EQ(TakeRequests(), std::vector<DeviceFrame>{GeqFrame(0, 46)});
}

TEST_F(KnobGestureTest, LinkedEditsReachThePartnerAfterTheEditedChannel)
{
    InputLinked[0] = 1;
    OutputLinked[0] = 1;
    w->Image3[27].UserMouseDown(1, 0, 0, 100);
    w->Image3[27].UserMouseMove(1, 0, 0, 50);  // 50 twips up: step 22
    EXPECT_EQ(TakeRequests(), (std::vector<DeviceFrame>{GeqFrame(27, 26), GeqFrame(55, 26)}));
    EXPECT_EQ(w->Slider3[55].Value(), 22);
    EXPECT_EQ(w->Text3[55].Text(), "1");
    w->Image3[27].UserMouseUp(1, 0, 0, 50);

    // Out2's level knob: Out2 first, then Out1.
    const double top = w->Image19[3].Top();
    w->Image19[3].UserMouseDown(1, 0, 0, 0);
    w->Image19[3].UserMouseMove(1, 0, 0, -static_cast<float>(top - 420));  // to the top: +6 dB
    EXPECT_EQ(TakeRequests(), (std::vector<DeviceFrame>{GainFrame(3, 180), GainFrame(2, 180)}));
    EXPECT_EQ(w->Text1[2].Text(), "6");
    EXPECT_DOUBLE_EQ(w->Image19[2].Top(), 420);
    w->Image19[3].UserMouseUp(1, 0, 0, 0);

    // Out3 is not linked to Out4.
    w->Image19[4].UserDblClick();
    EXPECT_EQ(TakeRequests(), std::vector<DeviceFrame>{GainFrame(4, 120)});
}

TEST_F(KnobGestureTest, DoubleClickResetsToTheNeutralStepUnlessControlsAreBeingSet)
{
    w->Slider3[10].SetValue(3);
    w->Slider31.SetValue(40);
    w->Image3[10].UserDblClick();
    w->Image31.UserDblClick();
    w->Image25[4].UserDblClick();
    EXPECT_EQ(w->Slider3[10].Value(), 24);
    EXPECT_EQ(w->Slider31.Value(), 0);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], GeqFrame(10, 24));
    EXPECT_EQ(sent[1], MasterFrame(90));
    EXPECT_EQ(sent[2][3], CmdSetPeqSection);
    EXPECT_EQ(sent[2][11], 24);

    w->Slider3[10].SetValue(3);
    WithFlag(UpdatingControls, [&] { w->Image3[10].UserDblClick(); });
    EXPECT_EQ(w->Slider3[10].Value(), 3);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(KnobGestureTest, KeyboardStepsOfTheFocusedSliderApplyAndThePressedKnobShowsTheFocus)
{
    const QImage focused = w->Image28[0].Picture();
    const QImage unfocused = w->Image28[1].Picture();
    ASSERT_NE(focused.cacheKey(), unfocused.cacheKey());
    w->Image3[2].UserMouseDown(1, 0, 0, 10);
    w->Image3[2].UserMouseUp(1, 0, 0, 10);
    EXPECT_TRUE(w->Slider3[2].HasFocus());
    EXPECT_EQ(w->Image3[2].Picture().cacheKey(), focused.cacheKey());

    w->Slider3[2].UserChange(25);
    EXPECT_EQ(TakeRequests(), std::vector<DeviceFrame>{GeqFrame(2, 23)});
    EXPECT_EQ(w->Text3[2].Text(), "-0.5");

    w->Image31.UserMouseDown(1, 0, 0, 10);
    EXPECT_EQ(w->Image3[2].Picture().cacheKey(), unfocused.cacheKey());
    EXPECT_EQ(w->Image31.Picture().cacheKey(), focused.cacheKey());
    w->Image31.UserMouseUp(1, 0, 0, 10);

    WithFlag(UpdatingControls, [&] { w->Slider31.UserChange(5); });
    EXPECT_TRUE(TakeRequests().empty());
}

struct EnterCase {
    const char* name;
    TextBox& (*box)(FrmCtrl&);
    Slider& (*slider)(FrmCtrl&);
    const char* typed;
    int32_t comma;
    int32_t step;
    const char* shown;
    DeviceFrame frame;
};

const EnterCase EnterCases[] = {
    {"band above the range", [](FrmCtrl& w) -> TextBox& { return w.Text3[1]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider3[1]; }, "13", 0, 0, "12", GeqFrame(1, 48)},
    {"band below the range", [](FrmCtrl& w) -> TextBox& { return w.Text3[1]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider3[1]; }, "-20", 0, 48, "-12", GeqFrame(1, 0)},
    {"band snapped", [](FrmCtrl& w) -> TextBox& { return w.Text3[1]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider3[1]; }, "2.3", 0, 19, "2.5", GeqFrame(1, 29)},
    {"band typed with a comma", [](FrmCtrl& w) -> TextBox& { return w.Text3[30]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider3[30]; }, "2,3", 0, 19, "2.5", GeqFrame(30, 29)},
    {"band in a comma locale", [](FrmCtrl& w) -> TextBox& { return w.Text3[30]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider3[30]; }, "-2.3", 1, 29, "-2,5", GeqFrame(30, 19)},
    {"level to the nearest step", [](FrmCtrl& w) -> TextBox& { return w.Text1[0]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider1[0]; }, "0.3", 0, 57, "0.3", GainFrame(0, 123)},
    {"level above the range", [](FrmCtrl& w) -> TextBox& { return w.Text1[6]; },
     [](FrmCtrl& w) -> Slider& { return w.Slider1[6]; }, "+9", 0, 0, "6", GainFrame(6, 180)},
    {"master below the range", [](FrmCtrl& w) -> TextBox& { return w.Text31; },
     [](FrmCtrl& w) -> Slider& { return w.Slider31; }, "-100", 0, 90, "-90", MasterFrame(0)},
    {"master above the range", [](FrmCtrl& w) -> TextBox& { return w.Text31; },
     [](FrmCtrl& w) -> Slider& { return w.Slider31; }, "5", 0, 0, "0", MasterFrame(90)},
    {"master snapped", [](FrmCtrl& w) -> TextBox& { return w.Text31; },
     [](FrmCtrl& w) -> Slider& { return w.Slider31; }, "-7.6", 0, 8, "-8", MasterFrame(82)},
};

TEST_F(KnobGestureTest, EnterClampsSnapsSetsTheSliderAndApplies)
{
    for (const EnterCase& c : EnterCases) {
        DecimalComma = c.comma;
        TypeAndEnter(c.box(*w), c.typed);
        EXPECT_EQ(c.slider(*w).Value(), c.step) << c.name;
        EXPECT_EQ(c.box(*w).Text(), c.shown) << c.name;
        EXPECT_EQ(TakeRequests(), std::vector<DeviceFrame>{c.frame}) << c.name;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(KnobGestureTest, ParametricGainBoxSnapsAndSendsItsSection)
{
    TypeAndEnter(w->Text16[7], "3.3");
    EXPECT_EQ(w->Slider2[7].Value(), 17);
    EXPECT_EQ(w->Text16[7].Text(), "3.5");
    const auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], CmdSetPeqSection);
    EXPECT_EQ(sent[0][4], 4);   // Out3
    EXPECT_EQ(sent[0][5], 1);   // its second section
    EXPECT_EQ(sent[0][11], 31);
}

// The editing keys of a Windows box type nothing, so the filter never sees them: Delete deletes,
// Alt+letter does nothing, Ctrl+Z (code 26, which the filter passes) undoes. A composed letter
// meets the filter as a typed one does: the warning, then "?".
TEST_F(KnobGestureTest, EditingKeysPassTheFilterUnseenAndComposedLettersMeetIt)
{
    TextBox& box = w->Text3[4];
    box.SetText("12.5");
    QWidget* edit = box.Widget();
    const auto press = [edit](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(edit, &event);
    };
    press(Qt::Key_Home, Qt::NoModifier, {});
    press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(box.Text(), "2.5");
    press(Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    EXPECT_EQ(box.Text(), "2.5");
    press(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(box.Text(), "12.5");
    EXPECT_TRUE(services.messages.empty());

    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00e1"));
    QApplication::sendEvent(edit, &composed);
    EXPECT_EQ(box.Text(), "?12.5");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, Warning);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(KnobGestureTest, TheKeyFilterTurnsSeparatorsAndRefusesOtherKeysWithAWarning)
{
    TextBox& box = w->Text3[4];
    box.SetText("");
    box.UserType("1,5");
    EXPECT_EQ(box.Text(), "1.5");
    EXPECT_TRUE(services.messages.empty());

    box.UserKey('x');
    EXPECT_EQ(box.Text(), "1.5?");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, Warning);
    EXPECT_EQ(services.messages[0].title, WarningTitle);
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly);

    DecimalComma = 1;
    box.SetText("");
    box.UserType("0.5");
    EXPECT_EQ(box.Text(), "0,5");

    // Enter on an empty box, or on a lone sign: the same warning, then "?".
    for (const char* text : {"", "-"}) {
        box.SetText(text);
        box.UserKey(13);
        EXPECT_EQ(box.Text(), "?" + std::string(text)) << text;
    }
    EXPECT_EQ(services.messages.size(), 3u);
    EXPECT_TRUE(TakeRequests().empty());

    // While controls are being set every key reaches the box as typed and Enter does nothing.
    box.SetText("");
    WithFlag(UpdatingControls, [&] {
        box.UserType("a.1");
        box.UserKey(13);
    });
    EXPECT_EQ(box.Text(), "a.1");
    EXPECT_EQ(services.messages.size(), 3u);
    EXPECT_TRUE(TakeRequests().empty());
}

// A pasted "nan(1)" is no number: the output's level box, a section's gain box and its Q box warn
// as for any other such text, and nothing moves or is sent.
TEST_F(KnobGestureTest, APastedNanWarnsAndSendsNothing)
{
    struct Box {
        const char* name;
        TextBox& box;
        int32_t (*step)(FrmCtrl&);
    };
    const Box boxes[] = {
        {"level", w->Text1[2], [](FrmCtrl& f) { return f.Slider1[2].Value(); }},
        {"section gain", w->Text16[7], [](FrmCtrl& f) { return f.Slider2[7].Value(); }},
        {"section Q", w->Text50[7], [](FrmCtrl& f) { return f.HScroll3[7].Value(); }},
    };
    TakeRequests();
    for (const Box& b : boxes)
        for (const char* pasted : {"nan(1)", "NAN(1)", "nan(1) 5"}) {
            SCOPED_TRACE(testing::Message() << b.name << " " << pasted);
            const int32_t step = b.step(*w);
            services.messages.clear();
            b.box.SetText(pasted);
            b.box.UserKey(13);
            EXPECT_EQ(b.step(*w), step);
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, Warning);
            EXPECT_TRUE(TakeRequests().empty());
        }
}

} // namespace
