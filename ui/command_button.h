// Command button: Caption and Click.
//
//   CommandButton& ok = Command1.Add(0, dialog);  ok.SetCaption("Aceptar");
//   ok.onClick = [&] { ... };                      // test: ok.UserClick();
//
// The caption shows "&&" as "&" and a single "&" marks the access key, as a button does.
//
// Enter (Return or the keypad's) on the focused button clicks it, as Space does, in any window.
// No button is a window's default: Enter with the focus elsewhere clicks none.
#pragma once

#include "ui/control.h"

#include <string>

class CommandButton : public Control {
public:
    explicit CommandButton(QWidget* parent);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};
