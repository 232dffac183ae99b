/*
 * Pins the device address map to fixed numbers. It checks the region boundaries, the base, name
 * and number addresses of each memory slot (out-of-range slots are held to 0 or 29), and the
 * big-endian split of an address into parameter bytes. It also checks the rule that a number byte
 * of 64 or more means empty, and that the whole-block read and write runs cover their block
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/state.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/convert.h"

namespace {

TEST(AddressMap, RegionsMeetWithoutGaps)
{
    const struct {
        uint16_t address;
        DeviceRegion region;
    } cases[] = {
        {0, DeviceRegion::SystemArea},     {63, DeviceRegion::SystemArea},
        {64, DeviceRegion::WorkingBlock},  {527, DeviceRegion::WorkingBlock},
        {528, DeviceRegion::Unused},       {575, DeviceRegion::Unused},
        {576, DeviceRegion::MemorySlot},   {14495, DeviceRegion::MemorySlot},
        {14496, DeviceRegion::Outside},    {65535, DeviceRegion::Outside},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegionOf(c.address), c.region) << c.address;

    // Every named system field must fall inside the 64-byte system area.
    for (uint16_t a : {SysDelayUnitAddress, SysKeyLockAddress, SysPanelLockAddress,
                       SysUserKeyAddress, SysLastStoredAddress, SysLimiterUnitAddress,
                       SysTempUnitAddress, SysTemperatureAddress})
        EXPECT_EQ(RegionOf(a), DeviceRegion::SystemArea) << a;
}

TEST(AddressMap, MemorySlotAddresses)
{
    const struct {
        int slot;
        // Slots are 464 bytes apart (1040 - 576). The name sits at offset 424 and the number byte
        // at offset 463, so slot 29 starts at 576 + 29 x 464 = 14032 and ends at 14495, the last
        // mapped byte.
        uint16_t base, name, number;
    } cases[] = {
        {0, 576, 1000, 1039},
        {1, 1040, 1464, 1503},
        {2, 1504, 1928, 1967},
        {29, 14032, 14456, 14495},
        {-1, 576, 1000, 1039},        // held to slot 0
        {30, 14032, 14456, 14495},    // held to slot 29
        {255, 14032, 14456, 14495},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MemorySlotBase(c.slot), c.base) << c.slot;
        EXPECT_EQ(MemorySlotNameAddress(c.slot), c.name) << c.slot;
        EXPECT_EQ(MemorySlotNumberAddress(c.slot), c.number) << c.slot;
        const auto names = MemoryNameReadAddresses(c.slot);
        EXPECT_EQ(names[0], c.name);
        // The 16 name characters are read as two 8-byte reads.
        EXPECT_EQ(names[1], c.name + 8);
    }
}

TEST(AddressMap, SlotTwentyNineNumberByteGoesOutAs0x38_0x9F)
{
    // As a 32-bit big-endian value, 14495 is 0x0000389F, so bytes 2 and 3 of the buffer hold 0x38
    // and 0x9F.
    PutLongBE(MemorySlotNumberAddress(29), 0);
    EXPECT_EQ(AddressBuffer[2], 0x38);
    EXPECT_EQ(AddressBuffer[3], 0x9F);

    // The address equals 256 x P1 + P2: 256 x 0x38 + 0x9F = 14336 + 159 = 14495.
    const CommandParams p = ReadByteParams(MemorySlotNumberAddress(29));
    EXPECT_EQ(p[0], 0x38);
    EXPECT_EQ(p[1], 0x9F);
}

TEST(AddressMap, NumberByteOfSixtyFourOrMoreMarksAnEmptySlot)
{
    EXPECT_TRUE(IsStoredMemory(0));
    EXPECT_TRUE(IsStoredMemory(63));
    EXPECT_FALSE(IsStoredMemory(64));
    EXPECT_FALSE(IsStoredMemory(255));
}

// A run of reads or writes of `size` bytes covers [first, first + count * size)
// exactly, in order.
template <std::size_t N>
void ExpectRun(const std::array<uint16_t, N>& run, uint16_t first, int size, uint16_t last)
{
    EXPECT_EQ(run.front(), first);
    EXPECT_EQ(run.back(), last);
    // ASSERT stops at the first step of the wrong size, so one bad step is reported rather than
    // every later one.
    for (std::size_t j = 1; j < N; ++j)
        ASSERT_EQ(run[j] - run[j - 1], size) << "at " << j;
}

TEST(AddressMap, WholeBlockSequencesCoverTheWorkingBlockExactly)
{
    const auto reads = WorkingBlockReadAddresses();
    // This gives 58 reads of 8 bytes from 64 to 520, ending at 528, where the unused region
    // begins.
    ExpectRun(reads, 64, 8, 520);
    EXPECT_EQ(reads.back() + 8, 64 + DeviceWorkingBlockSize);

    const auto writes = WorkingBlockWriteAddresses();
    // This gives 116 writes of 4 bytes. The last one, at 524, ends at 528 as well.
    ExpectRun(writes, 64, 4, 524);
    EXPECT_EQ(writes.back() + 4, 64 + DeviceWorkingBlockSize);

    // A slot read ends at 1032 + 8 = 1040, which is exactly the next slot's base.
    ExpectRun(MemorySlotReadAddresses(0), 576, 8, 1032);
    ExpectRun(MemorySlotReadAddresses(29), 14032, 8, 14488);
}

TEST(AddressMap, WorkingBlockFieldsSitAtImageByteSixtyFourOn)
{
    // WorkingAddress adds 64 to an image offset, so the name is at 488 (64 + 424) and the number
    // byte at 527 (64 + 463).
    EXPECT_EQ(WorkingAddress(0), 64);
    EXPECT_EQ(WorkingAddress(424), WorkingMemoryNameAddress);
    EXPECT_EQ(WorkingAddress(463), WorkingMemoryNumberAddress);
    EXPECT_EQ(WorkingMemoryNameWriteAddresses.front(), 488);
    EXPECT_EQ(WorkingMemoryNameWriteAddresses.back() + 4, 504);
    EXPECT_EQ(WorkingMemoryNameReadAddresses.back() + 8, 504);
}

TEST(AddressMap, NotchTablesOfBothInputs)
{
    const struct {
        int input;
        uint16_t first, last, mask;
    } cases[] = {
        {0, 94, 126, 130},
        {1, 186, 218, 222},
        {2, 186, 218, 222},  // held to input 1
        {-1, 94, 126, 130},  // held to input 0
    };
    for (const auto& c : cases) {
        const auto table = NotchTableReadAddresses(c.input);
        // Nine 4-byte reads (94 to 126) cover the 36 table bytes. Input 1's table lies 92 bytes
        // after input 0's.
        ExpectRun(table, c.first, 4, c.last);
        EXPECT_EQ(table.back() + 4, c.mask) << "the mask follows the 36 table bytes";
        EXPECT_EQ(NotchMaskAddress(c.input), c.mask);
    }
}

}  // namespace
