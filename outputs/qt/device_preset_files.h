// The side menu's "Guardar en PC" and "Abrir desde PC": the current unit's whole image to and
// from a file on the PC. Opening uploads the file's working block to the unit, takes its view
// settings and delay unit, and refreshes the control window without sending.
#pragma once

void SaveDevicePresetFile();
void OpenDevicePresetFile();
