// Carrying an edit over to the linked partner (outputs/link_partners.h): each Mirror procedure
// copies the edited control's own value (a slider's or up-down's position, a scroll bar's value,
// a list index, a text) into the partner's control while UpdatingControls holds the partner's
// handlers quiet, clears the flag, then runs the same setter (and curve procedure, where named)
// for the partner, so that its texts, record, image, request and graph follow as if the user had
// made the edit there. Without the link nothing changes. Works on the window of CurrentSlot.
//
// The window's handlers call a mirror last, after the edited element's setter and curve.
#pragma once

#include <cstdint>

// Graphic-EQ band 0..55 (inputs): Slider3; SendGraphicEqBand, DrawGraphicEqCurve.
void MirrorGraphicEqBand(int16_t band);
// Channel 0..7 (inputs or output pair): Slider1; SendChannelLevel, DrawChannelResponse.
void MirrorChannelLevel(int16_t ch);
// Section 0..17 (output pair): Slider2, Text4, HScroll3, Combo4, then the output's whole bypass
// byte and its three PeqBypass values; PaintPeqBypass of the partner section before the flag is
// cleared; SendPeqSection, DrawPeqCurve.
void MirrorPeqSection(int16_t section);

// Output channel 2..7 (output pair): Slider4, Slider5 or Slider6; SendLimiterThreshold,
// SendLimiterRelease or SendLimiterAttack.
void MirrorLimiterThreshold(int16_t ch);
void MirrorLimiterRelease(int16_t ch);
void MirrorLimiterAttack(int16_t ch);
// Filter 0..11 (output pair f / 4): Text8, then Combo2; SendCrossoverFilter, DrawCrossoverCurve.
void MirrorCrossoverFilter(int16_t filter);
// Channel 0..7 (inputs or output pair): Combo1; SendMeterMode.
void MirrorMeterMode(int16_t ch);
// Channel 0..7 (inputs or output pair; any other channel: nothing): UpDown1 (fine), then UpDown2
// (coarse); SendDelay, then ChannelChangedHook.
void MirrorDelay(int16_t ch);

// Input 0..1 (inputs): the three gate sliders Slider9, Slider10, Slider11; SendNoiseGate. The
// gate's on/off box is copied by its own handler.
void MirrorNoiseGate(int16_t in);
// Input 0..1 (inputs): one compressor slider (Slider405, Slider400 .. Slider404) and its setter.
void MirrorCompressorGain(int16_t in);
void MirrorCompressorThreshold(int16_t in);
void MirrorCompressorRatio(int16_t in);
void MirrorCompressorKnee(int16_t in);
void MirrorCompressorAttack(int16_t in);
void MirrorCompressorRelease(int16_t in);
// Input 0..1 (inputs): the mix Slider7; SendSubHarmonic.
void MirrorSubHarmonic(int16_t in);
