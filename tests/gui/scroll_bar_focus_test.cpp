// A scroll bar takes the focus when clicked or reached with Tab, as the other controls do, and a
// focused bar steps with the keys: Left and Up toward Min, Right and Down toward Max, by
// SmallChange, Page Up and Page Down by LargeChange, Home and End to its ends. A focused bar marks
// its thumb, so a keyboard user sees where the keys will act.
#include "ui/scroll_bar.h"
#include "ui/slider.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ScrollBarFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        knob.Move(0, 0, 1500, 300);
        bar.Move(0, 600, 3000, 255);
        box.Move(0, 1200, 1500, 315);
        knob.onGotFocus = [this] { seen.push_back("knob got"); };
        knob.onLostFocus = [this] { seen.push_back("knob lost"); };
        bar.onGotFocus = [this] { seen.push_back("bar got"); };
        bar.onLostFocus = [this] { seen.push_back("bar lost"); };
        ShowActive(window);
    }

    QWidget window;
    Slider knob{&window};
    ScrollBar bar{&window};
    TextBox box{&window};
    std::vector<std::string> seen;
};

TEST_F(ScrollBarFocusTest, AClickOrTabGivesTheBarTheFocusFromTheControlThatHadIt)
{
    knob.SetFocus();
    seen.clear();
    Click(bar.Widget());
    EXPECT_TRUE(bar.HasFocus());
    EXPECT_FALSE(knob.HasFocus());
    EXPECT_EQ(window.focusWidget(), bar.Widget());
    EXPECT_EQ(seen, (std::vector<std::string>{"knob lost", "bar got"}));

    knob.SetFocus();
    seen.clear();
    Press(knob.Widget(), Qt::Key_Tab);
    EXPECT_TRUE(bar.HasFocus());
    EXPECT_EQ(seen, (std::vector<std::string>{"knob lost", "bar got"}));
    Press(bar.Widget(), Qt::Key_Tab);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(seen.back(), "bar lost");
}

TEST_F(ScrollBarFocusTest, KeysOfTheFocusedBarStepTowardMinOrMaxWhicheverWayTheyLie)
{
    struct KeyStep {
        Qt::Key key;
        int32_t value;  // with Min 10 and Max 40; with Min 40 and Max 10, 50 less this
        int changes;    // onChange runs so far
    };
    const KeyStep presses[] = {
        {Qt::Key_Left, 23, 1},    {Qt::Key_Up, 21, 2},    {Qt::Key_Right, 23, 3}, {Qt::Key_Down, 25, 4},
        {Qt::Key_PageUp, 18, 5},  {Qt::Key_PageDown, 25, 6}, {Qt::Key_PageUp, 18, 7}, {Qt::Key_PageUp, 11, 8},
        {Qt::Key_PageUp, 10, 9},  // held at Min
        {Qt::Key_Left, 10, 9},    {Qt::Key_Up, 10, 9},    {Qt::Key_Home, 10, 9},  {Qt::Key_End, 40, 10},
        {Qt::Key_Right, 40, 10},  {Qt::Key_Down, 40, 10}, {Qt::Key_PageDown, 40, 10}, {Qt::Key_Home, 10, 11},
        {Qt::Key_A, 10, 11},      // not a bar key
    };
    int changes = 0;
    bar.onChange = [&] { ++changes; };
    bar.SetSmallChange(2);
    bar.SetLargeChange(7);
    for (const bool reversed : {false, true}) {
        bar.SetMin(reversed ? 40 : 10);
        bar.SetMax(reversed ? 10 : 40);
        bar.SetValue(25);
        bar.SetFocus();
        changes = 0;
        for (const KeyStep& p : presses) {
            SCOPED_TRACE(testing::Message() << reversed << " key " << p.key);
            Press(window.focusWidget(), p.key);
            EXPECT_EQ(bar.Value(), reversed ? 50 - p.value : p.value);
            EXPECT_EQ(static_cast<QScrollBar*>(bar.Widget())->value(), bar.Value());
            EXPECT_EQ(changes, p.changes);
        }
    }

    bar.SetEnabled(false);
    EXPECT_FALSE(bar.UserKeyDown(37));
    EXPECT_EQ(bar.Value(), 40);
    EXPECT_EQ(changes, 11);
}

// The thumb of the bar as its style places it.
QRect ThumbRect(QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

TEST_F(ScrollBarFocusTest, AFocusedBarMarksItsThumbAndNothingElse)
{
    bar.SetMax(100);
    bar.SetLargeChange(20);
    bar.SetValue(50);
    auto* widget = static_cast<QScrollBar*>(bar.Widget());
    knob.SetFocus();
    const QImage unfocused = widget->grab().toImage();

    Press(knob.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(bar.HasFocus());
    const QImage focused = widget->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    const QRect thumb = ThumbRect(*widget);
    ASSERT_FALSE(thumb.isEmpty());
    const qreal ratio = focused.devicePixelRatio();
    int inside = 0, outside = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                ++(thumb.contains(QPoint(int(x / ratio), int(y / ratio))) ? inside : outside);
    EXPECT_GT(inside, 0) << "the focused bar looks as an unfocused one";
    EXPECT_EQ(outside, 0) << "the mark strays off the thumb";

    // The mark goes with the focus.
    Press(bar.Widget(), Qt::Key_Tab);
    ASSERT_FALSE(bar.HasFocus());
    EXPECT_EQ(widget->grab().toImage(), unfocused);
}

}  // namespace
