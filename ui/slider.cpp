/*
 * Wraps a QSlider whose range, steps and value are held by the facade. Show copies them into the
 * widget with its signals blocked, so only the user's input reaches UserChange. Keys, the wheel
 * (through Turn) and drags all end there. UserChange clamps the value, refuses an unreachable
 * slider, stores the value and runs onChange on a real change.
 */
#include "ui/slider.h"

#include "ui/color.h"
#include "ui/focus_wheel.h"
#include "ui/key_codes.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// The value a key moves the slider to (not yet held to its range); none for other keys.
std::optional<int64_t> KeyTarget(int16_t keyCode, int32_t value, int32_t low, int32_t high, int32_t small,
                                 int32_t large)
{
    switch (keyCode) {
    case KeyUp:
    // The sum is widened to 64 bits, so a step from near the int32 limits cannot overflow before
    // clamping.
    case KeyLeft: return int64_t{value} - small;
    case KeyDown:
    case KeyRight: return int64_t{value} + small;
    case KeyPageUp: return int64_t{value} - large;
    case KeyPageDown: return int64_t{value} + large;
    case KeyHome: return low;
    case KeyEnd: return high;
    default: return std::nullopt;
    }
}

} // namespace

Slider::Slider(QWidget* parent)
    : Control(new QSlider(Qt::Horizontal, parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    auto* slider = static_cast<QSlider*>(Widget());
    slider->setFocusPolicy(Qt::StrongFocus);
    // Qt's own key rules would move it Up and Page Up toward the maximum.
    RouteMovingKeys(slider, [this](int16_t key) { UserKeyDown(key); });
    // Each notch forward is one Up key, so it moves the slider toward Min.
    TakeWheelOnlyWithFocus(*this, [this](int notches) { Turn(notches); });
    // Code never lets the widget signal (see Show), so a change here is the user's.
    QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) { UserChange(value); });
    Show();
}

// Min may exceed Max, and std::clamp needs ordered bounds. For example, with Min 10 and Max 0,
// Clamped(15) is 10.
int32_t Slider::Clamped(int32_t value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

void Slider::SetMin(int32_t min)
{
    min_ = min;
    // The value is pulled back into the new range without running onChange.
    value_ = Clamped(value_);
    Show();
}

void Slider::SetMax(int32_t max)
{
    max_ = max;
    value_ = Clamped(value_);
    Show();
}

void Slider::SetValue(int32_t value)
{
    // Out-of-range values are refused, not clamped: with a range of 0..48, SetValue(50) throws and
    // keeps the old value.
    if (value != Clamped(value))
        throw InvalidPropertyValue("Slider.Value " + std::to_string(value));
    value_ = value;
    Show();
}

void Slider::SetSmallChange(int32_t change)
{
    if (change < 0)
        throw InvalidPropertyValue("Slider.SmallChange " + std::to_string(change));
    smallChange_ = change;
    Show();
}

void Slider::SetLargeChange(int32_t change)
{
    if (change < 0)
        throw InvalidPropertyValue("Slider.LargeChange " + std::to_string(change));
    largeChange_ = change;
    Show();
}

bool Slider::UserChange(int32_t value)
{
    // When the slider is unreachable, Show puts the widget back on the stored value, undoing the
    // user's move without running onChange.
    value = Clamped(value);
    if (!Reachable()) {
        Show();
        return false;
    }
    const bool changed = value != value_;
    value_ = value;
    Show();
    if (changed)
        Fire(onChange);
    return true;
}

bool Slider::UserKeyDown(int16_t keyCode)
{
    const int32_t low = std::min(min_, max_);
    const int32_t high = std::max(min_, max_);
    const std::optional<int64_t> target = KeyTarget(keyCode, value_, low, high, smallChange_, largeChange_);
    if (!target)
        return Reachable();
    // For example, at value 46 with Max 48 and LargeChange 5, Page Down targets 51, which is
    // clamped to 48.
    return UserChange(static_cast<int32_t>(std::clamp<int64_t>(*target, low, high)));
}

void Slider::Turn(int notches)
{
    // The QPointer becomes null if a step's onChange destroys the widget, which ends the loop.
    const QPointer<QWidget> alive = Widget();
    for (int n = 0; n < std::abs(notches) && alive; ++n)
        UserKeyDown(notches > 0 ? KeyUp : KeyDown);
}

void Slider::Resized()
{
    if (Widget())
        static_cast<QSlider*>(Widget())->setOrientation(Height() > Width() ? Qt::Vertical : Qt::Horizontal);
}

void Slider::Show()
{
    if (!Widget())
        return;
    auto* slider = static_cast<QSlider*>(Widget());
    const QSignalBlocker block(slider);
    slider->setRange(std::min(min_, max_), std::max(min_, max_));
    slider->setSingleStep(smallChange_);
    slider->setPageStep(largeChange_);
    // The range is set before the value, so the new value is not clamped by the old range.
    slider->setValue(value_);
}
