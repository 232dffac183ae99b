// A person works the Qt widgets; their signals must reach the facades' gesture entry points.
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/list_box.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/slider.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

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
    first.SetValue(true);

    static_cast<QPushButton*>(button.Widget())->click();
    static_cast<QCheckBox*>(check.Widget())->click();
    static_cast<QRadioButton*>(second.Widget())->click();

    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(checkClicks, 1);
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
    slider.SetMax(48);
    bar.SetMax(70);
    upDown.SetMax(99);
    int sliderChanges = 0, barChanges = 0, upDownChanges = 0;
    slider.onChange = [&] { ++sliderChanges; };
    bar.onChange = [&] { ++barChanges; };
    upDown.onChange = [&] { ++upDownChanges; };

    static_cast<QSlider*>(slider.Widget())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    static_cast<QScrollBar*>(bar.Widget())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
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
    ListBox list(&window, true);
    for (const char* item : {"a", "b", "c"}) {
        combo.AddItem(item);
        list.AddItem(item);
    }
    int comboClicks = 0, listClicks = 0;
    combo.onClick = [&] { ++comboClicks; };
    list.onClick = [&] { ++listClicks; };

    emit static_cast<QComboBox*>(combo.Widget())->activated(2);
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(comboClicks, 1);

    auto* widget = static_cast<QListWidget*>(list.Widget());
    widget->setCurrentRow(1);
    EXPECT_EQ(list.ListIndex(), 1);
    widget->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(listClicks, 2);
}

} // namespace
