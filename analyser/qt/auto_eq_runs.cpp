#include "analyser/qt/auto_eq_runs.h"

#include "analyser/qt/FrmEqTone.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/pink_run.h"
#include "analyser/qt/tone_run.h"
#include "panel/qt/panel_style.h"

void BuildAutoEqRunControls(FrmRTAWizard& w)
{
    QWidget* page = w.Frame3[3].Widget();
    Label& prompt = w.Label3.Add(8, page);
    prompt.Move(4620, 480, 5800, 300);
    prompt.SetCaption("Press \"Start\" to init");
    StyleCaption(prompt, false, 10);
    const char* ranges[2] = {"Include 31.5Hz and 40Hz", "Include 10kHz, 12kHz and 16kHz "};
    for (int i = 0; i < 2; ++i) {
        CheckBox& box = w.Check2.Add(i, page);
        PlaceControl(box, page, 4620 + 2900 * i, 840, 2800, 255);
        box.SetCaption(ranges[i]);
        box.SetForeColor(PanelTextColour);
    }
    PlaceControl(w.Frame8, page, 4620, 1140, 5800, 300);
    const char* choices[2] = {"Not insert a correction filter", "Use the frequency measured"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = w.Option1.Add(i, w.Frame8.Widget());
        option.Move(2900 * i, 0, 2800, 255);
        option.SetCaption(choices[i]);
        option.SetForeColor(PanelTextColour);
    }
    w.Option1[0].SetValue(true);
}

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
