// The crossover filters of the output strips, f 0..11 (output f / 2 + 2; even f high-pass, odd f
// low-pass): the slope list (Combo2), the frequency box (Text8) and the frequency bar (HScroll1).
// A frequency typed on a ramping slope is approached in 10 Hz steps (panel/crossover_ramp.h),
// each sent; the curve is redrawn and the linked partner follows once, after the last.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireCrossoverControls(FrmCtrl& window);
