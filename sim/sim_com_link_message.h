// What the simulator tells the user when its COM link was not made.
#pragma once

#include <string>

#include "sim/sim_com_link.h"

// The message for publishing folder/COM<number> (printed after "tarvo-sim: "): what stands in
// the way, where a user's entry went that could not be put back, and a number to try instead.
std::string ComLinkMessage(const ComLinkOutcome& outcome, const std::string& folder, int number);
