/*
 * Holds Interval and Enabled, and a QTimer that it owns. Each setter calls Restart, which runs the
 * QTimer only when both values allow it and the current services run timers. Each timeout goes
 * through Tick, which checks the same values again before it calls onTimer.
 */
#include "ui/timer.h"

#include "ui/control.h"
#include "ui/services.h"

#include <QTimer>

Timer::Timer() : timer_(std::make_unique<QTimer>())
{
    // The connection's context object is timer_, which this Timer owns, so the lambda cannot run
    // after the Timer is destroyed.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Tick(); });
}

Timer::~Timer() = default;

void Timer::SetInterval(int32_t milliseconds)
{
    if (milliseconds < 0)
        throw InvalidPropertyValue("Timer.Interval");
    interval_ = milliseconds;
    Restart();
}

void Timer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

bool Timer::Tick()
{
    if (!enabled_ || interval_ <= 0)
        return false;
    if (onTimer) {
        const auto run = onTimer; // the handler may destroy this timer's window
        run();
    }
    return true;
}

void Timer::Restart()
{
    // Calling start on a QTimer that is already running starts it again, so any setter begins a
    // full interval anew.
    if (enabled_ && interval_ > 0 && CurrentServices().RunsTimers())
        timer_->start(interval_);
    else
        timer_->stop();
}
