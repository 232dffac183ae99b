/*
 * Wraps one SimUnitState behind a single mutex so that the server thread and a test thread can
 * share it. Handle numbers each request, then Respond looks up a fault rule, runs SimExecute
 * (probes go through RespondToProbe, which keeps its own count), and reshapes the reply. The
 * exchange is then appended to a bounded log. The preload and fault setters change the state or
 * the faults under the same lock. The inspection methods return copies, so no caller keeps a
 * reference into the locked state.
 */
#include "sim/sim_unit.h"

#include <algorithm>

#include "app/factory.h"
#include "link/commands.h"
#include "sim/sim_commands.h"

SimUnit::SimUnit(std::array<uint8_t, 3> userKey) : state_(DefaultSimUnitState(userKey)) {}

std::optional<SimReply> SimUnit::Handle(const SimFrame& request)
{
    std::lock_guard lock(mutex_);
    // Numbering starts at 1 and counts every request, including silent ones and those before a
    // ClearLog. Fault rules are matched against this number.
    const uint32_t number = ++requests_;
    std::optional<SimReply> reply = Respond(request, number);
    SimExchange exchange{number, request, {}};
    if (reply)
        exchange.Reply = reply->Bytes;
    // Dropping the oldest exchange first keeps the log at no more than LogCapacity entries.
    if (log_.size() == LogCapacity)
        log_.pop_front();
    log_.push_back(std::move(exchange));
    return reply;
}

std::optional<SimReply> SimUnit::Respond(const SimFrame& request, uint32_t number)
{
    // The rule is looked up before execution, so a Silent fault stops SimExecute from running at
    // all: the request leaves the state unchanged, and a silenced probe is not counted in probes_.
    const SimFaultRule* fault = MatchingFault(faults_, number, request[FrameCommand]);
    if (fault && fault->Kind == SimFaultKind::Silent)
        return std::nullopt;

    std::optional<SimFrame> full = request[FrameCommand] == CmdProbe
                                       ? RespondToProbe(request)
                                       : SimExecute(state_, request);
    // When SimExecute itself gives no reply, no fault is applied and the request is logged as
    // silent.
    if (!full)
        return std::nullopt;

    // Every reply starts with the global ReplyDelay. A Late rule replaces that delay rather than
    // adding to it. Garbage and Short rules only reshape bytes whose effect on the state has
    // already happened.
    SimReply reply{{full->begin(), full->end()}, faults_.ReplyDelay};
    if (fault && fault->Kind == SimFaultKind::Late)
        reply.Delay = fault->Delay;
    else if (fault && fault->Kind == SimFaultKind::Garbage)
        reply.Bytes = GarbageReply(*full);
    else if (fault && fault->Kind == SimFaultKind::Short)
        reply.Bytes = ShortReply(*full, fault->ShortLength);
    return reply;
}

std::optional<SimFrame> SimUnit::RespondToProbe(const SimFrame& request)
{
    // Only probes that reach this point are counted. ProbeAnswered uses that count to decide,
    // probe by probe, which ones are answered. An unanswered probe is not executed.
    if (!ProbeAnswered(faults_.ProbeAnswer, ++probes_))
        return std::nullopt;
    SimFrame reply = SimExecute(state_, request);
    if (faults_.ProbeReplyByte)
        reply[ProbeAnswerByte] = *faults_.ProbeReplyByte;
    return reply;
}

void SimUnit::PreloadMemory(int k, std::string_view name)
{
    // The name is padded with spaces or cut to MemoryNameLength. The number byte k, which is below
    // 64 for k in 0..29, marks the memory as stored.
    std::array<uint8_t, SimBlockSize> block = DefaultParamBlock;
    for (int i = 0; i < MemoryNameLength; ++i)
        block[MemoryNameIdx + i] =
            i < static_cast<int>(name.size()) ? static_cast<uint8_t>(name[i]) : uint8_t{' '};
    block[MemoryNumberIdx] = static_cast<uint8_t>(k);
    PreloadMemory(k, block);
}

void SimUnit::PreloadMemory(int k, std::span<const uint8_t, SimBlockSize> block)
{
    if (k < 0 || k >= SimMemoryCount)
        return;
    std::lock_guard lock(mutex_);
    std::ranges::copy(block, SimMemorySlot(state_, k).begin());
}

void SimUnit::SetKeyLock(uint8_t locked) { SetSystemByte(SysKeyLock, locked); }
void SimUnit::SetPanelLock(uint8_t locked) { SetSystemByte(SysPanelLock, locked); }
void SimUnit::SetUserKey(std::array<uint8_t, 3> key) { WriteBytes(SysUserKey, key); }
void SimUnit::SetSystemByte(int address, uint8_t value) { WriteBytes(address, {&value, 1}); }

void SimUnit::WriteBytes(int address, std::span<const uint8_t> bytes)
{
    std::lock_guard lock(mutex_);
    for (uint8_t b : bytes)
        state_.Memory[static_cast<std::size_t>(address++) % SimAddressCount] = b;
}

void SimUnit::SetStatus(std::array<uint8_t, 8> status)
{
    std::lock_guard lock(mutex_);
    state_.Status = status;
}

