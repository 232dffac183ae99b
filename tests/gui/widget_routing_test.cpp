// A person works the Qt widgets; their signals, and the focus they take, must reach the facades.
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/slider.h"
#include "ui/text_box.h"
#include "ui/up_down.h"

#include "support/qt/real_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each button kind is clicked through its Qt widget. The facade's click handler must run once, and
// its value must follow the widget. The two option buttons share one parent, so checking the
// second takes the check from the first.
TEST(WidgetRouting, ButtonsAndBoxes)
{
    QWidget window;
    CommandButton button(&window);
    CheckBox check(&window);
    OptionButton first(&window), second(&window);
    int buttonClicks = 0, checkClicks = 0, secondClicks = 0;
    button.onClick = [&] { ++buttonClicks; };
    check.onClick = [&] { ++checkClicks; };
    second.onClick = [&] { ++secondClicks; };
    // The first option starts checked, so clicking the second has to uncheck it. This is checked
    // on both the facade and the widget.
    first.SetValue(true);

    // The casts rely on each facade's Widget() being that Qt class. click() emits the same signals
    // a mouse click does.
    static_cast<QPushButton*>(button.Widget())->click();
    static_cast<QCheckBox*>(check.Widget())->click();
    static_cast<QRadioButton*>(second.Widget())->click();

    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(checkClicks, 1);
    // A check box's Value is an int, with 1 meaning checked.
    EXPECT_EQ(check.Value(), 1);
    EXPECT_EQ(static_cast<QCheckBox*>(check.Widget())->checkState(), Qt::Checked);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_TRUE(second.Value());
    EXPECT_FALSE(first.Value());
    EXPECT_FALSE(static_cast<QRadioButton*>(first.Widget())->isChecked());
}

TEST(WidgetRouting, SliderScrollBarAndUpDown)
{
    QWidget window;
    Slider slider(&window);
    ScrollBar bar(&window);
    UpDown upDown(&window);
    // Each maximum leaves room above 0, so one single step from the start lands on 1 rather than
    // being held at the top.
    slider.SetMax(48);
    bar.SetMax(70);
    upDown.SetMax(99);
    int sliderChanges = 0, barChanges = 0, upDownChanges = 0;
    slider.onChange = [&] { ++sliderChanges; };
    bar.onChange = [&] { ++barChanges; };
    upDown.onChange = [&] { ++upDownChanges; };

    static_cast<QSlider*>(slider.Widget())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    static_cast<QScrollBar*>(bar.Widget())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The first QToolButton child is taken as the step that raises the value by one.
    upDown.Widget()->findChildren<QToolButton*>().first()->click();

    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(sliderChanges, 1);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(barChanges, 1);
    EXPECT_EQ(upDown.Value(), 1);
    EXPECT_EQ(upDownChanges, 1);
}

TEST(WidgetRouting, ComboAndCheckBoxList)
{
    QWidget window;
    ComboBox combo(&window);
    // The true argument builds the check-box kind of list, matching the "check-box list" row of
    // the focus table below.
    ListBox list(&window, true);
    for (const char* item : {"a", "b", "c"}) {
        combo.AddItem(item);
        list.AddItem(item);
    }
    int comboClicks = 0, listClicks = 0;
    combo.onClick = [&] { ++comboClicks; };
    list.onClick = [&] { ++listClicks; };

    // The signal is emitted directly, as Qt does when a person picks an entry. The facade must
    // take index 2 and count exactly one click.
    emit static_cast<QComboBox*>(combo.Widget())->activated(2);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(comboClicks, 1);

    auto* widget = static_cast<QListWidget*>(list.Widget());
    widget->setCurrentRow(1);
    EXPECT_EQ(list.ListIndex(), 1);
    // Checking an entry both marks it selected and moves ListIndex to it.
    widget->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(list.ListIndex(), 2);
    // The row change and the check change each count as one click, giving 2.
    EXPECT_EQ(listClicks, 2);
}

// One row of the focus table holds three things: a name for the failure trace, a factory that
// builds the control under a parent, and the widget that a click targets.
struct FocusTaker {
    const char* kind;
    std::function<std::unique_ptr<Control>(QWidget*)> make;
    // Where a click gives it the focus; none for a kind that takes it by Tab only.
    std::function<QWidget*(Control&)> clickAt;
};

QWidget* ItsWidget(Control& control) { return control.Widget(); }
// List kinds take mouse presses on their viewport, where the entries are drawn, so the click goes
// there.
QWidget* ItsEntries(Control& control) { return static_cast<QListWidget*>(control.Widget())->viewport(); }

// Tab or a click gives the control the focus, and the control that had it hears it has lost it.
TEST(WidgetRouting, EveryKindThatTakesTheFocusIsTheFocusedControl)
{
    // The combo and up-down rows have no click target, so only Tab is tried for them.
    const FocusTaker takers[] = {
        {"text box", [](QWidget* p) { return std::make_unique<TextBox>(p); }, ItsWidget},
        {"command button", [](QWidget* p) { return std::make_unique<CommandButton>(p); }, ItsWidget},
        {"check box", [](QWidget* p) { return std::make_unique<CheckBox>(p); }, ItsWidget},
        {"option button", [](QWidget* p) { return std::make_unique<OptionButton>(p); }, ItsWidget},
        {"list", [](QWidget* p) { return std::make_unique<ListBox>(p); }, ItsEntries},
        {"check-box list", [](QWidget* p) { return std::make_unique<ListBox>(p, true); }, ItsEntries},
        {"file list", [](QWidget* p) { return std::make_unique<FileListBox>(p); }, ItsEntries},
        {"combo", [](QWidget* p) { return std::make_unique<ComboBox>(p); }, nullptr},
        {"slider", [](QWidget* p) { return std::make_unique<Slider>(p); }, ItsWidget},
        {"scroll bar", [](QWidget* p) { return std::make_unique<ScrollBar>(p); }, ItsWidget},
        {"up-down", [](QWidget* p) { return std::make_unique<UpDown>(p); }, nullptr},
    };
    for (const FocusTaker& taker : takers) {
        SCOPED_TRACE(taker.kind);
        // Each kind gets a fresh window, so no focus state carries over from one kind to the next.
        QWidget window;
        window.resize(300, 200);
        // The text box is created first, so it comes before the control in Qt's default tab order.
        // That way, Tab from it lands on the control.
        TextBox before(&window);
        before.Move(0, 0, 1500, 315);
        const std::unique_ptr<Control> control = taker.make(&window);
        // The control sits clear of the text box, so a click at (4, 4) on it reaches the control
        // alone.
        control->Move(0, 600, 3000, 900);
        std::vector<std::string> heard;
        before.onLostFocus = [&] { heard.push_back("before lost"); };
        control->onGotFocus = [&] { heard.push_back("got"); };
        // Qt hands out keyboard focus only inside a shown, active window.
        ShowActive(window);

        std::vector<std::function<void()>> gives = {[&] { PressOnKeyboard(window, Qt::Key_Tab); }};
        if (taker.clickAt)
            gives.push_back([&] { Click(taker.clickAt(*control), QPoint(4, 4)); });
        for (const auto& give : gives) {
            // Every way of giving focus starts from the text box holding focus and an empty log.
            // The log must then hold exactly one loss followed by one gain.
            before.SetFocus();
            heard.clear();
            give();
            EXPECT_TRUE(control->HasFocus());
            EXPECT_FALSE(before.HasFocus());
            EXPECT_EQ(heard, (std::vector<std::string>{"before lost", "got"}));
        }
    }
}

} // namespace
