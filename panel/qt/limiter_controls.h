// The output limiters' display unit ("Unidad Limiter": OptionLim 0 "dBu", 1 "  V") and every
// channel's meter-mode list (Combo1, ch 0..7: "Level", or "Comp" / "Limiter" for the gain
// reduction of the channel's dynamics).
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireLimiterControls(FrmCtrl& window);
