// Slider: Min, Max, Value (whole steps). Setting Value by code runs nothing; every procedure
// that sets a slider runs what must follow itself. A user's move (the keys of a focused
// slider, a drag) arrives at UserChange and runs onChange when the value changes.
// The slider lies horizontal unless it is taller than wide.
//
//   Slider& s = Slider3.Add(b, frame.Widget());  s.SetMax(48);
//   s.onChange = [&] { if (!UpdatingControls) Chain(b); };
//   s.onGotFocus = [&] { ... };            // focus: ui/control.h
#pragma once

#include "ui/control.h"

#include <functional>

class Slider : public Control {
public:
    explicit Slider(QWidget* parent);

    int32_t Min() const { return min_; }
    void SetMin(int32_t min);
    int32_t Max() const { return max_; }
    void SetMax(int32_t max);
    int32_t Value() const { return value_; }
    void SetValue(int32_t value);

    std::function<void()> onChange;

    bool UserChange(int32_t value);

protected:
    void Resized() override;

private:
    void Show();

    int32_t min_ = 0;
    int32_t max_ = 10;
    int32_t value_ = 0;
};
