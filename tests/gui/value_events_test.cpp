// What runs when code sets a control's value, and what a user's gesture runs.
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/list_box.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/slider.h"
#include "ui/up_down.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Handler returns a lambda that captures this, so each run adds to this Counter's own count.
struct Counter {
    int count = 0;
    std::function<void()> Handler()
    {
        return [this] { ++count; };
    }
};

// A Slider's SetValue never runs onChange. UserChange runs it only when the value actually moves,
// and clamps a value past Max to Max.
TEST(SliderEvents, ValueSetByCodeRunsNothingButAUsersMoveDoes)
{
    QWidget window;
    Slider slider(&window);
    slider.SetMax(48);
    Counter changes;
    slider.onChange = changes.Handler();

    slider.SetValue(24);
    slider.SetValue(0);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(slider.Value(), 0);

    EXPECT_TRUE(slider.UserChange(5));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(slider.Value(), 5);
    slider.UserChange(5); // a key that does not move it
    EXPECT_EQ(changes.count, 1);
    slider.UserChange(99); // a person cannot move it past its end
    EXPECT_EQ(slider.Value(), 48);
}

// With Min 10, Max 40, small change 2 and large change 7, traced from 25: Up gives 23 and Left
// gives 21, both toward Min. Down gives 23 and Right gives 25. PageUp gives 18, PageDown 25, then
// PageUp 18, 11 and 10, held at Min instead of 4. Home goes to Min and End to Max. A key that
// leaves the value unchanged adds no change.
TEST(SliderEvents, KeysMoveTowardMinWithUpAndPageUpByTheSmallAndLargeChange)
{
    QWidget window;
    Slider slider(&window);
    slider.SetMin(10);
    slider.SetMax(40);
    slider.SetValue(25);
    // Small and large changes default to 1 and 5, checked before they are set.
    EXPECT_EQ(slider.SmallChange(), 1);
    EXPECT_EQ(slider.LargeChange(), 5);
    slider.SetSmallChange(2);
    slider.SetLargeChange(7);
    Counter changes;
    slider.onChange = changes.Handler();
    auto* widget = static_cast<QSlider*>(slider.Widget());

    struct Press {
        Qt::Key key;
        int32_t value;
        int changes;  // onChange runs so far
    };
    const Press presses[] = {
        {Qt::Key_Up, 23, 1},       {Qt::Key_Left, 21, 2},     {Qt::Key_Down, 23, 3},
        {Qt::Key_Right, 25, 4},    {Qt::Key_PageUp, 18, 5},   {Qt::Key_PageDown, 25, 6},
        {Qt::Key_PageUp, 18, 7},   {Qt::Key_PageUp, 11, 8},   {Qt::Key_PageUp, 10, 9},   // held at Min
        {Qt::Key_Up, 10, 9},       {Qt::Key_Home, 10, 9},     {Qt::Key_End, 40, 10},
        {Qt::Key_Down, 40, 10},    {Qt::Key_Home, 10, 11},
        {Qt::Key_A, 10, 11},       // not a slider key
    };
    // The same table runs with the slider wide and then tall. Each pass restores 25 and zeroes the
    // count so the traced values apply to both passes.
    for (const bool upright : {false, true}) {
        // Standing upright does not turn the keys round.
        slider.Move(0, 0, upright ? 300 : 1500, upright ? 1500 : 300);
        slider.SetValue(25);
        changes.count = 0;
        for (const Press& p : presses) {
            SCOPED_TRACE(testing::Message() << upright << " key " << p.key);
            // The key is sent straight to the QSlider, so the wrapper's Value and the QSlider's
            // value must agree after each press.
            QKeyEvent press(QEvent::KeyPress, p.key, Qt::NoModifier);
            QApplication::sendEvent(widget, &press);
            EXPECT_EQ(slider.Value(), p.value);
            EXPECT_EQ(widget->value(), p.value);
            EXPECT_EQ(changes.count, p.changes);
        }
    }

    // A disabled slider refuses UserKeyDown. The value stays at the table's final 10 and the count
    // stays at 11.
    slider.SetEnabled(false);
    EXPECT_FALSE(slider.UserKeyDown(40));
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(changes.count, 11);
}

// A value outside Min..Max, or a negative small or large change, throws InvalidPropertyValue and
// leaves the stored value at 3.
TEST(SliderEvents, OutOfRangeValueIsRefused)
{
    QWidget window;
    Slider slider(&window);
    slider.SetMax(6);
    slider.SetValue(3);
    EXPECT_THROW(slider.SetValue(7), InvalidPropertyValue);
    EXPECT_THROW(slider.SetValue(-1), InvalidPropertyValue);
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_THROW(slider.SetSmallChange(-1), InvalidPropertyValue);
    EXPECT_THROW(slider.SetLargeChange(-1), InvalidPropertyValue);
}

