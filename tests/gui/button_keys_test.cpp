// Keys on buttons as a Windows window gives them. The arrows on a focused option button select
// the next (Right, Down) or previous (Left, Up) reachable button of its group, round the ends,
// and move the focus there; a key moved it, so that button shows its focus rectangle as after Tab,
// even when the first was clicked. Enter clicks the focused command button; no window has a default
// button, so Enter in a list, a combo or anywhere else clicks none, while Escape still closes a
// dialog.
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/option_button.h"

#include "support/qt/real_input.h"

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four option buttons share the window and so form one group; `elsewhere` sits inside `frame`, a
// separate container, so it forms its own group. Button 2 is disabled, button 0 starts selected
// and focused, and `seen` logs focus and click callbacks in the order they run.
class OptionArrowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        for (int i = 0; i < 4; ++i) {
            // Each option sits 300 units below the previous one and is 255 high, so no two
            // overlap.
            options[i].Move(0, 300.0 * i, 2000, 255);
            options[i].onClick = [this, i] { seen.push_back("click " + std::to_string(i)); };
            options[i].onGotFocus = [this, i] { seen.push_back("got " + std::to_string(i)); };
            options[i].onLostFocus = [this, i] { seen.push_back("lost " + std::to_string(i)); };
        }
        button.Move(0, 1500, 1200, 375);
        elsewhere.Move(2500, 0, 2000, 255);
        // Selecting the button in the other container lets the tests check that arrows in the
        // window's group never clear it.
        elsewhere.SetValue(true);
        options[2].SetEnabled(false);
        options[0].SetValue(true);
        ShowActive(window);
        options[0].SetFocus();
        // Cleared so that the focus events raised by setup do not count as steps of a test.
        seen.clear();
    }

    // Gives the index of the one selected option, or -1 if none is selected; a second selected
    // option fails the test at once.
    int Selected() const
    {
        int selected = -1;
        for (int i = 0; i < 4; ++i)
            if (options[i].Value()) {
                EXPECT_EQ(selected, -1) << "two selected";
                selected = i;
            }
        return selected;
    }

    QWidget window;
    OptionButton options[4] = {OptionButton(&window), OptionButton(&window), OptionButton(&window),
                               OptionButton(&window)};
    CommandButton button{&window};
    QWidget frame{&window};
    OptionButton elsewhere{&frame};
    std::vector<std::string> seen;
};

TEST_F(OptionArrowsTest, ArrowsSelectTheNextOrPreviousReachableButtonOfTheGroupRoundTheEnds)
{
    struct Step {
        Qt::Key key;
        int selected;  // 2 is disabled: passed over
    };
    // Traced from 0: Right gives 1, then 3 (2 is passed over), then wraps to 0. Down gives 1, then
    // 3. Left gives 1, then 0. Up wraps to 3, then 1.
    const Step steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 3}, {Qt::Key_Right, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 3},
        {Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Up, 3},    {Qt::Key_Up, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "key " << s.key);
        // The key goes to whatever holds the focus now, so each step starts from where the
        // previous arrow left the focus.
        Press(window.focusWidget(), s.key);
        EXPECT_EQ(Selected(), s.selected);
        EXPECT_TRUE(options[s.selected].HasFocus());
        EXPECT_EQ(window.focusWidget(), options[s.selected].Widget());
    }
    EXPECT_TRUE(elsewhere.Value()) << "another container's group";
    EXPECT_FALSE(button.HasFocus());
}

TEST_F(OptionArrowsTest, TheButtonArrivedAtTakesTheFocusThenRunsItsClick)
{
    Press(window.focusWidget(), Qt::Key_Down);
    // Order matters: the old button loses the focus before the new one gets it, and only then does
    // the new one's click run.
    EXPECT_EQ(seen, (std::vector<std::string>{"lost 0", "got 1", "click 1"}));
    seen.clear();
    // With 3 hidden and 2 disabled, Down from 1 finds nothing below it and wraps round to 0.
    options[3].SetVisible(false);
    Press(window.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(seen, (std::vector<std::string>{"lost 1", "got 0", "click 0"}));
    seen.clear();

    // With no other reachable button of its group the arrows leave it as it is.
    options[1].SetEnabled(false);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        Press(window.focusWidget(), key);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(options[0].HasFocus());
    EXPECT_FALSE(options[2].UserKeyDown(39)) << "2 is not reachable";
}

TEST_F(OptionArrowsTest, TheButtonAnArrowReachesShowsItsFocusRectangle)
{
    options[0].SetCaption("graph x 1");
    options[1].SetCaption("graph x 2");
    auto* second = static_cast<QRadioButton*>(options[1].Widget());
    // Selected and unfocused, as it looks once the focus has gone on.
    options[1].SetValue(true);
    const QImage unfocused = second->grab().toImage();

    // The focus comes from a mouse click near the indicator, so any focus rectangle that appears
    // afterwards can only come from the arrow key.
    Click(options[0].Widget(), QPoint(6, options[0].Widget()->height() / 2));
    ASSERT_TRUE(options[0].Value());
    ASSERT_TRUE(options[0].HasFocus());
    Press(window.focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(options[1].Value());
    ASSERT_TRUE(options[1].HasFocus());
    const QImage focused = second->grab().toImage();

    QStyleOptionButton option;
    option.initFrom(second);
    option.text = second->text();
    const QRect focusRect = second->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, second);
    // Counts the pixels that changed inside the style's focus rectangle grown by one pixel on each
    // side; changes elsewhere on the button are ignored.
    int differing = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y) && focusRect.adjusted(-1, -1, 1, 1).contains(x, y))
                ++differing;
    EXPECT_GT(differing, 0) << "no focus rectangle round \"graph x 2\"";
}

