// The temperature ("Temperatura": OptionTemp 0 "Celsius", 1 "Fahrenheit", the bar HScrollTemp),
// the delay unit ("Unidad Delay": Option1 0 "Tiempo", 1 "Distancia") and every channel's delay:
// the coarse and fine up-downs (UpDown2, UpDown1) and the delay box (Text2), where a time or a
// distance may be typed (panel/typed_delay.h).
#pragma once

class FrmCtrl;

// Connects their handlers in a newly built window.
void WireDelayControls(FrmCtrl& window);
