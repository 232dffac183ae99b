// Unit 0's offline state and the opening of its control window.
//
// The program starts without a unit. The main frame's load gives unit 0 the
// factory setting (InitDefaultDevice); the splash then opens window slot 0
// for it (OpenDeviceWindow), which first puts the offline defaults into the
// unit's system bytes and record (ReadDeviceState) and then creates and shows
// the slot's control window. The state stays until a port search reads a real
// unit over it.
//
// These operations write only: ParamBlock bytes 0..463, the SysBlock bytes
// SysDelayUnit, SysKeyLock, SysPanelLock, SysUserKey (3), SysLimiterUnit,
// SysTempUnit and SysTemperature, and the matching DeviceRecord values with
// the memory statuses and names. ParamBlock byte 464, the other SysBlock
// bytes and the ViewBlock are left alone.
//
// Each returns false when it cannot do its work (a unit or list position
// outside the tables, no window could be made); the steps it completed keep
// their effect. The callers report it: a failed InitDefaultDevice shows
// DevicesNotFoundText and ends the program; a failed OpenDeviceWindow ends
// the opening quietly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class FrmCtrl;

// The user key of the offline state, three numbers 0..99; a connect replaces
// it with the unit's own key.
constexpr std::array<uint8_t, 3> DefaultUserKey = {12, 34, 56};

constexpr uint8_t FactoryTemperature = 40;  // 20 degrees Celsius, stored as degrees + 20
constexpr double EmptyMemoryStatus = 255.0; // 64 or more counts as an empty memory
inline constexpr const char* FactoryMemoryName = "Factory Preset";

// The box of a failed InitDefaultDevice (critical icon, OK), after which the
// program ends at once.
inline constexpr const char* DevicesNotFoundText = "      Devices not found!";
inline constexpr const char* DevicesNotFoundTitle = "Exit";

// Unit 0 becomes the first found unit and list position 0, and gets the
// factory setting.
bool InitDefaultDevice();

// The factory setting into unit 0..32: DefaultParamBlock, distance delays,
// dBu, Celsius, 20 degrees, no locks, the default key in the record only,
// 30 memories of status 0 named "Memoria Vacia   ", "Factory Preset".
bool LoadFactoryImage(uint8_t unit);

// The offline defaults of unit 0..32, while Offline is True: distance delays,
// no locks, the default key in SysUserKey and the record, dBu, Celsius,
// 20 degrees, every memory empty (255), "Factory Preset". Connected, the state
// comes from the port search and this leaves it alone.
bool ReadDeviceState(int16_t unit);

// Steps of OpenDeviceWindow before any window exists: slot 0 is taken for the
// unit of DeviceList position `entry`, OpeningSlot is set to the slot's
// window, and the unit gets its offline defaults.
bool TakeDeviceSlot(int16_t entry);

// TakeDeviceSlot, then creates the slot's control window unless it already
// exists, and shows it (not modal; its load runs inside).
bool OpenDeviceWindow(int16_t entry);

// Installed by the control window's code: make a new, hidden control window
// for ControlWindows[window], and show ControlWindows[window].
extern std::function<FrmCtrl*(int16_t window)> CreateControlWindowHook;
extern std::function<void(int16_t window)> ShowControlWindowHook;
