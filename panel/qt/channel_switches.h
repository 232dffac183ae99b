// The switches of every channel strip (ch 0..7): "Bypass EQ" (Check14), "EQ Flat" (Command1), the
// source or routing list (Combo3) and "Bypass Compressor" / "Bypass Limiter" (Check9). Each applies
// its change to its channel and then itself copies it to the linked partner (the inputs, or the
// output pair; an output's routing is never copied) and applies it there.
#pragma once

class FrmCtrl;

// Connects the handlers of these switches in a newly built window.
void WireChannelSwitches(FrmCtrl& window);
