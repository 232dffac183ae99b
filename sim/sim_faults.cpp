/*
 * Builds fault rules and applies them to single requests. The From helpers cover every request
 * from a given number on, the For helpers every request with one command, and the At helpers
 * exactly one request. MatchingFault picks the rule for a request, ProbeAnswered thins out the
 * probes, and the two reply helpers reshape an executed reply.
 */
#include "sim/sim_faults.h"

#include <algorithm>

SimFaultRule SilentFrom(uint32_t request) { return {SimFaultKind::Silent, request, {}}; }
SimFaultRule SilentFor(uint8_t command) { return {SimFaultKind::Silent, 1, command}; }
SimFaultRule GarbageFrom(uint32_t request) { return {SimFaultKind::Garbage, request, {}}; }
SimFaultRule GarbageFor(uint8_t command) { return {SimFaultKind::Garbage, 1, command}; }

SimFaultRule ShortFrom(uint32_t request, std::size_t length)
{
    return {SimFaultKind::Short, request, {}, length};
}

SimFaultRule ShortFor(uint8_t command, std::size_t length)
{
    return {SimFaultKind::Short, 1, command, length};
}

SimFaultRule SilentAt(uint32_t request)
{
    SimFaultRule rule{SimFaultKind::Silent, request, {}};
    rule.LastRequest = request;
    return rule;
}

SimFaultRule LateAt(uint32_t request, std::chrono::microseconds delay)
{
    SimFaultRule rule{SimFaultKind::Late, request, {}};
    rule.Delay = delay;
    rule.LastRequest = request;
    return rule;
}

SimFaultRule LateFor(uint8_t command, std::chrono::microseconds delay)
{
    SimFaultRule rule{SimFaultKind::Late, 1, command};
    rule.Delay = delay;
    return rule;
}

const SimFaultRule* MatchingFault(const SimFaults& faults, uint32_t number, uint8_t command)
{
    for (const SimFaultRule& rule : faults.Rules) {
        // The range is inclusive at both ends, and rules are tried in vector order, so the first
        // match wins.
        if (number < rule.FromRequest || number > rule.LastRequest)
            continue;
        if (rule.Command && *rule.Command != command)
            continue;
        return &rule;
    }
    return nullptr;
}

bool ProbeAnswered(SimProbeAnswer answer, uint32_t probeNumber)
{
    // Odd numbers open a pair: probe 3 is the first of pair 3-4, and probe 4 is the second.
    const bool first = probeNumber % 2 == 1;
    switch (answer) {
    case SimProbeAnswer::FirstOfPair:
        return first;
    case SimProbeAnswer::SecondOfPair:
        return !first;
    case SimProbeAnswer::Every:
        break;
    }
    return true;
}

std::vector<uint8_t> GarbageReply(const SimFrame& reply)
{
    std::vector<uint8_t> bytes(reply.begin(), reply.end());
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(~b);
    return bytes;
}

std::vector<uint8_t> ShortReply(const SimFrame& reply, std::size_t length)
{
    // Capped at one byte less than a frame, so a Short reply is never complete: a length of 20
    // gives 12 bytes, and 0 gives none.
    length = std::min(length, reply.size() - 1);
    return std::vector<uint8_t>(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(length));
}
