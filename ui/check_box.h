// Check box: Value 0 clear, 1 ticked, 2 grey.
//
// Setting Value by code runs onClick at once, inside the assignment, when the value changes
// (not when it is already that value); code that must not trigger the handler brackets the
// assignment with its guard flag. A user's click toggles between 0 and 1 and always runs onClick.
// The box takes the focus when clicked or reached with Tab; Space on the focused box is a click,
// Enter is not; the wheel does nothing.
#pragma once

#include "ui/control.h"

#include <string>

class CheckBox : public Control {
public:
    explicit CheckBox(QWidget* parent);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    int16_t Value() const { return value_; }
    void SetValue(int16_t value);

    bool UserClick() override;

private:
    void ShowValue();

    std::string caption_;
    int16_t value_ = 0;
};
