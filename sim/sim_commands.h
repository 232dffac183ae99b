// One request executed on the simulated unit: the addressed reads and
// writes, the preset banks, memories, key and lock, status, the analyser's
// bookkeeping and the parameter commands (sim/sim_params.h).
#pragma once

#include "sim/sim_state.h"

// Executes the request and returns the full reply: the request with bytes
// 0..3 and 12 echoed; a read's data bytes replaced by its data (the data
// bytes it does not fill are 0); every other command echoes the request.
// Any device byte and any command code is answered.
SimFrame SimExecute(SimUnitState& state, const SimFrame& request);
