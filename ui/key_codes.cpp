/*
 * Maps Qt modifiers and the paging and arrow keys to the program's numeric codes. It also installs
 * a filter that hands those keys to a callback before the widget handles them. The filter is
 * parented to the widget, so it is deleted with the widget.
 */
#include "ui/key_codes.h"

#include <QKeyEvent>
#include <QWidget>

int16_t ShiftBits(Qt::KeyboardModifiers modifiers)
{
    int16_t bits = 0;
    // Bits combine: Shift and Ctrl together give 3.
    if (modifiers & Qt::ShiftModifier) bits |= 1;
    if (modifiers & Qt::ControlModifier) bits |= 2;
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

int16_t MovingKeyCode(const QKeyEvent& key)
{
    // A key pressed with Alt is never treated as a moving key, so it goes on to the widget.
    if (key.modifiers() & Qt::AltModifier)
        return -1;
    switch (key.key()) {
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return -1;
    }
}

namespace {

class MovingKeyRouter : public QObject {
public:
    MovingKeyRouter(QWidget* widget, std::function<void(int16_t)> keyDown, std::function<bool(int16_t)> takes)
        : QObject(widget), keyDown_(std::move(keyDown)), takes_(std::move(takes))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int16_t code = MovingKeyCode(*static_cast<QKeyEvent*>(event));
        // Returning false lets the widget handle keys that are not taken; an empty takes accepts
        // every moving key.
        if (code < 0 || (takes_ && !takes_(code)))
            return false;
        keyDown_(code);
        // Returning true consumes the key, so the widget's own key handling never sees it.
        return true;
    }

private:
    std::function<void(int16_t)> keyDown_;
    std::function<bool(int16_t)> takes_;
};

} // namespace

void RouteMovingKeys(QWidget* widget, std::function<void(int16_t keyCode)> keyDown,
                     std::function<bool(int16_t keyCode)> takes)
{
    widget->installEventFilter(new MovingKeyRouter(widget, std::move(keyDown), std::move(takes)));
}
