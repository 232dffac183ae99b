// The simulated unit as tests and the pty server use it: its state, the
// faults set on it and an ordered log of every request and reply. Handle()
// may be called from the server's thread while a test preloads or reads the
// log from its own; every member function is safe to call concurrently.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sim/sim_faults.h"
#include "sim/sim_state.h"

struct SimReply {
    std::vector<uint8_t> Bytes;           // 13 bytes; fewer for a Short fault
    std::chrono::microseconds Delay{0};   // the server holds the reply back this long
};

struct SimExchange {
    uint32_t Number = 0;                        // requests counted from 1
    SimFrame Request{};
    std::optional<std::vector<uint8_t>> Reply;  // none: the unit stayed silent
};

class SimUnit {
public:
    // The log keeps the most recent exchanges only, so that a unit polled for hours neither
    // grows without bound nor stalls a reply to move its log; a full connect read with every
    // memory stored and the longest window sequences fit many times over.
    static constexpr std::size_t LogCapacity = 4096;

    explicit SimUnit(std::array<uint8_t, 3> userKey = SimDefaultUserKey);

    // One request in, the reply (or silence) out; logged either way.
    std::optional<SimReply> Handle(const SimFrame& request);

    // Preloads.
    // Memory k (0..29; other k are ignored) stored from the factory block
    // under this name (blank-padded or cut to 16) with number byte k.
    void PreloadMemory(int k, std::string_view name);
    // Memory k stored as the given block (its own name and number byte).
    void PreloadMemory(int k, std::span<const uint8_t, SimBlockSize> block);
    void SetKeyLock(uint8_t locked);
    void SetPanelLock(uint8_t locked);
    void SetUserKey(std::array<uint8_t, 3> key);
    void SetSystemByte(int address, uint8_t value);   // 0..63
    // Raw bytes anywhere in the unit's address space (wraps at 65536).
    void WriteBytes(int address, std::span<const uint8_t> bytes);
    void SetStatus(std::array<uint8_t, 8> status);
    // The 12 notch entries (36 bytes) and the 16-bit mask of input 0..1.
    void SetNotchTable(int input, std::span<const uint8_t, 36> table, uint16_t mask);
    // Preset-bank bytes from `address` on; bytes past the banks are dropped.
    void SetBankBytes(int address, std::span<const uint8_t> bytes);
    // A started measurement stays busy for this many polls and, from its
    // start, for this long (busy while either lasts).
    void SetMeasurementBusyPolls(int polls);
    void SetMeasurementBusyTime(std::chrono::milliseconds time);
    // The room the analyser hears (sim/sim_room.h); its noise starts again
    // from the seed.
    void SetRoom(const SimRoom& room);
    void SetRoomCurve(const std::array<double, SimRoomBands>& curveDb);
    // Anything else: change the state under the unit's lock.
    void EditState(const std::function<void(SimUnitState&)>& edit);

    // Faults.
    void SetFaults(SimFaults faults);
    void AddFault(const SimFaultRule& rule);
    void SetReplyDelay(std::chrono::microseconds delay);
    void SetProbeAnswer(SimProbeAnswer answer);
    void SetProbeReplyByte(std::optional<uint8_t> value);
    void ClearFaults();

    // Inspection.
    SimUnitState State() const;
    std::array<uint8_t, SimBlockSize> WorkingBlock() const;
    std::array<uint8_t, SimBlockSize> Memory(int k) const;
    uint8_t ByteAt(int address) const;
    // The value last written to a DSP address of a block (CmdWriteDspCoefficient
    // or CmdWriteDspSetting); none if it was never written.
    std::optional<uint32_t> DspValue(uint8_t block, uint16_t address) const;
    // The last LogCapacity exchanges since ClearLog, oldest first.
    std::vector<SimExchange> Log() const;
    std::vector<uint8_t> LoggedCommands() const;  // command byte of each request
    uint32_t RequestCount() const;
    void ClearLog();  // the request numbering goes on

private:
    std::optional<SimReply> Respond(const SimFrame& request, uint32_t number);
    std::optional<SimFrame> RespondToProbe(const SimFrame& request);

    mutable std::mutex mutex_;
    SimUnitState state_;
    SimFaults faults_;
    std::deque<SimExchange> log_;
    uint32_t requests_ = 0;
    uint32_t probes_ = 0;
};
