#include "ui/slider.h"

#include "ui/color.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

Slider::Slider(QWidget* parent)
    : Control(new QSlider(Qt::Horizontal, parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    auto* slider = static_cast<QSlider*>(Widget());
    slider->setFocusPolicy(Qt::StrongFocus);
    // Code never lets the widget signal (see Show), so a change here is the user's.
    QObject::connect(slider, &QSlider::valueChanged, slider, [this](int value) { UserChange(value); });
    Show();
}

void Slider::SetMin(int32_t min)
{
    min_ = min;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    Show();
}

void Slider::SetMax(int32_t max)
{
    max_ = max;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    Show();
}

void Slider::SetValue(int32_t value)
{
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        throw InvalidPropertyValue("Slider.Value " + std::to_string(value));
    value_ = value;
    Show();
}

bool Slider::UserChange(int32_t value)
{
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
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
    slider->setValue(value_);
}
