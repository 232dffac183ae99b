// Tab reaches only what a person sees. Qt moves the focus along a window's focus chain to any
// widget that takes it by Tab, wherever it stands, while the program keeps controls beyond a
// window's edge (settings nobody is to operate) and stacks pages over one another. With the rule
// installed, Tab and Shift+Tab go to the next control along the chain that the user can see, and
// the window's other keyboard focus moves (an arrow on a command button or check box, the focused
// control hidden or disabled, a window made active) that land on a control the user cannot see go
// on the same way to the next one the user can see; when there is none the window keeps no focused
// control (Tab with none leaves the focus where it is). The control passed over is never told it
// had the focus. Focus given by a click or by the program (SetFocus) is not sent on along the
// chain; a control given it that the user cannot see loses it (ui/unseen_focus.h).
//
// A control the main frame has cut off or scrolled out of view is still reached by the keys:
// Tab, Shift+Tab and the arrows that move the focus scroll the frame so that the control they
// reach is wholly in view, and its focus mark is seen. A window made active scrolls nothing: the
// focus it hands on goes only to a control the frame's view shows.
// While a menu or a combo's list is open, Tab is its key, not the window's.
//
// The option buttons of one container are one Tab stop, as in a Windows dialog: Tab and Shift+Tab
// reach the group's selected button (the first of the group in Tab order when none is selected,
// or when the selected one cannot take the focus) and leave the group at the next press. The
// arrows move within the group (ui/option_button.h).
//
// The facades install the rule with their first control (ui/control.h).
#pragma once

class QWidget;

// Whether a person can see `widget` in its form (a window, or an MDI child): shown, some part of
// it inside every container up to the form's client area and not covered by a sibling stacked
// above it, or above one of its containers, that fills its background (a page lying over
// another). An MDI child shows only inside the main frame's view: there at least half of that
// part must show (half of the view, when the view cannot hold it), so that its focus mark is seen;
// a sliver at the view's edge is not seen. A widget seen through a face (SeenThrough) is judged by
// the face.
bool SeenInWindow(const QWidget& widget);

// Whether `widget` is seen in its form, or would be once the main frame scrolls it into view.
bool ReachableInWindow(const QWidget& widget);

// Scrolls the main frame so that the part of `widget` its form shows is wholly in view (its
// top-left corner first when the view cannot hold it).
void ScrollIntoView(const QWidget& widget);

// `widget` is seen where `face` is: a knob's slider, kept beyond its frame's edge, and the knob
// picture the user drags and sees take the focus.
void SeenThrough(QWidget& widget, const QWidget& face);

// Installs the rule for the whole application; again, it does nothing.
void KeepTabOnSeenControls();
