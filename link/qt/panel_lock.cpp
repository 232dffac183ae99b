#include "link/qt/panel_lock.h"

#include "app/image.h"
#include "app/state.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/qt/indicators.h"
#include "link/qt/transaction.h"

void TogglePanelLock()
{
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords.at(unit);
    uint8_t& lockByte = DeviceImages.at(unit).SysBlock[SysPanelLock];
    const double oldLocked = record.PanelLocked;
    const uint8_t oldByte = lockByte;

    const uint8_t newByte = record.PanelLocked == 0.0 ? 1 : 0;
    record.PanelLocked = newByte;
    lockByte = newByte;

    const uint8_t device = CommandDeviceByte(CmdWriteByte, unit, CurrentSlot);
    if (SendCommand(device, CmdWriteByte, WriteByteParams(SysPanelLockAddress, newByte)) != 0) {
        record.PanelLocked = oldLocked;
        lockByte = oldByte;
        return;
    }
    ShowLockState();
    ApplyLockState();
}
