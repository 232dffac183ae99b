// The crossover filters of the outputs, from the control window to the unit.
#pragma once

#include <cstdint>

// Filter k 0..11 (output channel k / 2 + 2; even k high-pass, odd k low-pass): the frequency box
// Text8(k) is cut to whole hertz (a text that is no number shows the image's frequency again),
// HScroll1(k) follows under ScrollSync, XoverFreqHz / XoverSlope and the filter's three image
// bytes take the frequency and Combo2(k)'s slope code, and one CmdSetCrossover goes out; its
// result is not looked at. A frequency outside 20..20000 Hz is held to that range. The caller
// redraws the curve (DrawCrossoverCurve).
void SendCrossoverFilter(int16_t k);

// Run by the delay and polarity handlers, MirrorDelay and the link copies after a channel's
// delay or polarity changed. It does nothing.
void ChannelChangedHook(int16_t ch);
