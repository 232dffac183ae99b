/*
 * Delivers mouse, key and wheel input the way the window system does, so Qt's focus and
 * propagation rules run. Clicks and keys go through QTest. A wheel event is marked spontaneous and
 * passed to QApplication::notify. Two helpers make a window active or briefly cover it with a
 * dialog.
 */
#include "support/qt/real_input.h"

#include <QApplication>
#include <QDialog>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>

void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
}

void ActiveOverAndClosed(QWidget& window, const std::function<void()>& meanwhile)
{
    QDialog over(&window);
    ShowActive(over);
    // Lets the dialog's showing and activation be processed before meanwhile runs. The pass after
    // hiding lets the window system settle before the window is made active again.
    QApplication::processEvents();
    if (meanwhile) {
        meanwhile();
        QApplication::processEvents();
    }
    over.hide();
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
}

void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(widget, key, modifiers); }

void PressOnKeyboard(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the top-level QWindow, so Qt routes the key to the focus widget as it routes a real
    // key.
    QTest::keyClick(window.window()->windowHandle(), key, modifiers);
}

void TurnWheel(QWidget* widget, int angleDelta)
{
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Marked spontaneous, so the application treats the event as coming from the window system and
    // applies its wheel focus and parent propagation.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(widget, &turn);
}
