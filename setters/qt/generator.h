// The unit's one signal generator (a tone at a band of GeqFreq, or pink noise) on the control
// window of CurrentSlot. Every generator request (CmdSetGenerator) carries the generator's four
// image bytes as they stand; the knob picture Image30 moves only after a request that returned 0.
// The control window keeps the generator on pink noise, so there the level knob sets the noise
// level, the tone-frequency frame is hidden and the mute bracket sends nothing.
#pragma once

// Type byte := pink noise; the level slider (Slider8, moved by code: it fires nothing) takes the
// noise level, Frame27 is hidden, each input fed by the generator is captioned "P. Noise", the
// level box shows the level, and the generator is sent.
void ApplyPinkNoise();

// The level of the current type from Slider8 into the image and the level box (Text12); sent.
void SendGeneratorLevel();

// The tone band from Combo9's selection, then as SendGeneratorLevel (the level of the current
// type is written and sent again). Nothing happens while no band is selected.
void SendGeneratorFrequency();

// While the generator gives a tone (type byte 0): each input fed by the generator, In A first,
// is muted (released) with CmdSetGeneratorInputMute. A failed request for In A ends the bracket.
// Pink noise: nothing is sent. They read the image only, no window.
void MuteGeneratorInputs();
void UnmuteGeneratorInputs();
