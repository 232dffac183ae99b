// The sub-harmonic generator of each input (in 0..1): "Bypass SubH Gen." (Check15) and the range
// up-down (UpDown4). Each change is carried over to the other input while the inputs are linked.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireSubHarmonicControls(FrmCtrl& window);