// Unlike Slider, a ScrollBar's SetValue runs onChange before it returns, and only when the value
// changes. With Min 20, a value of 19 throws.
TEST(ScrollBarEvents, ValueSetByCodeRunsChangeInsideTheAssignmentOnlyWhenItChanges)
{
    QWidget window;
    ScrollBar bar(&window);
    bar.SetMin(20);
    bar.SetMax(20000);
    bool guard = false;
    std::vector<int32_t> seen;
    bar.onChange = [&] {
        if (!guard)
            seen.push_back(bar.Value());
    };

    bar.SetValue(1000);
    EXPECT_EQ(seen, std::vector<int32_t>{1000}); // ran before SetValue returned
    bar.SetValue(1000);
    EXPECT_EQ(seen.size(), 1u);

    // A handler checks a flag set around the assignment to ignore changes made by code.
    guard = true; // the way code keeps the handler out: set True, set False
    bar.SetValue(500);
    guard = false;
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(bar.Value(), 500);
    EXPECT_THROW(bar.SetValue(19), InvalidPropertyValue);
}

// From 40, drag positions 41, 42 and 42 run onScroll twice, because the repeated 42 runs nothing.
// UserScrollEnd runs onChange once, since 42 differs from 40. A drag to 44 and back to 43 ends
// where it began, so the release runs no change.
TEST(ScrollBarEvents, ThumbDragScrollsAtEachPositionAndChangesOnRelease)
{
    QWidget window;
    ScrollBar bar(&window);
    bar.SetMax(70);
    bar.SetValue(40);
    Counter changes, scrolls;
    bar.onChange = changes.Handler();
    bar.onScroll = scrolls.Handler();

    bar.UserScroll(41);
    bar.UserScroll(42);
    bar.UserScroll(42);
    EXPECT_EQ(scrolls.count, 2);
    EXPECT_EQ(changes.count, 0);
    bar.UserScrollEnd();
    EXPECT_EQ(changes.count, 1);

    bar.UserChange(43); // an arrow
    EXPECT_EQ(changes.count, 2);
    bar.UserChange(43);
    EXPECT_EQ(changes.count, 2);

    bar.UserScroll(44); // dragged away and back: no change at release
    bar.UserScroll(43);
    bar.UserScrollEnd();
    EXPECT_EQ(changes.count, 2);
}

// Code changing the value runs onClick. Setting the same value again does not, and each UserClick
// toggles the value and runs onClick. The total is 2 runs from code and 2 from clicks, making 4.
// Value 3 is refused.
TEST(CheckBoxEvents, CodeFiresClickOnChangeAndUserClickToggles)
{
    QWidget window;
    CheckBox box(&window);
    Counter clicks;
    box.onClick = clicks.Handler();

    box.SetValue(1);
    EXPECT_EQ(clicks.count, 1);
    box.SetValue(1);
    EXPECT_EQ(clicks.count, 1);
    box.SetValue(0);
    EXPECT_EQ(clicks.count, 2);

    box.UserClick();
    EXPECT_EQ(box.Value(), 1);
    box.UserClick();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count, 4);
    EXPECT_THROW(box.SetValue(3), InvalidPropertyValue);
}

// Inside primary's handler, Value already reads 1. Partner's SetValue(1) does change partner, and
// its onClick does run, but it counts nothing while updating is set.
TEST(CheckBoxEvents, TheHandlerSeesTheNewValue)
{
    QWidget window;
    CheckBox primary(&window), partner(&window);
    bool updating = false;
    int partnerSends = 0;
    partner.onClick = [&] {
        if (!updating)
            ++partnerSends;
    };
    // The copy-to-partner pattern: the handler reads the new value and copies it under the guard.
    primary.onClick = [&] {
        updating = true;
        partner.SetValue(primary.Value());
        updating = false;
    };
    primary.UserClick();
    EXPECT_EQ(partner.Value(), 1);
    EXPECT_EQ(partnerSends, 0);
}

// Option buttons exclude each other only among children of the same parent widget, so celsius in
// otherFrame stays set. Selecting distance clears time without running time's handler. A user's
// click runs the handler even when the button is already selected: 1 run from code and 2 from
// clicks give 3.
TEST(OptionButtonEvents, ButtonsOfOneContainerExcludeEachOther)
{
    QWidget window;
    QWidget otherFrame(&window);
    OptionButton time(&window), distance(&window), celsius(&otherFrame);
    Counter timeClicks, distanceClicks;
    time.onClick = timeClicks.Handler();
    distance.onClick = distanceClicks.Handler();
    celsius.SetValue(true);

    time.SetValue(true);
    EXPECT_EQ(timeClicks.count, 1);
    distance.SetValue(true);
    EXPECT_TRUE(distance.Value());
    EXPECT_FALSE(time.Value());
    EXPECT_TRUE(celsius.Value()); // another container
    EXPECT_EQ(distanceClicks.count, 1);
    EXPECT_EQ(timeClicks.count, 1); // cleared buttons run nothing

    distance.SetValue(true); // already selected
    EXPECT_EQ(distanceClicks.count, 1);
    distance.SetValue(false); // setting False runs nothing
    EXPECT_EQ(distanceClicks.count, 1);
    EXPECT_FALSE(distance.Value());

    time.UserClick();
    time.UserClick(); // a person's click always runs the handler
    EXPECT_EQ(timeClicks.count, 3);
    EXPECT_TRUE(time.Value());
}

