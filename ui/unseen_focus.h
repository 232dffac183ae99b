// No key reaches a control the user cannot see (SeenInWindow, ui/tab_reach.h). A focused control
// that stops being seen, because a page or panel is raised or shown over it or it or one of its
// containers is moved or sized out of sight, loses the focus, and its window keeps no focused
// control until a click or Tab gives it one. In the main frame the focus is kept while at least
// half of the control is in the frame's view (half of the view, for a control the view cannot
// hold): scrolled or cut by a smaller frame down to less, a sliver whose focus mark cannot be
// seen, it loses the focus as one wholly out of view does. This holds for every window's focused
// control, whether or not the window is active. The focus is looked at again once the program is
// back in its event loop after a widget was shown, moved, sized, raised or given another parent,
// and before every key and every turn of the wheel, so that the key or the turn goes to the window
// rather than to the control. (A focused control hidden or disabled hands the focus on to the next
// one seen, as Tab would: ui/tab_reach.h.)
//
// A window made active again (a dialog or message box over it closed) gives the focus back to the
// control that had it if that one is still seen, else to none; Qt would give it to its first
// control, or move on from the unseen one along the chain. Only a window shown anew starts with
// its first control (ui/tab_reach.h).
//
// The facades install the rule with their first control (ui/control.h), giving it `lost`, which
// hears of each widget that lost the focus so.
#pragma once

#include <functional>

class QWidget;

// Installs the rule for the whole application; again, it does nothing.
void DropFocusOfUnseenControls(std::function<void(QWidget& lost)> lost);
