// The peak limiters of the outputs (channels 2..7) and the unit in which their thresholds show.
//
// One request carries a whole limiter: each per-output setter writes its own image byte and then
// sends the output's LimiterBlock with CmdSetLimiter. The entry box and the image byte change
// before the request; the knob and the transfer display (ShowLimiterThreshold) only after a
// request that returned 0. A channel outside 2..7 does nothing.
#pragma once

#include <cstdint>

// "Bypass Limiter" Check9(ch): ticked or grey = bypassed.
void SendLimiterBypass(int16_t ch);
// The knobs: Slider4 / Text9 / Image22, Slider5 / Text10 / Image23, Slider6 / Text11 / Image24.
void SendLimiterThreshold(int16_t ch);
void SendLimiterRelease(int16_t ch);
void SendLimiterAttack(int16_t ch);

// u 0 dBu, 1 volts: LimiterUnit, the image's SysLimiterUnit, the six threshold boxes and their
// captions, then the unit's system byte with CmdWriteByte (its result is not looked at). No
// limiter request goes out and no knob moves.
void SetLimiterUnit(int16_t u);
