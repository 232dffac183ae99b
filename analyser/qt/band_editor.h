// The analyser's two band strips: the "Graphic EQ" strip (strip bands 0..27, sent to In A and
// In B at once) and the target strip (strip bands 28..55, the target editor TargetEdit), and the
// target curve's confirmation into TargetCurve and "Target.ini".
#pragma once

#include <array>
#include <optional>

class FrmRTAWizard;

// Strip bands 0..55, by band.
using StripBoxes = std::array<double, 56>;

// The numbers band boxes `first`..`last` hold as Enter takes them, held to -12..+12 dB (a target
// band to -4..+4 dB) but not yet snapped (the other bands 0); nothing, after Enter's warning, when
// one of them holds a text Enter refuses.
std::optional<StripBoxes> BandBoxNumbers(const FrmRTAWizard& w, int first, int last);

// Band 0..27: box, working image and the band sent to In A then In B, knob placed on success.
// Band 28..55: ReadTargetSlider and DrawTargetMarker.
void SendWizardEqBand(FrmRTAWizard& w, int band);
void ReadTargetSlider(FrmRTAWizard& w, int band);
void DrawTargetMarker(FrmRTAWizard& w, int band);
// Every graphic-EQ band to 0 dB, each sent.
void FlattenWizardEq(FrmRTAWizard& w);
// TargetEdit := TargetCurve, shown.
void LoadTargetEdit(FrmRTAWizard& w);
void ShowTargetEdit(FrmRTAWizard& w);
// Every target band to 0 dB (TargetCurve untouched).
void FlattenTargetEdit(FrmRTAWizard& w);
// "Confirmar nueva curva": TargetCurve := TargetEdit, the markers, the box, "Target.ini".
void ConfirmTargetCurve(FrmRTAWizard& w);
// "EQ Curva": the target page with "graph x 2".
void OpenTargetPage(FrmRTAWizard& w);
// "Eq Flat", after its question.
void AskFlattenWizardEq(FrmRTAWizard& w);

// The strips' event handlers.
void WireBandEditor(FrmRTAWizard& w);
