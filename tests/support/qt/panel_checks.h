// Checks on the control window that several tests share.
#pragma once

#include "panel/qt/FrmCtrl.h"

#include <QObject>

// Whether page `tab` (Frame230) lies above every other page.
inline bool PageInFront(FrmCtrl& window, int tab)
{
    const QObjectList& siblings = window.Frame230[tab].Widget()->parentWidget()->children();
    const auto mine = siblings.indexOf(window.Frame230[tab].Widget());
    for (int other = 0; other <= 8; ++other)
        if (other != tab && siblings.indexOf(window.Frame230[other].Widget()) > mine)
            return false;
    return true;
}
