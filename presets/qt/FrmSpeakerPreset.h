// "Preset Bafle infos": shows how an output is set (crossover filters, parametric sections,
// limiter, delay, level, polarity and bypasses, as the unit's image holds them) and saves it as
// a speaker preset file (*.fsp) under a typed name, with or without the level. Nothing of the
// output is changed here.
//
//   PresetChannel = 4;                      // Out3
//   FrmSpeakerPreset window(CurrentPanel());
//   ShowModal(window);
#pragma once

#include "presets/preset_record.h"
#include "ui/controls.h"

#include <QDialog>

#include <memory>
#include <vector>

class FrmSpeakerPreset : public QDialog {
public:
    explicit FrmSpeakerPreset(QWidget* parent = nullptr);

    // Asks for a file and writes the captured record to it; sets PresetSaved once written.
    void SaveSpeakerPreset();

    bool PresetSaved = false;
    // The record of this opening: bytes 0..28 from the capture, the rest set by a save.
    SpeakerPresetRecord CapturedSpeakerPreset;

    Frame NameFrame{this};          // "Nombre Preset Bafle"
    TextBox Text1{NameFrame.Widget()};
    Frame HighPassFrame{this};      // "High Pass filter"
    Frame LowPassFrame{this};       // "Low Pass filter"
    ControlArray<Label> Slope;      // 0 high-pass, 1 low-pass
    ControlArray<Label> Frequency;  // 0 high-pass, 1 low-pass
    Frame EqFrame{this};            // "EQ"
    // One field per section 0..2 in each row.
    ControlArray<Label> PeqType, PeqGain, PeqFrequency, PeqQ, PeqBypass;
    Frame BoxesFrame{this};         // disabled: the three boxes only show
    Frame BoxesInner{BoxesFrame.Widget()};
    CheckBox BypassEq{BoxesInner.Widget()};
    CheckBox BypassLimiter{BoxesInner.Widget()};
    CheckBox Phase180{BoxesInner.Widget()};
    Frame LimiterFrame{this};       // "Peak Limiter"
    Label Threshold{LimiterFrame.Widget()};
    Label Release{LimiterFrame.Widget()};
    Label Attack{LimiterFrame.Widget()};
    Frame DelayFrame{this};         // "Delay"
    Label DelayMs{DelayFrame.Widget()};
    Label DelayMeters{DelayFrame.Widget()};
    Frame LevelFrame{this};         // "Level [dBu]"
    Label Level{LevelFrame.Widget()};
    CheckBox Check1{LevelFrame.Widget()};  // "Include level"
    ControlArray<CommandButton> Command1;  // 0 "Guardar", 1 "Salir"

private:
    void Build();
    void BuildFilterGroup(Frame& group, int f);
    void BuildEqGroup();
    void CaptureSpeakerPreset();
    void Click(int index);

    std::vector<std::unique_ptr<Label>> captions_;
};
