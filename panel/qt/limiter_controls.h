// The output limiters (ch 2..7): the unit their thresholds show in ("Unidad Limiter": OptionLim 0
// "dBu", 1 "  V") and their three knobs (threshold Image22 / Slider4 / Text9, release Image23 /
// Slider5 / Text10, attack Image24 / Slider6 / Text11); and every channel's meter-mode list
// (Combo1, ch 0..7: "Level", or "Comp" / "Limiter" for the gain reduction of the channel's
// dynamics). Edits follow the linked partner: the output pair, or the inputs for a meter mode;
// "Link ALL limiters" carries nothing over.
//
// A typed threshold is held to the range of the unit it shows in and taken to its grid: dBu to
// the 0.2 dB step, volts to the nearest entry of the volt table. Volt texts carry a point whatever
// the user's separator, so a point in a volt box always reads as the separator.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireLimiterControls(FrmCtrl& window);
