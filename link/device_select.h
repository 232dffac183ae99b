// The files of the device-selection window and the unit names of the naming
// window, for a set-up with several units on one link.
//
// "TenDev.cfg": DeviceIds 0..32 as 33 16-bit little-endian integers (66
// bytes). "init.cfg": the port record, whose only field is the port choice
// ComPortNumber (app/state.h) as a 16-bit little-endian integer (2 bytes):
// 0 none, 1..32 "COM 1".."COM 32". Both lie in AppFolder and are opened for
// reading and writing, so reading a missing file creates it empty; a short
// file leaves zeros.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/state.h"

inline constexpr const char* DeviceIdsFileName = "TenDev.cfg";
inline constexpr const char* PortRecordFileName = "init.cfg";

constexpr int DeviceIdCount = 33;
constexpr int16_t HighestDeviceId = 32;
constexpr int16_t HighestPortChoice = 32;
constexpr int DeviceNameLength = 16;

// The identifier of device position 0..32 (1..32 once chosen).
extern std::array<int16_t, DeviceIdCount> DeviceIds;
// The name of each unit as the naming window shows it; empty until named.
extern std::array<std::string, UnitCount> DeviceNames;

void ReadDeviceIds();
// False when the file could not be written.
bool WriteDeviceIds();
// Reads the port record into ComPortNumber.
void ReadPortRecord();
bool WritePortRecord();

// Whether the identifiers of positions 0..count-1 are pairwise different.
bool DeviceIdsDiffer(int count);
