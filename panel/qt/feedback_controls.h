// The feedback-eliminator controls of the input strips (0 In A, 1 In B): "Fbk ON", the fixed-notch
// count, the programme type, the live lift and its time, "Clear Live", "Clear All", "View Fbk" and
// "AFS Type". Each setting is applied to its input and, while the inputs are linked, copied to the
// other input and applied there; raising the fixed-notch count and the two clears ask first.
#pragma once

class FrmCtrl;

// Connects the handlers of these controls in a newly built window.
void WireFeedbackControls(FrmCtrl& window);
