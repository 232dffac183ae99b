// Requests for the simulated unit's tests: a command with its data bytes.
#pragma once

#include <algorithm>
#include <vector>

#include "link/frame.h"
#include "sim/sim_unit.h"

inline SimFrame SimRequest(uint8_t command, CommandParams params = {}, uint8_t device = 0)
{
    return BuildFrame(device, command, params);
}

// Address bytes P1 P2 of an addressed request.
inline CommandParams SimAddressed(int address, CommandParams params = {})
{
    params[0] = static_cast<uint8_t>(address >> 8);
    params[1] = static_cast<uint8_t>(address & 0xFF);
    return params;
}

// The whole 13-byte reply of a request that must be answered in full.
inline SimFrame SimFullReply(SimUnit& unit, const SimFrame& request)
{
    SimFrame frame{};
    if (auto reply = unit.Handle(request); reply && reply->Bytes.size() == frame.size())
        std::copy(reply->Bytes.begin(), reply->Bytes.end(), frame.begin());
    return frame;
}
