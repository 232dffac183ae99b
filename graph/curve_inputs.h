// The values a curve sweep reads from a unit's DeviceRecord and side tables.
// A unit, band, section, filter or channel number outside its range gives
// the zero inputs (the sweeps refuse such numbers anyway).
#pragma once

#include <cstdint>

#include "graph/channel_sums.h"
#include "graph/geq_curve.h"
#include "graph/peq_response.h"
#include "graph/xover_response.h"

GeqBandInputs ReadGeqBandInputs(int16_t unit, int16_t band);

// gainCode: the section's gain code as its gain slider shows it (48 - the
// slider's value); the record does not hold it.
PeqSectionInputs ReadPeqSectionInputs(int16_t unit, int16_t section, int16_t gainCode);

XoverFilterInputs ReadXoverFilterInputs(int16_t unit, int16_t filter);

// Equaliser bypass, delay and polarity of output channel ch (2..7).
OutputChannelState ReadOutputChannelState(int16_t unit, int16_t ch);
