// Mouse, key and wheel input delivered as the window system delivers it (spontaneous, through
// QApplication::notify), so Qt's own rules apply on the way: a press gives the focus by the
// widget's focus policy, a wheel turn gives it to a widget that takes the focus by the wheel and
// goes on to the parents while no widget takes it, a key goes to the parents while ignored.
// Focus moves reach the facades only in an active window: show it and make it active first.
//
//   ShowActive(window);
//   Click(bar.Widget());                         // left button, at its centre
//   Press(window.focusWidget(), Qt::Key_Left);
//   PressOnKeyboard(window, Qt::Key_Space);      // to whatever has the focus, if anything
//   TurnWheel(combo.Widget(), 120);              // one notch forward
#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;

// Shows the window and makes it the active one.
void ShowActive(QWidget& window);
// A dialog or message box shown over `window`, made active, and closed again; `meanwhile` runs
// while it is active. The window system has its say about each before `window` is made active.
void ActiveOverAndClosed(QWidget& window, const std::function<void()>& meanwhile = {});
void Click(QWidget* widget, QPoint at = QPoint());
// Presses and releases the key on the widget.
void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses and releases the key on the keyboard while `window` is active: Qt hands it to the
// window's focused widget, or to the window when none has the focus, as it hands a real key.
void PressOnKeyboard(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// angleDelta in eighths of a degree: 120 one notch forward (away from the user), -120 back.
void TurnWheel(QWidget* widget, int angleDelta);