// The same checks run on a combo and a list through ListControl, each with a fresh Counter. Both
// start at index -1. SetListIndex runs onClick only when the index changes, but UserSelect of the
// current index still runs it. Index 3 is out of range for three items. Clear resets to -1 without
// running anything.
TEST(ListEvents, ComboAndListRunClickWhenCodeChangesTheIndex)
{
    QWidget window;
    ComboBox combo(&window);
    ListBox list(&window);
    for (ListControl* control : {static_cast<ListControl*>(&combo), static_cast<ListControl*>(&list)}) {
        Counter clicks;
        control->onClick = clicks.Handler();
        control->AddItem("   Bypass");
        control->AddItem("Buttw -6dB");
        control->AddItem("Buttw -12dB");
        EXPECT_EQ(control->ListIndex(), -1);
        EXPECT_EQ(clicks.count, 0);

        control->SetListIndex(2);
        EXPECT_EQ(clicks.count, 1);
        EXPECT_EQ(control->Text(), "Buttw -12dB");
        control->SetListIndex(2);
        EXPECT_EQ(clicks.count, 1);
        control->UserSelect(2);
        EXPECT_EQ(clicks.count, 2);
        EXPECT_THROW(control->SetListIndex(3), InvalidPropertyValue);

        control->Clear();
        EXPECT_EQ(control->ListIndex(), -1);
        EXPECT_EQ(control->ListCount(), 0);
        EXPECT_EQ(clicks.count, 2);
    }
}

// Inserting "a" at 0 shifts the highlight from 1 to 2 along with its tick. Removing entry 0 brings
// the highlight back to 1. Removing the highlighted entry itself leaves -1.
TEST(ListEvents, InsertingAndRemovingKeepsTheHighlightedEntry)
{
    QWidget window;
    ListBox list(&window, true);
    list.AddItem("b");
    list.AddItem("c");
    list.SetSelected(1, true);
    list.SetListIndex(1);
    list.AddItem("a", 0);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), "c");
    EXPECT_TRUE(list.Selected(2)); // the tick moves with its entry
    EXPECT_FALSE(list.Selected(0));
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
}

// Ticks and the highlight are separate. SetListIndex(0) runs onClick without ticking entry 0, and
// SetSelected runs nothing. A UserTick both toggles the tick and highlights its entry, running
// onClick.
TEST(ListEvents, CheckBoxListTicksAreKeptApartFromTheHighlight)
{
    QWidget window;
    ListBox list(&window, true);
    Counter clicks;
    list.onClick = clicks.Handler();
    for (int n = 1; n <= 4; ++n)
        list.AddItem(std::to_string(n) + " - empty");
    list.SetSelected(2, true); // a tick by code runs nothing
    list.SetListIndex(0);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_FALSE(list.Selected(0));

    list.UserTick(3); // a person's tick highlights the entry too
    EXPECT_TRUE(list.Selected(3));
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_EQ(clicks.count, 2);
    list.UserTick(3);
    EXPECT_FALSE(list.Selected(3));
}

// After 98, UserUp reaches 99 and runs onChange, while a second UserUp at Max runs nothing.
// SetValue(0) runs onChange, and UserDown at 0 runs nothing. The value 100 exceeds Max 99 and is
// refused.
TEST(UpDownEvents, CodeFiresOnChangeAndArrowsStopAtTheEnds)
{
    QWidget window;
    UpDown upDown(&window);
    upDown.SetMax(99);
    std::vector<int32_t> seen;
    upDown.onChange = [&] { seen.push_back(upDown.Value()); };

    upDown.SetValue(98);
    upDown.SetValue(98);
    EXPECT_EQ(seen, std::vector<int32_t>{98});
    upDown.UserUp();
    upDown.UserUp(); // at the top already
    EXPECT_EQ(seen, (std::vector<int32_t>{98, 99}));
    upDown.SetValue(0);
    upDown.UserDown();
    EXPECT_EQ(seen, (std::vector<int32_t>{98, 99, 0}));
    EXPECT_THROW(upDown.SetValue(100), InvalidPropertyValue);
}

} // namespace
