// The analyser's "Generador" panel and "Mute" area: the unit's generator as the analyser's working
// image (ImageBuffer bytes 448..451) holds it, the generator input mutes, both inputs' mutes, and
// the tone method's two DSP writes (tone amplitude, oscillator coefficient).
#pragma once

#include <cstdint>
#include <optional>

class FrmRTAWizard;

// The number the level box holds as Enter takes it, held to the generator type's range (-40..+12
// dBu for the tone, -46..+6 for pink noise); nothing when Enter refuses its text.
std::optional<double> LevelBoxNumber(const FrmRTAWizard& w);

// Type from Combo6, level box and knob from the type's level byte; sends the generator.
void SendWizardGeneratorType(FrmRTAWizard& w);
// Level code from Slider8 into the type's level byte; sends the generator.
void SendWizardGeneratorLevel(FrmRTAWizard& w);
// Frequency byte from Combo9; then as SendWizardGeneratorLevel.
void SendWizardGeneratorFrequency(FrmRTAWizard& w);
// release 0: both generator feeds muted (In A, then In B), else both released; the first
// failure ends it. Returns 0, or -1 after a failure.
int16_t SetWizardGeneratorMutes(int16_t release);
// Both inputs muted (True) or released; the caption follows once both requests succeeded.
void SetWizardInputMute(FrmRTAWizard& w, int16_t muted);
// The tone's amplitude for `level` dBu in `band`; its result is not tested.
void SendToneAmplitude(double level, int band);
// The oscillator for `band`: which 0 upper side frequency, 1 centre, 2 lower (offset from Combo2).
void SendToneOscillator(FrmRTAWizard& w, int band, int which);

// The panel's event handlers.
void WireWizardGenerator(FrmRTAWizard& w);
