// The controls of the parametric sections (0..17; output s / 3 + 2) other than the gain knob: the
// cursor on the output graph (a drag sends nothing; the release sends the section once if it
// moved), "Byp", the type list, the frequency bar and box, the two bandwidth bars and the
// bandwidth and Q boxes. Each ends with the section's chain: SendPeqSection, DrawPeqCurve,
// MirrorPeqSection. UpdatingControls keeps the type, bandwidth and entry handlers quiet;
// ScrollSync the three bars and the type list.
#pragma once

class FrmCtrl;

// Connects the section controls' handlers of a newly built window.
void WirePeqSectionControls(FrmCtrl& window);
