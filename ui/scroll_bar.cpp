#include "ui/scroll_bar.h"

#include "ui/color.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation)
    : Control(new QScrollBar(orientation, parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    auto* bar = static_cast<QScrollBar*>(Widget());
    // Code never lets the widget signal (see Show), so these are the user's.
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, bar](int value) {
        if (bar->isSliderDown())
            UserScroll(value);
        else
            UserChange(value);
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] { UserScrollEnd(); });
    Show();
}

int32_t ScrollBar::Clamped(int32_t value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::SetMin(int32_t min)
{
    min_ = min;
    value_ = Clamped(value_);
    Show();
}

void ScrollBar::SetMax(int32_t max)
{
    max_ = max;
    value_ = Clamped(value_);
    Show();
}

void ScrollBar::SetSmallChange(int32_t change)
{
    smallChange_ = change;
    Show();
}

void ScrollBar::SetLargeChange(int32_t change)
{
    largeChange_ = change;
    Show();
}

void ScrollBar::SetValue(int32_t value)
{
    if (value != Clamped(value))
        throw InvalidPropertyValue("ScrollBar.Value " + std::to_string(value));
    if (value == value_)
        return;
    value_ = value;
    Show();
    Fire(onChange);
}

bool ScrollBar::UserChange(int32_t value)
{
    if (!Reachable()) {
        Show();
        return false;
    }
    value = Clamped(value);
    const bool changed = value != value_;
    value_ = value;
    Show();
    if (changed)
        Fire(onChange);
    return true;
}

bool ScrollBar::UserScroll(int32_t value)
{
    if (!Reachable()) {
        Show();
        return false;
    }
    if (!dragging_) {
        dragging_ = true;
        dragStart_ = value_;
    }
    value = Clamped(value);
    const bool changed = value != value_;
    value_ = value;
    Show();
    if (changed)
        Fire(onScroll);
    return true;
}

bool ScrollBar::UserScrollEnd()
{
    if (!dragging_)
        return false;
    dragging_ = false;
    if (value_ != dragStart_)
        Fire(onChange);
    return true;
}

void ScrollBar::Show()
{
    if (!Widget())
        return;
    auto* bar = static_cast<QScrollBar*>(Widget());
    const QSignalBlocker block(bar);
    bar->setRange(std::min(min_, max_), std::max(min_, max_));
    bar->setSingleStep(smallChange_);
    bar->setPageStep(largeChange_);
    bar->setValue(value_);
}
