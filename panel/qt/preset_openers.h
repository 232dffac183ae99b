// What opens the preset windows from the control window: the preset labels of each output panel
// (the capture windows, with the status poll left running), the service panel's labels (the
// factory list windows) and the side menu's "Preset Usuario" (the user list window); the last two
// stop the poll while their window is open and restart it at 200 ms.
#pragma once

class FrmCtrl;

void WirePresetOpeners(FrmCtrl& window);
