// Parameter commands: each edit the program sends lands in the unit's
// working block, so that a later connect read, memory store or capture sees it.
#pragma once

#include "sim/sim_state.h"

// Data byte Pn (n = 1..8) of a frame.
constexpr uint8_t SimP(const SimFrame& frame, int n) { return frame[FrameParams + n - 1]; }

// Writes the working-block bytes of a parameter command. Returns false when
// the command is not a parameter command; a channel, band or section out of
// range writes nothing (the command is still one). A link byte that links a
// pair anew also copies its leader onto the partner (sim/sim_link_copies.h).
bool SimApplyParameter(SimUnitState& state, const SimFrame& request);
