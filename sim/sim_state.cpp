/*
 * Builds the factory-fresh simulated unit and hands out fixed-size span views into its flat
 * address space: the working block at SimWorkingBase and memory k at SimMemoryAddress(k). The
 * spans point into state.Memory, so writes through them change the state itself, and they stay
 * valid only while that state object lives.
 */
#include "sim/sim_state.h"

#include "app/factory.h"

SimUnitState DefaultSimUnitState(std::array<uint8_t, 3> userKey)
{
    SimUnitState state;
    auto block = SimWorkingBlock(state);
    for (int i = 0; i < SimBlockSize; ++i)
        block[i] = static_cast<uint8_t>(DefaultParamBlock[i]);
    state.Memory[SysDelayUnit] = 1;
    state.Memory[SysKeyLock] = 0;
    state.Memory[SysPanelLock] = 0;
    for (int i = 0; i < 3; ++i)
        state.Memory[SysUserKey + i] = userKey[i];
    state.Memory[SysTemperature] = 40;
    // Writing 255 into each number byte marks all 30 memories empty, since any number of 64 or
    // more means empty.
    for (int k = 0; k < SimMemoryCount; ++k)
        SimMemorySlot(state, k)[MemoryNumberIdx] = SimEmptyMemoryNumber;
    // The noise generator starts from the room's seed, so a given seed always yields the same run
    // of deviations.
    state.RoomNoiseState = state.Room.NoiseSeed;
    return state;
}

std::span<uint8_t, SimBlockSize> SimWorkingBlock(SimUnitState& state)
{
    return std::span<uint8_t, SimBlockSize>(state.Memory.data() + SimWorkingBase, SimBlockSize);
}

std::span<const uint8_t, SimBlockSize> SimWorkingBlock(const SimUnitState& state)
{
    return std::span<const uint8_t, SimBlockSize>(state.Memory.data() + SimWorkingBase,
                                                  SimBlockSize);
}

// k is not range-checked here, so callers must keep it in 0..29, as SimUnit::Memory and
// PreloadMemory do.
std::span<uint8_t, SimBlockSize> SimMemorySlot(SimUnitState& state, int k)
{
    return std::span<uint8_t, SimBlockSize>(state.Memory.data() + SimMemoryAddress(k),
                                            SimBlockSize);
}

std::span<const uint8_t, SimBlockSize> SimMemorySlot(const SimUnitState& state, int k)
{
    return std::span<const uint8_t, SimBlockSize>(state.Memory.data() + SimMemoryAddress(k),
                                                  SimBlockSize);
}