void SimUnit::SetNotchTable(int input, std::span<const uint8_t, 36> table, uint16_t mask)
{
    if (input != 0 && input != 1)
        return;
    // Each WriteBytes call takes the lock on its own, so the table and the mask are two separate
    // locked writes.
    const int base = SimWorkingBase + InputBlockAt(input);
    WriteBytes(base + NotchTableOfs, table);
    // The mask is stored high byte first, so 0x1234 becomes 0x12 followed by 0x34.
    const std::array<uint8_t, 2> maskBytes = {static_cast<uint8_t>(mask >> 8),
                                              static_cast<uint8_t>(mask & 0xFF)};
    WriteBytes(base + NotchMaskOfs, maskBytes);
}

void SimUnit::SetBankBytes(int address, std::span<const uint8_t> bytes)
{
    std::lock_guard lock(mutex_);
    for (uint8_t b : bytes) {
        // A byte outside the banks is skipped, but the address still advances. For example,
        // address -2 with four bytes puts only the last two at 0 and 1.
        if (address >= 0 && address < SimBankSize)
            state_.Banks[address] = b;
        ++address;
    }
}

void SimUnit::SetMeasurementBusyPolls(int polls)
{
    std::lock_guard lock(mutex_);
    state_.MeasurementBusyPolls = polls;
}

void SimUnit::SetMeasurementBusyTime(std::chrono::milliseconds time)
{
    std::lock_guard lock(mutex_);
    state_.MeasurementBusyTime = time;
}

void SimUnit::SetRoom(const SimRoom& room)
{
    std::lock_guard lock(mutex_);
    state_.Room = room;
    // Resetting the noise state restarts the deviation sequence from the new seed. SetRoomCurve
    // leaves the running noise alone.
    state_.RoomNoiseState = room.NoiseSeed;
}

void SimUnit::SetRoomCurve(const std::array<double, SimRoomBands>& curveDb)
{
    std::lock_guard lock(mutex_);
    state_.Room.CurveDb = curveDb;
}

void SimUnit::EditState(const std::function<void(SimUnitState&)>& edit)
{
    std::lock_guard lock(mutex_);
    // The callback runs while the lock is held. Because std::mutex is not recursive, calling
    // another SimUnit member from inside it would deadlock.
    edit(state_);
}

void SimUnit::SetFaults(SimFaults faults)
{
    std::lock_guard lock(mutex_);
    faults_ = std::move(faults);
}

void SimUnit::AddFault(const SimFaultRule& rule)
{
    std::lock_guard lock(mutex_);
    faults_.Rules.push_back(rule);
}

void SimUnit::SetReplyDelay(std::chrono::microseconds delay)
{
    std::lock_guard lock(mutex_);
    faults_.ReplyDelay = delay;
}

void SimUnit::SetProbeAnswer(SimProbeAnswer answer)
{
    std::lock_guard lock(mutex_);
    faults_.ProbeAnswer = answer;
}

void SimUnit::SetProbeReplyByte(std::optional<uint8_t> value)
{
    std::lock_guard lock(mutex_);
    faults_.ProbeReplyByte = value;
}

// Replaces every rule, the reply delay and both probe settings with those of a default-constructed
// SimFaults.
void SimUnit::ClearFaults() { SetFaults({}); }

SimUnitState SimUnit::State() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

std::array<uint8_t, SimBlockSize> SimUnit::WorkingBlock() const
{
    std::lock_guard lock(mutex_);
    std::array<uint8_t, SimBlockSize> block{};
    std::ranges::copy(SimWorkingBlock(state_), block.begin());
    return block;
}

std::array<uint8_t, SimBlockSize> SimUnit::Memory(int k) const
{
    std::lock_guard lock(mutex_);
    std::array<uint8_t, SimBlockSize> block{};
    // Any k outside 0..29 returns an all-zero block.
    if (k >= 0 && k < SimMemoryCount)
        std::ranges::copy(SimMemorySlot(state_, k), block.begin());
    return block;
}

uint8_t SimUnit::ByteAt(int address) const
{
    std::lock_guard lock(mutex_);
    return state_.Memory[static_cast<std::size_t>(address) % SimAddressCount];
}

std::optional<uint32_t> SimUnit::DspValue(uint8_t block, uint16_t address) const
{
    std::lock_guard lock(mutex_);
    const auto it = state_.DspWrites.find({block, address});
    if (it == state_.DspWrites.end())
        return std::nullopt;
    return it->second;
}

std::vector<SimExchange> SimUnit::Log() const
{
    std::lock_guard lock(mutex_);
    return {log_.begin(), log_.end()};
}

std::vector<uint8_t> SimUnit::LoggedCommands() const
{
    std::lock_guard lock(mutex_);
    std::vector<uint8_t> commands;
    commands.reserve(log_.size());
    for (const SimExchange& e : log_)
        commands.push_back(e.Request[FrameCommand]);
    return commands;
}

uint32_t SimUnit::RequestCount() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void SimUnit::ClearLog()
{
    std::lock_guard lock(mutex_);
    // requests_ is not reset, so later exchanges keep counting up from the old number.
    log_.clear();
}
