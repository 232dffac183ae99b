// The setters of a channel's source or routing, level, polarity and mute, and of the unit's
// master level. Same rules as the other setters (setters/qt/graphic_eq_setters.h): current window
// and unit, nothing while the slot has no window. ch is 0..7 ("In A", "In B", "Out1".."Out6");
// another index does nothing.
#pragma once

#include <cstdint>

// Combo3's index into the image (InSource or OutRouting), one CmdSetRouting, and after success the
// block diagram: an output's feeds from In A and In B, an input's path and source caption
// ("Analog", or "P. Noise" / "Tone Gen." by the generator type byte).
void SendRouting(int16_t ch);

// Level knob: Text1 (0.1 dB), ChannelGainDb, the level code into the image, one CmdSetGain, and
// after success the knob Image19.
void SendChannelLevel(int16_t ch);

// Master knob: Text31 (whole dB), the master code into the image, one CmdSetMasterLevel, and after
// success the knob Image31.
void SendMasterLevel();

// PolarityFlag from Check2, PolarityBits rebuilt from all eight flags of the record, and one
// CmdSetPhaseMask carrying the whole mask.
void SendPhase(int16_t ch);

// MuteFlag and the "Mute" / "Muted" label from Check1, MuteBits rebuilt from the record, and one
// CmdSetMute carrying this channel's own flag.
void SendMute(int16_t ch);
