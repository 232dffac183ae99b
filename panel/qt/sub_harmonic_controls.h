// The sub-harmonic generator of each input (in 0..1): "Bypass SubH Gen." (Check15), the range
// up-down (UpDown4) and the mix knob (Image21, Slider7, Text6: 0..100 %, a typed mix held to that
// range and rounded). Each change is carried over to the other input while the inputs are linked.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireSubHarmonicControls(FrmCtrl& window);
