// The meter mode of a channel strip: level, or gain reduction of the channel's compressor
// (inputs) or limiter (outputs).
#pragma once

#include <cstdint>

// Channel 0..7: MeterMode takes Combo1(ch)'s choice, MeterModeMask and the image's MeterModeBits
// the eight modes, and CmdSetMeterModeMask carries the whole mask. After a request that returned
// 0 the channel's seven scale labels (Label4) show the scale of its mode.
void SendMeterMode(int16_t ch);
