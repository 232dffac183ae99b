// The polarity box ("Phase 180 '", Check2) and the mute button (its face Label18 over the check
// box Check1) of every channel strip, ch 0..7. A polarity change is carried over to the linked
// partner (the other input, or the other output of the pair); a mute never is.
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WirePhaseAndMute(FrmCtrl& window);
