/*
 * Sets up unit images and records without talking to the unit: factory defaults for a fresh unit,
 * or defaults when a window opens while offline. Opening a window fills slot 0 from the device
 * list, prepares the unit's state, creates the control window through CreateControlWindowHook when
 * none exists, and shows it through ShowControlWindowHook; a missing hook makes the open fail.
 */
#include "link/unit_state.h"

#include <string>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "app/tables.h"

std::function<FrmCtrl*(int16_t window)> CreateControlWindowHook;
std::function<void(int16_t window)> ShowControlWindowHook;

namespace {

constexpr int LastUnit = UnitCount - 1;

// The valid range of indexes into DeviceImages and DeviceRecords, 0..UnitCount-1.
bool IsUnit(int unit) { return unit >= 0 && unit <= LastUnit; }

// "Memoria Vacia" and three blanks, built from its characters.
std::string EmptyMemoryNameText()
{
    std::string name;
    for (const char* c : EmptyMemoryName) name += c;
    return name;
}

// Units, temperature and their record copies: the same in both states.
void SetUnitBytes(DeviceImage& image, DeviceRecord& record)
{
    image.SysBlock[SysLimiterUnit] = 0;
    image.SysBlock[SysTempUnit] = 0;
    image.SysBlock[SysTemperature] = FactoryTemperature;
    record.LimiterUnit = image.SysBlock[SysLimiterUnit];
    record.TempUnit = image.SysBlock[SysTempUnit];
    record.Temperature = image.SysBlock[SysTemperature];
}

// Every memory gets the same status and the empty name; the current memory name takes the factory
// name.
void SetMemories(DeviceRecord& record, double status)
{
    record.MemoryStatus.fill(status);
    const std::string empty = EmptyMemoryNameText();
    for (std::string& name : record.MemoryNames) name = empty;
    record.CurrentMemoryName = FactoryMemoryName;
}

}  // namespace

bool InitDefaultDevice()
{
    FoundDevices[0].Id = 0;
    DeviceList[0] = FoundDevices[0].Id;
    // This is 0 after the two lines above, so the range check passes whenever UnitCount is at
    // least 1.
    const int16_t unit = DeviceList[0];
    if (!IsUnit(unit)) return false;
    return LoadFactoryImage(static_cast<uint8_t>(unit));
}

bool LoadFactoryImage(uint8_t unit)
{
    if (!IsUnit(unit)) return false;
    DeviceImage& image = DeviceImages[unit];
    DeviceRecord& record = DeviceRecords[unit];

    // Only the first WorkingBlockSize bytes come from DefaultParamBlock.
    for (int i = 0; i < WorkingBlockSize; ++i) image.ParamBlock[i] = DefaultParamBlock[i];

    image.SysBlock[SysDelayUnit] = 1;
    record.DelayUnit = 1.0;
    record.KeyLocked = 0.0;
    record.PanelLocked = 0.0;
    // The user key goes to the record only; the image's key bytes are left as they are here.
    for (int j = 0; j < 3; ++j) record.UserKey[j] = DefaultUserKey[j];

    SetUnitBytes(image, record);
    SetMemories(record, 0.0);
    return true;
}

bool ReadDeviceState(int16_t unit)
{
    if (!IsUnit(unit)) return false;
    // Online it changes nothing and reports success; the values below are set only while Offline.
    if (Offline != True) return true;
    DeviceImage& image = DeviceImages[unit];
    DeviceRecord& record = DeviceRecords[unit];

    image.SysBlock[SysDelayUnit] = 1;
    image.SysBlock[SysKeyLock] = 0;
    image.SysBlock[SysPanelLock] = 0;
    record.DelayUnit = image.SysBlock[SysDelayUnit];
    record.KeyLocked = image.SysBlock[SysKeyLock];
    record.PanelLocked = image.SysBlock[SysPanelLock];

    for (int j = 0; j < 3; ++j) {
        image.SysBlock[SysUserKey + j] = DefaultUserKey[j];
        record.UserKey[j] = image.SysBlock[SysUserKey + j];
    }

    SetUnitBytes(image, record);
    // Offline every memory gets EmptyMemoryStatus, whereas the factory load gives status 0.
    SetMemories(record, EmptyMemoryStatus);
    return true;
}

bool TakeDeviceSlot(int16_t entry)
{
    // Always slot 0, and its window index is set to 0 as well.
    SlotEntry& slot = SlotTable[0];
    slot.InUse = True;
    // entry indexes DeviceList, whose value in turn indexes FoundDevices; both are range-checked.
    if (entry < 0 || entry >= static_cast<int>(DeviceList.size())) return false;
    const int16_t found = DeviceList[entry];
    if (found < 0 || found >= static_cast<int>(FoundDevices.size())) return false;
    slot.Device = FoundDevices[found].Id;
    slot.Window = 0;
    OpeningSlot = slot.Window;
    return ReadDeviceState(slot.Device);
}

bool OpenDeviceWindow(int16_t entry)
{
    if (!TakeDeviceSlot(entry)) return false;
    const int16_t window = SlotTable[0].Window;
    // An existing window is reused; only a missing one is created, and a hook that returns null
    // makes the open fail.
    if (ControlWindows[window] == nullptr) {
        if (!CreateControlWindowHook) return false;
        ControlWindows[window] = CreateControlWindowHook(window);
        if (ControlWindows[window] == nullptr) return false;
    }
    if (!ShowControlWindowHook) return false;
    ShowControlWindowHook(window);
    return true;
}
