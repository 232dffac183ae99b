// Tab goes through a window's controls in the order they were made, as the TabIndex values number
// them unless a form sets its own. A control made before those it follows on screen (a window's
// member made before the pages it stands below) is put in its place here: each control of the
// list comes next after the one before it, the first keeping its place. Every one takes the focus.
//
//   SetTabOrder({&Text1[5], &Command2, &Command3, &Command1});
#pragma once

#include <initializer_list>

class Control;

void SetTabOrder(std::initializer_list<const Control*> controls);
