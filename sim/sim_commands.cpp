/*
 * Executes one request frame against the simulated unit's state and builds its reply. SimExecute
 * offers the request to groups of handlers in a fixed order. Addressed reads, unit reads and key
 * commands produce their own replies, while writes, memory commands, kept settings and finally the
 * parameter commands change state and are acknowledged by echoing the request. Each group either
 * claims the command code or passes it on, so a code claimed by an earlier group never reaches a
 * later one.
 */
#include "sim/sim_commands.h"

#include <algorithm>
#include <optional>

#include "link/commands.h"
#include "sim/sim_params.h"
#include "sim/sim_room.h"

namespace {

// Big-endian address from P1 and P2: P1 = 0x01 and P2 = 0x20 give 288.
int Address(const SimFrame& f) { return 256 * SimP(f, 1) + SimP(f, 2); }

uint8_t MemoryAt(const SimUnitState& s, int address)
{
    // Addresses wrap modulo SimAddressCount, so a multi-byte read starting near the end continues
    // at address 0.
    return s.Memory[static_cast<std::size_t>(address) % SimAddressCount];
}

uint8_t BankAt(const SimUnitState& s, int address)
{
    // Bank addresses at or past SimBankSize read as 0 instead of indexing past the bank.
    return address < SimBankSize ? s.Banks[address] : 0;
}

// A read's reply: the request's frame bytes with its data bytes cleared.
SimFrame EmptyReply(const SimFrame& request)
{
    SimFrame reply = request;
    // Only the data bytes from FrameParams up to FrameEnd are cleared; the frame bytes before and
    // after keep the request's values, so the reply echoes the command.
    std::fill(reply.begin() + FrameParams, reply.begin() + FrameEnd, uint8_t{0});
    return reply;
}

void PutWord(SimFrame& reply, int at, uint16_t value)
{
    // High byte first: 0x1234 is stored as 0x12, then 0x34.
    reply[at] = static_cast<uint8_t>(value >> 8);
    reply[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

bool IsMemoryNumber(int k) { return k >= 0 && k < SimMemoryCount; }

constexpr int BandsPerRead = 4;

std::optional<SimFrame> ExecuteAddressedRead(const SimUnitState& s, const SimFrame& f)
{
    SimFrame reply = EmptyReply(f);
    const int a = Address(f);
    switch (f[FrameCommand]) {
    case CmdReadByte:
        reply[ReplyReadByte] = MemoryAt(s, a);
        return reply;
    case CmdReadBytes8:
        for (int i = 0; i < 8; ++i)
            reply[ReplyReadBytes8 + i] = MemoryAt(s, a + i);
        return reply;
    case CmdReadBytes4:
        for (int i = 0; i < 4; ++i)
            reply[ReplyReadBytes4 + i] = MemoryAt(s, a + i);
        return reply;
    case CmdReadPresetBytes8:
        for (int i = 0; i < 8; ++i)
            reply[ReplyReadBytes8 + i] = BankAt(s, a + i);
        return reply;
    default:
        // nullopt tells SimExecute that this group does not handle the code.
        return std::nullopt;
    }
}

// The noise's share of one read; nothing is drawn for a silent room.
double NoiseFor(SimUnitState& s, const SimRoomSound& sound)
{
    return sound.Silent ? 0 : SimRoomDeviation(s);
}

std::optional<SimFrame> ExecuteUnitRead(SimUnitState& s, const SimFrame& f,
                                        SimClock::time_point now)
{
    SimFrame reply = EmptyReply(f);
    switch (f[FrameCommand]) {
    case CmdProbe:
        reply[ProbeAnswerByte] = ProbeAnswerValue;
        return reply;
    case CmdReadStatus:
        std::copy(s.Status.begin(), s.Status.end(), reply.begin() + ReplyStatus);
        return reply;
    case CmdReadMicLevel: {
        const SimRoomSound sound = SimHearRoom(s);
        PutWord(reply, ReplyMicLevel, SimMicRaw(sound, NoiseFor(s, sound)));
        return reply;
    }
    case CmdReadAnalyserBands: {
        const SimRoomSound sound = SimHearRoom(s);
        for (int i = 0; i < BandsPerRead; ++i) {
            // P1 names the first of four consecutive bands; each band draws its own noise value
            // unless the room is silent.
            const int band = SimP(f, 1) + i;
            PutWord(reply, ReplyAnalyserBands + 2 * i,
                    SimBandRaw(sound, band, NoiseFor(s, sound)));
        }
        return reply;
    }
    case CmdPollMeasurement: {
        // Busy lasts for the configured number of polls and also until the busy deadline; with two
        // busy polls and a passed deadline, polls one and two answer busy and poll three answers
        // idle.
        const bool busyByPolls = s.MeasurementPollsLeft > 0;
        if (busyByPolls)
            --s.MeasurementPollsLeft;
        const bool busy = busyByPolls || now < s.MeasurementBusyUntil;
        reply[ReplyMeasurementBusy] = busy ? 1 : 0;
        return reply;
    }
    default:
        return std::nullopt;
    }
}

// Key lock and user key: P1 = 1 writes, anything else reads.
std::optional<SimFrame> ExecuteKey(SimUnitState& s, const SimFrame& f)
{
    const bool write = SimP(f, 1) == 1;
    switch (f[FrameCommand]) {
    case CmdKeyLock: {
        if (write) {
            s.Memory[SysKeyLock] = SimP(f, 8);
            return f;
        }
        SimFrame reply = EmptyReply(f);
        reply[ReplyKeyLock] = s.Memory[SysKeyLock];
        return reply;
    }
    case CmdUserKey: {
        if (write) {
            for (int i = 0; i < 3; ++i)
                s.Memory[SysUserKey + i] = SimP(f, 6 + i);
            return f;
        }
        SimFrame reply = EmptyReply(f);
        for (int i = 0; i < 3; ++i)
            reply[ReplyUserKey + i] = s.Memory[SysUserKey + i];
        return reply;
    }
    default:
        return std::nullopt;
    }
}

void WriteMemory(SimUnitState& s, int address, std::initializer_list<uint8_t> bytes)
{
    // Wraps like MemoryAt, so a four-byte write at the last address continues at 0.
    for (uint8_t b : bytes)
        s.Memory[static_cast<std::size_t>(address++) % SimAddressCount] = b;
}

void WriteBank(SimUnitState& s, int address, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t b : bytes) {
        // Bytes that fall past the bank are dropped, yet the address still advances for the bytes
        // that follow.
        if (address < SimBankSize)
            s.Banks[address] = b;
        ++address;
    }
}

bool ExecuteAddressedWrite(SimUnitState& s, const SimFrame& f)
{
    const int a = Address(f);
    switch (f[FrameCommand]) {
    case CmdWriteByte:
        WriteMemory(s, a, {SimP(f, 5)});
        return true;
    case CmdWriteBytes4:
        WriteMemory(s, a, {SimP(f, 3), SimP(f, 4), SimP(f, 5), SimP(f, 6)});
        return true;
    case CmdWritePresetBytes4:
        WriteBank(s, a, {SimP(f, 5), SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    default:
        return false;
    }
}

bool ExecuteMemoryCommand(SimUnitState& s, const SimFrame& f)
{
    const int k = SimP(f, 1);
    switch (f[FrameCommand]) {
    case CmdStoreMemory:
        // An out-of-range memory number changes nothing but still returns true, so the request is
        // acknowledged and not handed to the later groups.
        if (IsMemoryNumber(k))
            std::ranges::copy(SimWorkingBlock(s), SimMemorySlot(s, k).begin());
        return true;
    case CmdRecallMemory:
        if (IsMemoryNumber(k))
            std::ranges::copy(SimMemorySlot(s, k), SimWorkingBlock(s).begin());
        return true;
    default:
        return false;
    }
}

// The tone's amplitude (a 16-bit value in the top two bytes) and oscillator
// coefficient, as the generator plays them.
void KeepToneWrite(SimUnitState& s, uint8_t block, uint16_t address, uint32_t value)
{
    if (block != DspCoefficientBlock)
        return;
    // The value carries 24 bits, so shifting by 8 keeps its upper 16: 0x123456 becomes 0x1234.
    if (address == DspToneAmplitudeAddress)
        s.ToneAmplitude = static_cast<uint16_t>(value >> 8);
    else if (address == DspToneCoefficientAddress)
        s.ToneCoefficient = value;
}

// Settings the program sends but never reads back: kept for the tests.
bool ExecuteKeptSetting(SimUnitState& s, const SimFrame& f, SimClock::time_point now)
{
    switch (f[FrameCommand]) {
    case CmdWriteDspCoefficient:
    case CmdWriteDspSetting: {
        // The register address comes from P3 and P4 and a 24-bit value from P5..P7; it is stored
        // per block (P1) and address, so a repeated write overwrites the earlier value.
        const auto address = static_cast<uint16_t>(256 * SimP(f, 3) + SimP(f, 4));
        const uint32_t value = (uint32_t{SimP(f, 5)} << 16) | (uint32_t{SimP(f, 6)} << 8) |
                               SimP(f, 7);
        s.DspWrites[{SimP(f, 1), address}] = value;
        if (f[FrameCommand] == CmdWriteDspCoefficient)
            KeepToneWrite(s, SimP(f, 1), address, value);
        return true;
    }
    case CmdSetAnalyserSetup:
        for (int i = 0; i < 6; ++i)
            s.AnalyserSetup[i] = SimP(f, 3 + i);
        return true;
    case CmdSetAnalyserMode:
        s.AnalyserMode = SimP(f, 1) == 1;
        return true;
    case CmdSetGeneratorInputMute:
        // Only channels 0 and 1 exist; a larger P1 is ignored but still acknowledged.
        if (SimP(f, 1) < 2)
            s.GeneratorInputMute[SimP(f, 1)] = SimP(f, 8);
        return true;
    case CmdStartMeasurement:
        s.MeasurementPollsLeft = s.MeasurementBusyPolls;
        // Starting a measurement arms both the poll count and the deadline that CmdPollMeasurement
        // checks.
        s.MeasurementBusyUntil = now + s.MeasurementBusyTime;
        return true;
    case CmdSetGenerator:
        // The generator block takes over the tone again (the block itself is
        // written with the other parameters).
        s.ToneAmplitude.reset();
        s.ToneCoefficient.reset();
        // Returning false lets SimApplyParameter still handle the generator command after the tone
        // values are cleared.
        return false;
    default:
        return false;
    }
}

} // namespace

SimFrame SimExecute(SimUnitState& state, const SimFrame& request, SimClock::time_point now)
{
    if (auto reply = ExecuteAddressedRead(state, request))
        return *reply;
    if (auto reply = ExecuteUnitRead(state, request, now))
        return *reply;
    if (auto reply = ExecuteKey(state, request))
        return *reply;
    // Everything else is acknowledged by echoing the request; 0x0F, 0x21,
    // 0x25, 0x35 and unknown codes change nothing.
    ExecuteAddressedWrite(state, request) || ExecuteMemoryCommand(state, request) ||
        ExecuteKeptSetting(state, request, now) || SimApplyParameter(state, request);
    // The request itself is returned whichever group, if any, handled it; the || chain above stops
    // at the first group returning true, so its order decides which handler owns a code.
    return request;
}
