// What the two auto-EQ runs add to the analyser window: the handlers of their steps, timers and
// the "Eq" button.
#pragma once

class FrmRTAWizard;

void WireAutoEqRuns(FrmRTAWizard& w);
// The step labels of the runs ("Start ", "Iniciar", "Stop", "Detener"): true when `index` is one
// of them and has been handled.
bool AutoEqStepClick(FrmRTAWizard& w, int index);
