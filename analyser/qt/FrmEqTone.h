// "Level tone equalizer": the tone method's per-band level offsets (ToneLevel), one fader per
// third-octave band from +10 dB at the top to -10 dB at the bottom in 0.5 dB steps. Opened
// modally by "Eq" on the analyser's tone page.
//
//   FrmEqTone window(parent);   // boxes and knobs from ToneLevel
//   ShowModal(window);
//
// The boxes are the faders' working values: ToneLevel changes only on "Confirm" (which also
// writes "EqTone.ini") and "Flat". "Save" and "Load" keep the faders in a tone-level file (*.lte).
#pragma once

#include "ui/controls.h"

#include <QDialog>

#include <memory>
#include <vector>

class FrmEqTone : public QDialog {
public:
    explicit FrmEqTone(QWidget* parent = nullptr);

    // "Save": the 28 fader positions into a tone-level file of the user's choice.
    void SaveAdjToneGain();
    // "Load": a tone-level file into the faders (ToneLevel is left alone until "Confirm").
    void LoadAdjToneGain();

    ControlArray<Image> Image3;            // 0..27 knobs
    ControlArray<TextBox> Text1;           // 0..27 read-only dB boxes
    ControlArray<Label> Label1;            // 0..27 band captions
    ControlArray<CommandButton> Command1;  // 0 "Confirm", 1 "Cancel", 2 "Flat", 3 "Save", 4 "Load"

private:
    void Build();
    void Wire();
    void Load();
    void Confirm();
    void Flat();
    void ShowFader(int band, int position);
    // The fader position its box shows.
    int FaderOfBox(int band) const;
    void Drag(int band, float y);
    void BoxKeyDown(int band, int16_t keyCode);

    std::vector<std::unique_ptr<Control>> decoration_;
};
