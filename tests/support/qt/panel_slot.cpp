/*
 * Claims slot 0 and registers an unloaded window there. Destruction unregisters the window only
 * while it is still registered.
 */
#include "panel_slot.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"

PanelSlot::PanelSlot()
{
    SlotTable[0] = SlotEntry{True, 0, 0};
    CurrentSlot = 0;
    window_ = std::make_unique<FrmCtrl>();
    ControlWindows[0] = window_.get();
}

PanelSlot::~PanelSlot()
{
    if (ControlWindows[0] == window_.get()) ControlWindows[0] = nullptr;
    SlotTable[0] = SlotEntry{};
}
