// What leaving the analyser hands to the control window of the current slot: the graphic
// equaliser (the analyser's bands kept, or the bands from before the analyser restored), the
// input sources and gains, the input link, the generator and the mutes.
#pragma once

class FrmRTAWizard;

// Run after analyser mode was left. Only the graphic-EQ bands (restored ones, or kept ones the
// unit does not hold) and the eight mutes reach the unit.
void ApplyWizardResult(FrmRTAWizard& w);
