/*
 * Maps a real-valued Min, Max and Value onto a QProgressBar fixed at the integer range 0 to Steps;
 * each setter checks its bound against the other, pulls Value back inside, then shows it.
 */
#include "ui/progress_bar.h"

#include "ui/color.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace {
constexpr int Steps = 1000;
}

ProgressBar::ProgressBar(QWidget* parent)
    : Control(new QProgressBar(parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setRange(0, Steps);
    bar->setTextVisible(false);
    Show();
}

void ProgressBar::SetMin(double min)
{
    // Min must stay strictly below Max, which keeps the division in Show from being by zero.
    if (min >= max_)
        throw InvalidPropertyValue("ProgressBar.Min");
    min_ = min;
    value_ = std::max(value_, min_);
    Show();
}

void ProgressBar::SetMax(double max)
{
    if (max <= min_)
        throw InvalidPropertyValue("ProgressBar.Max");
    max_ = max;
    value_ = std::min(value_, max_);
    Show();
}

void ProgressBar::SetValue(double value)
{
    if (value < min_ || value > max_)
        throw InvalidPropertyValue("ProgressBar.Value " + std::to_string(value));
    value_ = value;
    Show();
}

void ProgressBar::Show()
{
    if (Widget())
        static_cast<QProgressBar*>(Widget())->setValue(static_cast<int>(std::lround((value_ - min_) / (max_ - min_) * Steps)));
}
