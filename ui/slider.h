// Slider: Min, Max, Value (whole steps), SmallChange, LargeChange. Setting Value by code runs
// nothing; every procedure that sets a slider runs what must follow itself. A user's move (the
// keys of a focused slider, a drag) arrives at UserChange and runs onChange when the value changes.
// The slider lies horizontal unless it is taller than wide.
//
// Keys of a focused slider (UserKeyDown, key codes as the text box's): Up and Left move it
// SmallChange toward Min, Down and Right SmallChange toward Max, Page Up LargeChange toward Min,
// Page Down LargeChange toward Max, Home to Min and End to Max, whichever way it lies; it stops at
// its ends. Each key that moves it is one user's move.
// The wheel moves it only while it has the focus: each notch forward as Up, each notch back as
// Down (ui/focus_wheel.h).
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
    int32_t SmallChange() const { return smallChange_; }
    void SetSmallChange(int32_t change);
    int32_t LargeChange() const { return largeChange_; }
    void SetLargeChange(int32_t change);

    std::function<void()> onChange;

    bool UserChange(int32_t value);
    // 33 Page Up, 34 Page Down, 35 End, 36 Home, 37 Left, 38 Up, 39 Right, 40 Down; other keys do
    // nothing. False when the slider is not reachable.
    bool UserKeyDown(int16_t keyCode);

protected:
    void Resized() override;

private:
    int32_t Clamped(int32_t value) const;
    void Show();
    void Turn(int notches);

    int32_t min_ = 0;
    int32_t max_ = 10;
    int32_t value_ = 0;
    int32_t smallChange_ = 1;
    int32_t largeChange_ = 5;
};