// A dialog laid out as "Guardar memoria": a list, a combo and a label, then "Cancelar" and
// "Guardar".
class DialogEnterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.resize(400, 300);
        list.Move(120, 120, 3000, 1500);
        for (const char* entry : {"01: uno", "02: dos"})
            list.AddItem(entry);
        list.SetListIndex(0);
        combo.Move(120, 1800, 1500, 315);
        combo.AddItem("1");
        combo.AddItem("2");
        combo.SetListIndex(0);
        label.Move(120, 2200, 1500, 255);
        cancel.Move(3300, 3600, 1200, 375);
        store.Move(4600, 3600, 1200, 375);
        // Cancel closes the dialog through done(0), while Guardar only counts, so the dialog stays
        // open after a store.
        cancel.onClick = [this] {
            ++cancels;
            dialog.done(0);
        };
        store.onClick = [this] { ++stores; };
        ShowActive(dialog);
    }

    // A push button that reports itself as default is drawn that way and is clicked by Enter from
    // any widget; none may report it.
    bool AnyDefault() const
    {
        for (const CommandButton* b : {&cancel, &store})
            if (static_cast<QPushButton*>(b->Widget())->isDefault())
                return true;
        return false;
    }

    QDialog dialog;
    ListBox list{&dialog};
    ComboBox combo{&dialog};
    Label label{&dialog};
    CommandButton cancel{&dialog};
    CommandButton store{&dialog};
    int cancels = 0;
    int stores = 0;
};

TEST_F(DialogEnterTest, EnterAwayFromAButtonClicksNone)
{
    EXPECT_FALSE(AnyDefault()) << "drawn as the default";
    list.SetFocus();
    // Both the main Return key and the keypad Enter go to each widget and to the dialog itself.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Press(list.Widget(), key);
        Press(combo.Widget(), key);
        Press(label.Widget(), key);
        Press(&dialog, key);
    }
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(dialog.isVisible());
    // Enter also leaves the list's selection where it was.
    EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(DialogEnterTest, EnterClicksTheFocusedButtonOnlyAndEscapeStillCloses)
{
    store.SetFocus();
    Press(store.Widget(), Qt::Key_Return);
    // A real keypad Enter carries the keypad modifier, so the press sends it too.
    Press(store.Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(stores, 2);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(AnyDefault()) << "a focused button became the default";
    list.SetFocus();
    Press(list.Widget(), Qt::Key_Return);
    EXPECT_EQ(stores, 2);

    // Escape rejects the dialog through QDialog's own handling, so Cancel's click never runs and
    // `cancels` stays 0.
    Press(list.Widget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(cancels, 0);
}

// A plain QWidget rather than a dialog, so no dialog default-button logic is involved.
TEST(CommandButtonEnter, EnterClicksTheFocusedButtonOfAnOrdinaryWindow)
{
    QWidget window;
    CommandButton bypass(&window), other(&window);
    bypass.Move(0, 0, 600, 300);
    other.Move(0, 600, 600, 300);
    int bypasses = 0, others = 0;
    bypass.onClick = [&] { ++bypasses; };
    other.onClick = [&] { ++others; };
    ShowActive(window);
    bypass.SetFocus();
    Press(window.focusWidget(), Qt::Key_Return);
    Press(window.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    // Space clicks a focused button as well, so three presses give three clicks.
    Press(window.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(bypasses, 3);
    EXPECT_EQ(others, 0);

    // A disabled button takes no clicks, so after focusing `other` the Return goes to `other`
    // alone.
    bypass.SetEnabled(false);
    other.SetFocus();
    Press(window.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(bypasses, 3);
}

}  // namespace
