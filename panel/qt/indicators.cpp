#include "panel/qt/indicators.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"

namespace {

void ShowIndicator(int item, bool active, const char* caption)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    Label& label = window->Label20[item];
    label.SetCaption(caption);
    label.SetForeColor(active ? IndicatorActiveColour : IndicatorInactiveColour);
}

} // namespace

void ShowLockState()
{
    ShowIndicator(7, DeviceRecords[CurrentDevice()].PanelLocked != 0, "Bloquear");
}

void ShowUserKeyState()
{
    ShowIndicator(8, DeviceRecords[CurrentDevice()].KeyLocked != 0, "Clave de usuario");
}

void ShowConnectionState()
{
    const bool connected = Connected != 0;
    ShowIndicator(9, connected, connected ? "Conectado" : "Conectar");
}

void ApplyLockState()
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    const DeviceRecord& record = DeviceRecords[CurrentDevice()];
    const bool unlocked = record.KeyLocked != 1.0 && record.PanelLocked != 1.0;
    for (int page = 0; page <= 8; ++page)
        window->Frame230[page].SetEnabled(unlocked);
    for (int item = 0; item <= 6; ++item)
        window->Label20[item].SetEnabled(unlocked);
    for (int item = 10; item <= 15; ++item)
        window->Label20[item].SetEnabled(unlocked);
    // Locked, the item that can lift the lock is enabled as well as kept: a lock read from the
    // unit may follow the other lock, whose disabled item would otherwise leave no way out.
    if (unlocked) {
        window->Label20[7].SetEnabled(true);
        window->Label20[8].SetEnabled(true);
    } else if (record.KeyLocked == 1.0) {
        window->Label20[7].SetEnabled(false);
        window->Label20[8].SetEnabled(true);
    } else {
        window->Label20[8].SetEnabled(false);
        window->Label20[7].SetEnabled(true);
    }
}
