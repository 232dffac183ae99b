/*
 * Hooks the two auto-EQ runs into the analyser window. Both timers start disabled. Timer1 feeds
 * the pink-noise run's tick and Timer2 the tone run's tick. Command1 opens an FrmEqTone modally,
 * and step indices 3 to 6 dispatch to starting a run or asking to stop one.
 */
#include "analyser/qt/auto_eq_runs.h"

#include "analyser/qt/FrmEqTone.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/pink_run.h"
#include "analyser/qt/tone_run.h"

void WireAutoEqRuns(FrmRTAWizard& w)
{
    FrmRTAWizard* p = &w;
    w.Timer1.SetEnabled(false);
    w.Timer2.SetEnabled(false);
    w.Timer1.onTimer = [p] { PinkMeasureTick(*p); };
    w.Timer2.onTimer = [p] { ToneDwellTick(*p); };
    w.Command1.onClick = [p] {
        FrmEqTone levels(p);
        ShowModal(levels);
    };
}

bool AutoEqStepClick(FrmRTAWizard& w, int index)
{
    switch (index) {
    case 3: RunToneMethod(w); return true;
    case 4: RunPinkNoise(w); return true;
    case 5:
    case 6: AskStopRun(w); return true;
    default: return false;
    }
}
