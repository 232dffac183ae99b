// The wheel goes to the focused control only. Over a combo, scroll bar or slider without the
// focus a turn changes nothing, runs nothing, takes no focus and reaches no widget around it; a
// focused combo or scroll bar takes it as a user's change, a focused slider moves as its Up key
// (forward) and Down key (back) do, one SmallChange a notch. Each takes whole notches of 120 only:
// the small turns of a high-resolution wheel or a touchpad add up to a notch before anything moves.
#include "ui/combo_box.h"
#include "ui/image.h"
#include "ui/scroll_bar.h"
#include "ui/slider.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A container that scrolls with the wheel, as a scroll area or the main window's area does.
class ScrollingContainer : public QWidget {
public:
    int turns = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++turns;
        event->accept();
    }
};

class FocusWheelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(600, 200);
        combo.Move(0, 0, 2000, 315);
        for (const char* item : {"   Bypass", "Buttw -6dB", "Buttw -12dB", "Bessel -12dB", "LR -24dB"})
            combo.AddItem(item);
        combo.SetListIndex(2);
        bar.Move(0, 600, 2000, 255);
        bar.SetMin(20);
        bar.SetMax(20000);
        bar.SetValue(1000);
        bar.SetLargeChange(100);
        slider.Move(0, 1200, 2000, 450);
        slider.SetMax(48);
        slider.SetValue(24);
        box.Move(3000, 0, 1500, 315);
        combo.onClick = [this] { ++runs; };
        bar.onChange = [this] { ++runs; };
        slider.onChange = [this] { ++runs; };
        ShowActive(window);
    }

    ScrollingContainer window;
    ComboBox combo{&window};
    ScrollBar bar{&window};
    Slider slider{&window};
    TextBox box{&window};
    int runs = 0;
};

TEST_F(FocusWheelTest, OverAControlWithoutTheFocusTheWheelDoesNothing)
{
    box.SetFocus();
    for (const int delta : {120, -120, 360, 40}) {
        SCOPED_TRACE(delta);
        for (Control* control : {static_cast<Control*>(&combo), static_cast<Control*>(&bar), static_cast<Control*>(&slider)})
            TurnWheel(control->Widget(), delta);
        EXPECT_EQ(combo.ListIndex(), 2);
        EXPECT_EQ(bar.Value(), 1000);
        EXPECT_EQ(slider.Value(), 24);
    }
    // At its Min, where the bar itself would have let the turn go on to its container.
    bar.SetValue(20);
    runs = 0;
    TurnWheel(bar.Widget(), 120);
    EXPECT_EQ(bar.Value(), 20);

    EXPECT_EQ(runs, 0);
    EXPECT_EQ(window.turns, 0) << "the container scrolled";
    EXPECT_TRUE(box.HasFocus()) << "the wheel took the focus";
    EXPECT_EQ(window.focusWidget(), box.Widget());
}

TEST_F(FocusWheelTest, AFocusedComboOrScrollBarTakesTheWheelAsAUsersChange)
{
    combo.SetFocus();
    TurnWheel(combo.Widget(), 120);
    EXPECT_EQ(combo.ListIndex(), 1);
    TurnWheel(combo.Widget(), -120);
    TurnWheel(combo.Widget(), -120);
    EXPECT_EQ(combo.ListIndex(), 3);
    EXPECT_EQ(runs, 3);

    bar.SetFocus();
    EXPECT_FALSE(combo.HasFocus());
    TurnWheel(combo.Widget(), 120);
    EXPECT_EQ(combo.ListIndex(), 3);
    TurnWheel(bar.Widget(), 120);
    EXPECT_EQ(bar.Value(), 1000 - QApplication::wheelScrollLines() * bar.SmallChange());
    EXPECT_EQ(runs, 4);
    TurnWheel(bar.Widget(), -120);
    EXPECT_EQ(bar.Value(), 1000);
    EXPECT_EQ(runs, 5);

    // At its Min a turn toward it changes nothing and still scrolls nothing around the bar.
    bar.SetValue(20);
    runs = 0;
    TurnWheel(bar.Widget(), 120);
    EXPECT_EQ(bar.Value(), 20);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(window.turns, 0);
}

TEST_F(FocusWheelTest, AFocusedSliderMovesANotchAtATimeAsItsUpAndDownKeys)
{
    slider.SetSmallChange(2);
    slider.SetLargeChange(10);
    slider.SetFocus();
    struct Turn {
        int delta;
        int32_t value;
        int runs;  // onChange runs so far
    };
    const Turn turns[] = {
        {120, 22, 1},  {-120, 24, 2}, {240, 20, 4},  // two notches: two moves
        {60, 20, 4},   {60, 18, 5},                  // half notches add up
        {-60, 18, 5},  {120, 16, 6},                 // a half notch back is dropped by one forward
        {-600, 26, 11},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.delta);
        TurnWheel(slider.Widget(), t.delta);
        EXPECT_EQ(slider.Value(), t.value);
        EXPECT_EQ(runs, t.runs);
    }
    slider.SetValue(0);
    TurnWheel(slider.Widget(), 120);
    EXPECT_EQ(slider.Value(), 0) << "held at its end";
    slider.SetValue(48);
    TurnWheel(slider.Widget(), -120);
    EXPECT_EQ(slider.Value(), 48);
    EXPECT_EQ(runs, 11);
    EXPECT_EQ(window.turns, 0);
}

