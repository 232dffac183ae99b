// The channel-name editor FrmEditLabel, shown modally from the control window (its tabs and
// name labels); the status poll keeps running while it is open.
#pragma once

void ShowEditLabel();
