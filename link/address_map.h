// The unit's address space (16-bit addresses) as the addressed requests
// reach it: CmdReadByte, CmdWriteByte, CmdReadBytes8, CmdReadBytes4 and
// CmdWriteBytes4. The preset banks have an address space of their own and
// are not part of this map.
//
//   0..63        system area    SysBlock index = address
//   64..527      working block  ParamBlock byte = address - 64
//   528..575     not used
//   576..14495   memory slots 0..29, 464 bytes each in working-block layout
#pragma once

#include <array>
#include <cstdint>

constexpr uint16_t DeviceSystemArea = 0;
constexpr int DeviceSystemAreaSize = 64;
constexpr uint16_t DeviceWorkingBlock = 64;
constexpr int DeviceWorkingBlockSize = 464;
constexpr uint16_t DeviceMemorySlot = 576;
constexpr int MemorySlotSize = 464;
constexpr int MemorySlotCount = 30;

enum class DeviceRegion { SystemArea, WorkingBlock, Unused, MemorySlot, Outside };
DeviceRegion RegionOf(uint16_t address);

// --- System area -----------------------------------------------------------
constexpr uint16_t SysStoreNameAddress = 0;       // 0..15, name of the memory being stored
constexpr uint16_t SysBlockAddress = 16;          // 16..31, read as one block
constexpr uint16_t SysDelayUnitAddress = 18;
constexpr uint16_t SysKeyLockAddress = 22;
constexpr uint16_t SysPanelLockAddress = 23;
constexpr uint16_t SysUserKeyAddress = 24;        // 24..26
constexpr uint16_t SysLastStoredAddress = 31;
constexpr uint16_t SysUnitNameAddress = 32;       // 32..47
constexpr uint16_t SysAfsSensitivityAddress = 48; // 48..51
constexpr uint16_t SysUnitsBlockAddress = 56;     // read as eight bytes; 56..58 used
constexpr uint16_t SysLimiterUnitAddress = 56;
constexpr uint16_t SysTempUnitAddress = 57;
constexpr uint16_t SysTemperatureAddress = 58;

// The two eight-byte reads of the system block.
constexpr std::array<uint16_t, 2> SystemBlockReadAddresses = {16, 24};

// --- Working block ---------------------------------------------------------
constexpr uint16_t WorkingMemoryNameAddress = 488;   // 488..503 = ParamBlock 424..439
constexpr uint16_t WorkingMemoryNumberAddress = 527; // ParamBlock 463

// Device address of ParamBlock byte 0..463.
constexpr uint16_t WorkingAddress(int paramByte)
{
    return static_cast<uint16_t>(DeviceWorkingBlock + paramByte);
}

// The whole block: 58 eight-byte reads at 64, 72, .., 520 and 116 four-byte
// writes at 64, 68, .., 524; read or write j carries ParamBlock bytes from
// 8 j or 4 j on.
std::array<uint16_t, 58> WorkingBlockReadAddresses();
std::array<uint16_t, 116> WorkingBlockWriteAddresses();

// The memory name in the working block: four writes and two reads.
constexpr std::array<uint16_t, 4> WorkingMemoryNameWriteAddresses = {488, 492, 496, 500};
constexpr std::array<uint16_t, 2> WorkingMemoryNameReadAddresses = {488, 496};

// Feedback notches of input 0..1 (an input outside is held to 0..1): the
// table's nine four-byte reads (36 bytes) and the two bytes of the mask,
// high byte first, one read each.
std::array<uint16_t, 9> NotchTableReadAddresses(int input);
uint16_t NotchMaskAddress(int input);

// --- Memory slots ----------------------------------------------------------
// A slot outside 0..29 is held to the nearest of them.
uint16_t MemorySlotBase(int slot);
uint16_t MemorySlotNameAddress(int slot);   // base + 424, 16 characters
uint16_t MemorySlotNumberAddress(int slot); // base + 463

// The number byte of a slot: 64 or more marks an empty slot.
constexpr int EmptyMemoryNumber = 64;
constexpr bool IsStoredMemory(int numberByte) { return numberByte < EmptyMemoryNumber; }

// A recall's 58 eight-byte reads, base + 0, 8, .., 456, into ParamBlock 0..463.
std::array<uint16_t, 58> MemorySlotReadAddresses(int slot);
// The two eight-byte reads of a slot's name.
std::array<uint16_t, 2> MemoryNameReadAddresses(int slot);
