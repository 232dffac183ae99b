// The side menu's items (Label20), the preset labels and the service panel's buttons: their
// click handlers, which stop the status poll, run the item and restart the poll.
#pragma once

class FrmCtrl;

// Connects the side-menu, preset-label and service-panel clicks of a newly built window.
void WireSideMenu(FrmCtrl& window);
