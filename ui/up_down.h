// Up-down (a pair of arrow buttons): Min, Max, Value, Increment.
//
// Setting Value by code runs onChange at once, inside the assignment, when the value changes.
// A user's press of an arrow (UserUp / UserDown) moves Value by Increment within Min..Max and
// runs onChange when it moved. The arrows stand one above the other unless the control is wider
// than tall.
//
// The up-down takes the focus by Tab, not by a click on its arrows (the focus stays where it was).
// While it has the focus it shows a frame round its arrows (ui/focus_mark.h), and Up and Down
// (UserKeyDown, codes of ui/key_codes.h) act as its upper and lower arrow. It takes no wheel.
//
//   UpDown& fine = UpDown1.Add(ch, frame.Widget());  fine.SetMax(48);
//   fine.onChange = [&] { if (!UpdatingControls) { SendDelay(ch); MirrorDelay(ch); } };
#pragma once

#include "ui/control.h"

#include <functional>

class QToolButton;

class UpDown : public Control {
public:
    explicit UpDown(QWidget* parent);

    int32_t Min() const { return min_; }
    void SetMin(int32_t min);
    int32_t Max() const { return max_; }
    void SetMax(int32_t max);
    int32_t Value() const { return value_; }
    void SetValue(int32_t value);
    int32_t Increment() const { return increment_; }
    void SetIncrement(int32_t increment);

    std::function<void()> onChange;

    bool UserUp();
    bool UserDown();
    // 38 Up, 40 Down; other keys do nothing. False when the up-down is not reachable.
    bool UserKeyDown(int16_t keyCode);

protected:
    void Resized() override;

private:
    bool Step(int32_t delta);

    QToolButton* up_;
    QToolButton* down_;
    int32_t min_ = 0;
    int32_t max_ = 10;
    int32_t value_ = 0;
    int32_t increment_ = 1;
};
