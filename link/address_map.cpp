/*
 * Computes the unit's device addresses from the layout constants. Run builds evenly spaced address
 * arrays for the multi-byte transfers. HeldSlot and HeldInput clamp their indexes, so every
 * derived address stays inside the working block or the memory-slot area. RegionOf classifies an
 * address by testing the region bounds in ascending order.
 */
#include "link/address_map.h"

#include <algorithm>

namespace {

template <std::size_t N>
std::array<uint16_t, N> Run(int first, int step)
{
    std::array<uint16_t, N> addresses{};
    for (std::size_t j = 0; j < N; ++j)
        addresses[j] = static_cast<uint16_t>(first + step * static_cast<int>(j));
    return addresses;
}

int HeldSlot(int slot)
{
    return std::clamp(slot, 0, MemorySlotCount - 1);
}

int HeldInput(int input)
{
    return std::clamp(input, 0, 1);
}

// Offsets within an input block of the notch table and mask.
constexpr int InputBlockSize = 92;
// These are ParamBlock offsets; WorkingAddress adds the block base afterwards.
constexpr int NotchTableOffset = 30;
constexpr int NotchMaskOffset = 66;
// Both offsets match the working-block copies: 64 + 424 = 488 and 64 + 463 = 527.
constexpr int MemoryNameOffset = 424;
constexpr int MemoryNumberOffset = 463;

}  // namespace

DeviceRegion RegionOf(uint16_t address)
{
    // The tests run in ascending order, so each one needs only an upper bound.
    if (address < DeviceWorkingBlock)
        return DeviceRegion::SystemArea;
    if (address < DeviceWorkingBlock + DeviceWorkingBlockSize)
        return DeviceRegion::WorkingBlock;
    if (address < DeviceMemorySlot)
        return DeviceRegion::Unused;
    // 576 + 30·464 = 14496, so slot 29 ends at 14495.
    if (address < DeviceMemorySlot + MemorySlotCount * MemorySlotSize)
        return DeviceRegion::MemorySlot;
    return DeviceRegion::Outside;
}

std::array<uint16_t, 58> WorkingBlockReadAddresses()
{
    return Run<58>(DeviceWorkingBlock, 8);
}

std::array<uint16_t, 116> WorkingBlockWriteAddresses()
{
    return Run<116>(DeviceWorkingBlock, 4);
}

std::array<uint16_t, 9> NotchTableReadAddresses(int input)
{
    // For input 1: 92 + 30 = 122, device address 186, and the nine reads are at 186, 190, .., 218.
    return Run<9>(WorkingAddress(InputBlockSize * HeldInput(input) + NotchTableOffset), 4);
}

uint16_t NotchMaskAddress(int input)
{
    return WorkingAddress(InputBlockSize * HeldInput(input) + NotchMaskOffset);
}

uint16_t MemorySlotBase(int slot)
{
    // For slot 29 the base is 576 + 464·29 = 14032; slot 40 is held to 29 and gets the same base.
    return static_cast<uint16_t>(DeviceMemorySlot + MemorySlotSize * HeldSlot(slot));
}

uint16_t MemorySlotNameAddress(int slot)
{
    return static_cast<uint16_t>(MemorySlotBase(slot) + MemoryNameOffset);
}

uint16_t MemorySlotNumberAddress(int slot)
{
    return static_cast<uint16_t>(MemorySlotBase(slot) + MemoryNumberOffset);
}

std::array<uint16_t, 58> MemorySlotReadAddresses(int slot)
{
    return Run<58>(MemorySlotBase(slot), 8);
}

std::array<uint16_t, 2> MemoryNameReadAddresses(int slot)
{
    // The 16 name bytes are read as two eight-byte reads, at base + 424 and base + 432.
    return Run<2>(MemorySlotNameAddress(slot), 8);
}
