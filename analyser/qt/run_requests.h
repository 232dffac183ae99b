// Requests both auto-EQ runs send at their start and end, and the answered-request test of their
// measurement reads.
#pragma once

#include "link/frame.h"

#include <cstdint>

// The two DSP settings a run switches at its start (0x8000, 0x4000) and back at its end (0x0200,
// 0x0100); false when a request failed (the second is then not sent).
bool SendRunDspStart();
bool SendRunDspEnd();
// The request to the current unit, sent and answered: false when it failed and when nothing was
// sent (offline), so that no reply byte of an earlier request is taken for its answer.
bool AnsweredRequest(uint8_t command, const CommandParams& params);