TEST_F(FocusWheelTest, AFocusedComboMovesOneEntryPerWholeNotch)
{
    combo.SetFocus();
    struct Turn {
        int delta;
        int32_t index;
        int runs;  // onClick runs so far
    };
    const Turn turns[] = {
        {15, 2, 0},  {15, 2, 0},  {15, 2, 0},  {15, 2, 0},  {15, 2, 0}, {15, 2, 0}, {15, 2, 0},
        {15, 1, 1},                                // eight eighths of a notch: one entry up
        {-60, 1, 1}, {60, 1, 1},                   // a half notch back is dropped by one forward
        {60, 0, 2},  {120, 0, 2},                  // at the first entry a notch forward does nothing
        {-240, 2, 4},                              // two notches: two entries, two clicks
        {-90, 2, 4}, {-30, 3, 5}, {-360, 4, 6},    // held at the last entry
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.delta);
        TurnWheel(combo.Widget(), t.delta);
        EXPECT_EQ(combo.ListIndex(), t.index);
        EXPECT_EQ(static_cast<QComboBox*>(combo.Widget())->currentIndex(), t.index);
        EXPECT_EQ(runs, t.runs);
    }
    EXPECT_EQ(window.turns, 0);
}

TEST_F(FocusWheelTest, AFocusedScrollBarMovesOnlyByWholeNotches)
{
    // As the program's bars are set: a notch moves one step.
    bar.SetLargeChange(1);
    bar.SetFocus();
    for (int event = 1; event <= 7; ++event) {
        TurnWheel(bar.Widget(), 15);
        EXPECT_EQ(bar.Value(), 1000) << "after " << event << " eighths of a notch";
    }
    EXPECT_EQ(runs, 0);
    TurnWheel(bar.Widget(), 15);
    EXPECT_EQ(bar.Value(), 999);
    EXPECT_EQ(runs, 1);
    for (int event = 0; event < 8; ++event)
        TurnWheel(bar.Widget(), -15);
    EXPECT_EQ(bar.Value(), 1000);
    EXPECT_EQ(runs, 2);
    TurnWheel(bar.Widget(), -240);
    EXPECT_EQ(bar.Value(), 1002);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(static_cast<QScrollBar*>(bar.Widget())->value(), 1002);
    EXPECT_EQ(window.turns, 0);
}

// A knob: the picture the user sees and turns the wheel over, its slider beyond the window's edge.
// The wheel over the picture of a focused knob steps it as over the slider itself.
TEST_F(FocusWheelTest, TheWheelOverAFocusedKnobsPictureStepsTheKnob)
{
    Image knob{&window};
    knob.Move(6000, 0, 450, 450);
    Slider knobSlider{&window};
    knobSlider.Move(-6000, 0, 450, 300);
    knobSlider.SeenThrough(knob);
    knobSlider.SetMax(48);
    knobSlider.SetValue(24);
    knobSlider.onChange = [this] { ++runs; };

    box.SetFocus();
    TurnWheel(knob.Widget(), 120);
    EXPECT_EQ(knobSlider.Value(), 24) << "a knob without the focus";
    EXPECT_FALSE(knobSlider.HasFocus());

    knobSlider.SetFocus();
    struct Turn {
        int delta;
        int32_t value;
    };
    const Turn turns[] = {{120, 23}, {-240, 25}, {60, 25}, {60, 24}, {-60, 24}, {120, 23}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.delta);
        TurnWheel(knob.Widget(), t.delta);
        EXPECT_EQ(knobSlider.Value(), t.value);
    }
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(window.turns, 0);
}

// The knob given its face again (the same picture, then another): one notch is one step, and only
// over the face it has now.
TEST_F(FocusWheelTest, AKnobGivenAnotherFaceTakesTheWheelOverThatFaceOnly)
{
    Image oldFace{&window};
    oldFace.Move(6000, 0, 450, 450);
    Image newFace{&window};
    newFace.Move(6600, 0, 450, 450);
    Slider knobSlider{&window};
    knobSlider.Move(-6000, 0, 450, 300);
    knobSlider.SetMax(48);
    knobSlider.SetValue(24);
    knobSlider.SeenThrough(oldFace);
    knobSlider.SeenThrough(oldFace);
    knobSlider.SetFocus();
    TurnWheel(oldFace.Widget(), 120);
    EXPECT_EQ(knobSlider.Value(), 23) << "the same face twice";

    knobSlider.SeenThrough(newFace);
    TurnWheel(oldFace.Widget(), 120);
    EXPECT_EQ(knobSlider.Value(), 23) << "the face it had before";
    TurnWheel(newFace.Widget(), 120);
    EXPECT_EQ(knobSlider.Value(), 22);
}

}  // namespace
