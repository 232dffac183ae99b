// Faults a test sets on the simulated unit: silence, scrambled or cut-short
// replies, a reply delay and misbehaving probes.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/sim_state.h"

enum class SimFaultKind {
    Silent,   // no reply, and the unit never sees the request
    Garbage,  // the unit executes the request; 13 scrambled bytes go back
    Short,    // the unit executes the request; only the first bytes go back
    Late,     // the unit executes the request; the reply is held back by the rule's delay
};

// A fault hits every request from number FromRequest to LastRequest
// (requests are counted from 1, probes included), or only those with the
// given command among them.
struct SimFaultRule {
    SimFaultKind Kind = SimFaultKind::Silent;
    uint32_t FromRequest = 1;
    std::optional<uint8_t> Command;
    std::size_t ShortLength = 5;  // bytes a Short reply keeps, 0..12
    std::chrono::microseconds Delay{0};  // a Late reply's delay
    uint32_t LastRequest = UINT32_MAX;
};

SimFaultRule SilentFrom(uint32_t request);
SimFaultRule SilentFor(uint8_t command);
SimFaultRule GarbageFrom(uint32_t request);
SimFaultRule GarbageFor(uint8_t command);
SimFaultRule ShortFrom(uint32_t request, std::size_t length);
SimFaultRule ShortFor(uint8_t command, std::size_t length);
// Request `request` alone goes unanswered.
SimFaultRule SilentAt(uint32_t request);
// Request `request` alone, or every request with the command, answered after `delay`.
SimFaultRule LateAt(uint32_t request, std::chrono::microseconds delay);
SimFaultRule LateFor(uint8_t command, std::chrono::microseconds delay);

// The port search probes twice and goes by the second answer. Probes are
// counted from 1 and taken in pairs (1-2, 3-4, ...), so every connect
// attempt meets the same behaviour.
enum class SimProbeAnswer {
    Every,
    FirstOfPair,   // only the first probe of each pair is answered
    SecondOfPair,  // only the second probe of each pair is answered
};

struct SimFaults {
    std::vector<SimFaultRule> Rules;  // the first rule that matches decides
    std::chrono::microseconds ReplyDelay{0};
    SimProbeAnswer ProbeAnswer = SimProbeAnswer::Every;
    std::optional<uint8_t> ProbeReplyByte;  // sent in reply byte 4 instead of 0x13
};

// The rule that hits request `number` carrying `command`, or null.
const SimFaultRule* MatchingFault(const SimFaults& faults, uint32_t number, uint8_t command);

// Whether probe `probeNumber` (counted from 1) is answered.
bool ProbeAnswered(SimProbeAnswer answer, uint32_t probeNumber);

// The reply scrambled: every byte inverted, so neither the frame bytes nor
// the probe's answer byte hold their expected values.
std::vector<uint8_t> GarbageReply(const SimFrame& reply);
// The first `length` bytes of the reply (at most 12).
std::vector<uint8_t> ShortReply(const SimFrame& reply, std::size_t length);
