/*
 * Keeps a scroll bar's range, steps and value in the ScrollBar's fields and mirrors them into a Qt
 * scroll bar, with its signals blocked while it is written. Any Qt signal that reaches the
 * handlers is therefore the user's: a drag goes to UserScroll, its release to UserScrollEnd, other
 * moves to UserChange. Keys and wheel notches work out a target, clamp it and go through
 * UserChange too. Min may exceed Max throughout.
 */
#include "ui/scroll_bar.h"

#include "ui/color.h"
#include "ui/focus_mark.h"
#include "ui/focus_wheel.h"
#include "ui/key_codes.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Qt's bar shows no focus: this one marks its thumb (the whole bar when it has no thumb).
class FocusMarkedBar : public QScrollBar {
public:
    FocusMarkedBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    // The mark is drawn after Qt's painting so it lies on top of the thumb.
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        DrawFocusMark(*this, thumb.isEmpty() ? rect() : thumb);
    }
};

// The value a key moves the bar to (not yet held to its range); none for other keys. Min may be
// the higher end.
std::optional<int64_t> KeyTarget(int16_t keyCode, int32_t value, int32_t min, int32_t max, int32_t small,
                                 int32_t large)
{
    // Up moves toward Min in either order: min 0, max 100, value 50, small 5 gives 45; min 100,
    // max 0 gives 55.
    const int64_t toMin = min <= max ? -1 : 1;
    switch (keyCode) {
    case KeyLeft:
    case KeyUp: return value + toMin * small;
    case KeyRight:
    case KeyDown: return value - toMin * small;
    case KeyPageUp: return value + toMin * large;
    case KeyPageDown: return value - toMin * large;
    case KeyHome: return min;
    case KeyEnd: return max;
    default: return std::nullopt;
    }
}

} // namespace

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation)
    : Control(new FocusMarkedBar(orientation, parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    // The widget is the FocusMarkedBar made in the initializer, so it is a QScrollBar.
    auto* bar = static_cast<QScrollBar*>(Widget());
    bar->setFocusPolicy(Qt::StrongFocus);
    RouteMovingKeys(bar, [this](int16_t key) { UserKeyDown(key); });
    TakeWheelOnlyWithFocus(*this, [this](int notches) { Turn(notches); });
    // Code never lets the widget signal (see Show), so these are the user's.
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, bar](int value) {
        // A held thumb means a drag, reported as scrolling; anything else is a finished change.
        if (bar->isSliderDown())
            UserScroll(value);
        else
            UserChange(value);
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] { UserScrollEnd(); });
    // Pushes the defaults (0 to 32767, value 0) into the Qt bar.
    Show();
}

// Works with either order: min 10, max 0, value 15 gives 10.
int32_t ScrollBar::Clamped(int32_t value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::SetMin(int32_t min)
{
    min_ = min;
    // The value is clamped to the new range but no event fires, even if it moved.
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
    // Code must pass an in-range value; it is not clamped like a user's.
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
    // An unreachable bar is put back to value_, undoing the user's move.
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

bool ScrollBar::UserKeyDown(int16_t keyCode)
{
    const std::optional<int64_t> target = KeyTarget(keyCode, value_, min_, max_, smallChange_, largeChange_);
    if (!target)
        return Reachable();
    // Clamping in 64 bits keeps value plus a change from overflowing: 32760 plus 100 becomes 32767
    // before the cast.
    const int64_t low = std::min(min_, max_);
    const int64_t high = std::max(min_, max_);
    return UserChange(static_cast<int32_t>(std::clamp(*target, low, high)));
}

void ScrollBar::Turn(int notches)
{
    // A notch moves the bar as far as Qt's own bar moves it for one: the desktop's wheel lines of
    // SmallChange, at most LargeChange.
    const int64_t step = std::min<int64_t>(int64_t{QApplication::wheelScrollLines()} * smallChange_, largeChange_);
    // A forward notch moves toward Min. With 3 wheel lines, SmallChange 1 and LargeChange 10, the
    // step is 3: value 50 on 0 to 100 goes to 47, then 44.
    const int64_t towardMin = (min_ <= max_ ? -1 : 1) * (notches > 0 ? 1 : -1);
    const int64_t low = std::min(min_, max_);
    const int64_t high = std::max(min_, max_);
    // A handler run by UserChange may destroy the widget; the QPointer then goes null and the loop
    // stops.
    const QPointer<QWidget> alive = Widget();
    for (int n = 0; n < std::abs(notches) && alive; ++n)
        UserChange(static_cast<int32_t>(std::clamp(value_ + towardMin * step, low, high)));
}

bool ScrollBar::UserScroll(int32_t value)
{
    if (!Reachable()) {
        Show();
        return false;
    }
    if (!dragging_) {
        // The value before the first move of a drag, for UserScrollEnd to compare.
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
    // A release with no drag recorded fires nothing.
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
    // Blocking stops setRange and setValue from reaching the valueChanged handler, so code's
    // changes are never taken for the user's.
    const QSignalBlocker block(bar);
    bar->setRange(std::min(min_, max_), std::max(min_, max_));
    bar->setSingleStep(smallChange_);
    bar->setPageStep(largeChange_);
    bar->setValue(value_);
}
