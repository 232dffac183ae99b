// The "Generador" frame of the "Global" page: the type list (Combo6) and the level knob (Image30,
// Slider8, Text12: -46..+6 dBu). The control window keeps the generator on pink noise whatever is
// chosen, with each input fed by the generator muted while the setting changes; a typed level is
// held to the noise range and taken to its nearest step.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireGeneratorControls(FrmCtrl& window);
