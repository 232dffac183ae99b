/*
 * Toggles the current unit's panel lock with FlipLock, sending the new byte as a single-byte write
 * to SysPanelLockAddress, and brings the side menu up to date only when the unit took it.
 */
#include "link/qt/panel_lock.h"

#include "app/image.h"
#include "app/state.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/qt/lock_flip.h"
#include "link/qt/transaction.h"
#include "panel/qt/indicators.h"

void TogglePanelLock()
{
    const int16_t unit = CurrentDevice();
    // The device byte is worked out once, for the write command and the current window slot,
    // before the flip.
    const uint8_t device = CommandDeviceByte(CmdWriteByte, unit, CurrentSlot);
    // at() throws for a unit outside the arrays rather than reaching past them.
    const bool taken = FlipLock(DeviceRecords.at(unit).PanelLocked,
                                DeviceImages.at(unit).SysBlock[SysPanelLock], [&](uint8_t locked) {
                                    return SendCommand(device, CmdWriteByte,
                                                       WriteByteParams(SysPanelLockAddress, locked));
                                });
    if (!taken)
        return;
    ShowLockState();
    ApplyLockState();
}
