// Option button. The option buttons made with the same parent widget form one group: setting
// one True sets the others of its container False.
//
// Setting Value True by code runs onClick at once, inside the assignment, when the button was
// not already selected; the buttons that it clears run nothing, and neither does setting False.
// A user's click selects the button and always runs onClick.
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

private:
    void Select();
    void ShowValue();

    QWidget* container_;
    std::string caption_;
    bool value_ = false;
};
