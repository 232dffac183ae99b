// An up-down is reached by Tab (a click on its arrows leaves the focus where it was). While it has
// the focus, Up steps it as a click on its upper arrow and Down as one on its lower arrow, each
// running its change event; it shows that it has the focus.
#include "ui/command_button.h"
#include "ui/text_box.h"
#include "ui/up_down.h"

#include "support/qt/real_input.h"

#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture window holding a text box, an up-down placed just right of the box's width, and a button
// below them. The box takes the focus at the end of SetUp, so a Tab pressed from it lands on the
// up-down, and an arrow click can be checked for leaving the focus on the box.
class UpDownKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        box.Move(0, 0, 1500, 315);
        upDown.Move(1600, 0, 255, 270);
        button.Move(0, 600, 1200, 375);
        // With Max 12 and increment 5, steps from 0 give 5 and 10, then 12 rather than 15: a step
        // past Max stops at Max.
        upDown.SetMax(12);
        upDown.SetIncrement(5);
        // The change entries record the value after each step. The got and lost entries are there
        // to show whether the focus moved.
        upDown.onChange = [this] { seen.push_back("change " + std::to_string(upDown.Value())); };
        upDown.onGotFocus = [this] { seen.push_back("got"); };
        upDown.onLostFocus = [this] { seen.push_back("lost"); };
        ShowActive(window);
        // The focus must start on the box so that the Tab tests move from the box and the click
        // test has a focus to leave alone.
        box.SetFocus();
    }

    QWidget window;
    TextBox box{&window};
    UpDown upDown{&window};
    CommandButton button{&window};
    std::vector<std::string> seen;
};

TEST_F(UpDownKeysTest, TabReachesItAndUpAndDownStepItOnceEach)
{
    Press(box.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(upDown.HasFocus());
    EXPECT_EQ(window.focusWidget(), upDown.Widget());
    struct KeyStep {
        Qt::Key key;
        int32_t value;
        int changes;  // change events so far
    };
    // Traced from 0: Up gives 5, 10 and 12 (clamped), and a fourth Up changes nothing. Down gives
    // 7, 2 and 0 (clamped from -3), and a further Down changes nothing. Up gives 5 again. Every
    // other key leaves 5 and the seventh change.
    const KeyStep presses[] = {
        {Qt::Key_Up, 5, 1},     {Qt::Key_Up, 10, 2},   {Qt::Key_Up, 12, 3},   // held at Max
        {Qt::Key_Up, 12, 3},    {Qt::Key_Down, 7, 4},  {Qt::Key_Down, 2, 5},  {Qt::Key_Down, 0, 6},
        {Qt::Key_Down, 0, 6},   {Qt::Key_Up, 5, 7},
        {Qt::Key_Right, 5, 7},  {Qt::Key_Left, 5, 7},  {Qt::Key_Home, 5, 7},  {Qt::Key_End, 5, 7},
        {Qt::Key_PageUp, 5, 7}, {Qt::Key_PageDown, 5, 7},
    };
    seen.clear();
    int changes = 0;
    // Replacing the handler keeps change entries out of seen, so seen can only gain focus entries
    // from here on and must stay empty.
    upDown.onChange = [&] { ++changes; };
    for (const KeyStep& p : presses) {
        SCOPED_TRACE(testing::Message() << "key " << p.key);
        // Each key goes to whichever widget has the focus, so a key that moved the focus would
        // send the next press elsewhere.
        Press(window.focusWidget(), p.key);
        EXPECT_EQ(upDown.Value(), p.value);
        EXPECT_EQ(changes, p.changes);
        EXPECT_TRUE(upDown.HasFocus());
    }
    EXPECT_TRUE(seen.empty()) << "the focus moved";

    Press(window.focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(button.HasFocus());
    Press(window.focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(upDown.HasFocus());

    // Once disabled, UserKeyDown reports false and leaves the value at 5.
    upDown.SetEnabled(false);
    EXPECT_FALSE(upDown.UserKeyDown(38));
    EXPECT_EQ(upDown.Value(), 5);
}

TEST_F(UpDownKeysTest, AClickOnAnArrowStepsItAndLeavesTheFocusWhereItWas)
{
    // The first QToolButton child is the arrow that steps up, since one click takes the value from
    // 0 to 5.
    Click(upDown.Widget()->findChildren<QToolButton*>().first());
    EXPECT_EQ(upDown.Value(), 5);
    // Only the change entry appears, with no got or lost, so the click never moved the focus.
    EXPECT_EQ(seen, (std::vector<std::string>{"change 5"}));
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(window.focusWidget(), box.Widget());
}

TEST_F(UpDownKeysTest, TheFocusedUpDownShowsItsFocus)
{
    // Comparing grabbed images is the only check that the focus is drawn. Losing the focus must
    // bring back exactly the unfocused picture.
    const QImage unfocused = upDown.Widget()->grab().toImage();
    Press(box.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(upDown.HasFocus());
    EXPECT_NE(upDown.Widget()->grab().toImage(), unfocused) << "looks as without the focus";
    Press(window.focusWidget(), Qt::Key_Tab);
    ASSERT_FALSE(upDown.HasFocus());
    EXPECT_EQ(upDown.Widget()->grab().toImage(), unfocused);
}

}  // namespace
