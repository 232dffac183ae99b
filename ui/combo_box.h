// Combo box (a drop-down list to choose from). See ui/list_control.h for the entries and the
// events: setting ListIndex by code runs onClick when it changes; a user's choice always does.
// The wheel chooses the entry above (forward) or below only while the combo has the focus, one
// entry per whole notch, each a user's choice, and none past the first or last entry; it never
// gives the focus (ui/focus_wheel.h).
//
//   ComboBox& slope = Combo2.Add(f, frame.Widget());
//   slope.AddItem("   Bypass");  ...;  slope.onClick = [&] { ... };
//   // test: slope.UserSelect(6);
#pragma once

#include "ui/list_control.h"

class ComboBox : public ListControl {
public:
    explicit ComboBox(QWidget* parent);

protected:
    void ShowItems() override;
    void ShowListIndex() override;

private:
    void Turn(int notches);
};
