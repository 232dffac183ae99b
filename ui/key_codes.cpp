#include "ui/key_codes.h"

#include <QKeyEvent>

int16_t MovingKeyCode(const QKeyEvent& key)
{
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
