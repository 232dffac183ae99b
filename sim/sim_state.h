// What the simulated unit keeps: its address space (system area, working
// block, the 30 stored memories), the preset banks, the status bytes and the
// settings that the program sends but never reads back.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "app/image.h"
#include "link/frame.h"
#include "sim/sim_room.h"

using SimFrame = DeviceFrame;

// Address space reached by the addressed commands (address = 256 x P1 + P2).
constexpr int SimAddressCount = 65536;
constexpr int SimSystemSize = 64;
constexpr int SimWorkingBase = 64;
constexpr int SimBlockSize = WorkingBlockSize;
constexpr int SimMemoryBase = 576;
constexpr int SimMemoryCount = 30;
// A memory whose number byte (MemoryNumberIdx) is 64 or more is empty.
constexpr uint8_t SimEmptyMemoryNumber = 255;
constexpr int SimFirstEmptyNumber = 64;

// System area: the addresses are the SysBlock indexes of app/image.h
// (SysDelayUnit, SysKeyLock, ...); the feedback sensitivities and the names
// are kept only by the unit.
constexpr int SimSysStoringName = 0;     // 16 characters
constexpr int SimSysUnitName = 32;       // 16 characters
constexpr int SimSysSensitivity = 48;    // 4 bytes

// Preset banks: a separate address space of their own.
constexpr int SimBankSize = 15840;
constexpr int SimFactorySpeakerBank = 0;     // 200 x 48
constexpr int SimUserSpeakerBank = 9600;     // 20 x 48
constexpr int SimFactoryAmpBank = 10560;     // 200 x 24
constexpr int SimUserAmpBank = 15360;        // 20 x 24

constexpr std::array<uint8_t, 3> SimDefaultUserKey = {12, 34, 56};

struct SimUnitState {
    std::array<uint8_t, SimAddressCount> Memory{};
    std::array<uint8_t, SimBankSize> Banks{};
    std::array<uint8_t, 8> Status{};                 // one byte per channel 0..7
    std::array<uint8_t, 2> GeneratorInputMute{};     // per input, 1 = muted
    // DSP writes kept as (block, DSP address) -> 24-bit value.
    std::map<std::pair<uint8_t, uint16_t>, uint32_t> DspWrites;
    // The tone's amplitude and oscillator coefficient as last written to the
    // DSP, until the next generator request.
    std::optional<uint16_t> ToneAmplitude;
    std::optional<uint32_t> ToneCoefficient;
    std::array<uint8_t, 6> AnalyserSetup{};          // M0, S0, M1, S1, M2, S2
    bool AnalyserMode = false;
    // A started measurement stays busy for this many polls and this long.
    int MeasurementBusyPolls = 0;
    std::chrono::milliseconds MeasurementBusyTime{0};
    int MeasurementPollsLeft = 0;
    std::chrono::steady_clock::time_point MeasurementBusyUntil{};
    SimRoom Room;
    uint64_t RoomNoiseState = 0;                     // the noise generator's state
};

// A unit fresh from the factory: working block = `DefaultParamBlock`,
// delays in metres, no lock, the given user key, 20 degrees C, all memories
// empty, banks zero.
SimUnitState DefaultSimUnitState(std::array<uint8_t, 3> userKey = SimDefaultUserKey);

std::span<uint8_t, SimBlockSize> SimWorkingBlock(SimUnitState& state);
std::span<const uint8_t, SimBlockSize> SimWorkingBlock(const SimUnitState& state);
// Memory k (0..29) in working-block layout.
std::span<uint8_t, SimBlockSize> SimMemorySlot(SimUnitState& state, int k);
std::span<const uint8_t, SimBlockSize> SimMemorySlot(const SimUnitState& state, int k);
constexpr int SimMemoryAddress(int k) { return SimMemoryBase + SimBlockSize * k; }
