// Option button. The option buttons made with the same parent widget form one group: setting
// one True sets the others of its container False.
//
// Setting Value True by code runs onClick at once, inside the assignment, when the button was
// not already selected; the buttons that it clears run nothing, and neither does setting False.
// A user's click selects the button and always runs onClick.
//
// Arrow keys on a focused option button (UserKeyDown, codes of ui/key_codes.h): Right and Down
// go to the next button of its group that a person could reach, Left and Up to the previous one,
// round the ends; that button takes the focus and is selected as a user's click selects it. A key
// moved the focus, so the window shows its focus rectangle, as after Tab.
//
// ForeColor is the caption's colour only: the circle and the dot of the selected button keep the
// system's colours, so the selection shows whatever colour the caption has. The focus mark is a
// dotted rectangle round the caption in the caption's colour, seen wherever the caption is.
#pragma once

#include "ui/control.h"

#include <string>

class OptionButton : public Control {
public:
    explicit OptionButton(QWidget* parent);
    ~OptionButton() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    bool Value() const { return value_; }
    void SetValue(bool value);

    bool UserClick() override;
    // 37 Left, 38 Up, 39 Right, 40 Down; other keys do nothing. False when the button is not
    // reachable.
    bool UserKeyDown(int16_t keyCode);

private:
    // The reachable button `step` places along the group from this one (round its ends); this
    // one when there is no other.
    OptionButton& Neighbour(int step);
    void Select();
    void ShowValue();

    QWidget* container_;
    std::string caption_;
    bool value_ = false;
};
