// The wheel as a Windows control takes it: only the control that has the focus (ui/control.h).
// Installed on a combo, scroll bar or slider. Over the control without the focus a turn changes
// nothing, gives it no focus and goes on to no widget around it (no container scrolls). The
// focused control takes it through `turn` in whole notches of 120 (forward positive), whatever
// the size of the wheel's events: a part of a notch waits for the rest, and one back the other
// way is dropped. Either way the turn goes no further; the widget's own wheel handling never
// sees it.
//
// A control seen through a face (Control::SeenThrough: a knob's slider and its picture) takes the
// turns over the face while it has the focus, as if over itself; without the focus a turn over
// the face changes nothing and goes no further. Given another face, it takes the turns over that
// one only.
#pragma once

#include <functional>

class Control;
class QWidget;

void TakeWheelOnlyWithFocus(Control& control, std::function<void(int notches)> turn);
void TakeWheelThroughFace(QWidget& widget, QWidget& face);
