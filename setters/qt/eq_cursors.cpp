/*
 * Shows or hides an output's three parametric cursors from its Check3 box and records the box's
 * value in the image's ViewBlock, sending nothing.
 */
#include "setters/qt/eq_cursors.h"

#include "app/image.h"
#include "app/state.h"
#include "panel/qt/FrmCtrl.h"

void ShowEqCursors(int16_t ch)
{
    if (ch < 2 || ch > 7)
        return;
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    // Each output owns three consecutive cursors: ch 2 uses Label5 0..2, ch 7 uses 15..17.
    const int first = 3 * (ch - 2);
    const int16_t shown = window->Check3[ch].Value();
    if (shown != 0) {
        for (int s = first + 2; s >= first; --s)
            window->Label5[s].SetVisible(true);
    } else {
        for (int s = first; s <= first + 2; ++s)
            window->Label5[s].SetVisible(false);
    }
    DeviceImages[CurrentDevice()].ViewBlock[CursorFlagAt(ch)] = static_cast<uint8_t>(shown);
}
