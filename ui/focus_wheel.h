// The wheel as a Windows control takes it: only the control that has the focus (ui/control.h).
// Installed on a combo, scroll bar or slider. Over the control without the focus a turn changes
// nothing, gives it no focus and goes on to no widget around it (no container scrolls). The
// focused control takes it through `turn` when given (whole notches, forward positive; a part of
// a notch waits for the rest), else through its widget's own wheel handling; either way it goes
// no further.
#pragma once

#include <functional>

class Control;

void TakeWheelOnlyWithFocus(Control& control, std::function<void(int notches)> turn = {});
