// What the unit does when a link is made: the leading channel's settings are
// carried over to its partner in the working block (outputs/link_copy_fields.h),
// the same fields in the same direction as the program's own copy in its
// control window. The program sends only the link byte and copies
// with its sending suspended, so without this a later read would find the
// partner as it was.
#pragma once

#include <cstdint>
#include <span>

#include "sim/sim_state.h"

using SimBlock = std::span<uint8_t, SimBlockSize>;

// The link bytes as they arrive. Each stores its byte; a byte that links a
// pair anew (In A and In B: 1 after any other value; an output pair: its bit
// set where it was clear) first copies that pair's leading channel onto its
// partner. Unlinking, the same byte again and "all limiters" copy nothing.
void SimApplyInputLink(SimBlock block, uint8_t linkByte);
void SimApplyOutputLinks(SimBlock block, uint8_t linkBits);
