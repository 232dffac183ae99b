// The side-menu indicators of the current control window (ControlWindows(CurrentSlot)): the
// lock, user-key and connection items, and the enabling of the panel by the two locks. They read
// PanelLocked and KeyLocked of the current unit's record and the shared Connected, send nothing,
// and do nothing while the slot has no window.
#pragma once

#include <cstdint>

constexpr uint32_t IndicatorActiveColour = 0x0000FF;    // RGB(255, 0, 0)
constexpr uint32_t IndicatorInactiveColour = 0xE0E0E0;  // RGB(224, 224, 224)

// Label20(7) "Bloquear": red while PanelLocked is not 0, else grey.
void ShowLockState();
// Label20(8) "Clave de usuario": red while KeyLocked is not 0, else grey.
void ShowUserKeyState();
// Label20(9): "Conectado" in red while Connected is not 0, else "Conectar" in grey.
void ShowConnectionState();
// Unlocked (neither lock is 1.0): Frame230(0..8) and every side-menu item but "Conectar" enabled.
// Locked: those disabled, except the item that can lift the lock ("Bloquear" under the panel lock
// alone, "Clave de usuario" under the key lock). "Conectar" is never touched.
void ApplyLockState();
