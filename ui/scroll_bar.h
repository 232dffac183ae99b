// Scroll bar (horizontal or vertical): Min, Max, Value, SmallChange, LargeChange.
//
// Setting Value by code runs onChange at once, inside the assignment, when the value changes;
// code that must not re-enter its handler brackets the assignment with its guard flag.
// User gestures: UserChange (an arrow, the track, the keys) runs onChange when the value changes;
// dragging the thumb runs onScroll at each new position (UserScroll) and, when released
// (UserScrollEnd), onChange if the value differs from where the drag began.
//
// The bar takes the focus when clicked or reached with Tab (ui/control.h), and while it has the
// focus its thumb is marked (ui/focus_mark.h). Keys of a focused bar
// (UserKeyDown, codes of ui/key_codes.h): Left and Up step it SmallChange toward Min, Right and
// Down SmallChange toward Max, Page Up LargeChange toward Min, Page Down LargeChange toward Max,
// Home to Min, End to Max; each is a user's change (UserChange), and a key at an end runs nothing.
// The wheel moves it only while it has the focus (ui/focus_wheel.h), by whole notches: each a
// user's change of the desktop's wheel lines (3 as a rule) times SmallChange, at most
// LargeChange, forward toward Min.
//
//   ScrollBar& freq = HScroll1.Add(f, frame.Widget());  freq.SetMin(20);  freq.SetMax(20000);
//   freq.onChange = [&] { if (!ScrollSync) ... };
#pragma once

#include "ui/control.h"

#include <functional>

class ScrollBar : public Control {
public:
    explicit ScrollBar(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);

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
    std::function<void()> onScroll;

    bool UserChange(int32_t value);
    // 33 Page Up, 34 Page Down, 35 End, 36 Home, 37 Left, 38 Up, 39 Right, 40 Down; other keys do
    // nothing. False when the bar is not reachable.
    bool UserKeyDown(int16_t keyCode);
    bool UserScroll(int32_t value);
    bool UserScrollEnd();

private:
    int32_t Clamped(int32_t value) const;
    void Show();
    void Turn(int notches);

    int32_t min_ = 0;
    int32_t max_ = 32767;
    int32_t value_ = 0;
    int32_t smallChange_ = 1;
    int32_t largeChange_ = 1;
    bool dragging_ = false;
    int32_t dragStart_ = 0;
};
