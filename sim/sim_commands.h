// One request executed on the simulated unit: the addressed reads and
// writes, the preset banks, memories, key and lock, status, the analyser with
// its room (sim/sim_room.h) and the parameter commands (sim/sim_params.h).
#pragma once

#include <chrono>

#include "sim/sim_state.h"

using SimClock = std::chrono::steady_clock;

// Executes the request and returns the full reply: the request with bytes
// 0..3 and 12 echoed; a read's data bytes replaced by its data (the data
// bytes it does not fill are 0); every other command echoes the request.
// Any device byte and any command code is answered. `now` times a started
// measurement's busy time.
SimFrame SimExecute(SimUnitState& state, const SimFrame& request,
                    SimClock::time_point now = SimClock::now());
