// The "Generador" frame of the "Global" page: the type list (Combo6). The control window keeps
// the generator on pink noise whatever is chosen, with each input fed by the generator muted
// while the setting changes.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireGeneratorControls(FrmCtrl& window);
