// Timer: Interval (ms) and Enabled (True when made); onTimer runs at
// each tick while Enabled and Interval > 0. Setting Interval or Enabled starts the count afresh.
//
// In the program a QTimer drives the ticks. Under a test double (ui/services.h) no QTimer runs:
// tests read Interval() and Enabled() and call Tick() themselves.
//
//   Timer Timer1;  Timer1.SetInterval(2000);  Timer1.onTimer = [&] { Poll(); };
//   // test: EXPECT_EQ(Timer1.Interval(), 2000); Timer1.Tick();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> onTimer;

    // One tick: runs onTimer when Enabled and Interval > 0; returns whether it ran.
    bool Tick();

private:
    void Restart();

    int32_t interval_ = 0;
    bool enabled_ = true;
    std::unique_ptr<QTimer> timer_;
};
