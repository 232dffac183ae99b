// The knob controls of the control window, family by family (panel/qt/knob_controls.h): what each
// family's box shows, its double-click, its Enter and its chain.
#pragma once

class FrmCtrl;

// Connects the handlers of every knob control of a newly built window.
void WireKnobControls(FrmCtrl& window);
