// The side-menu item "Bloquear": sets or lifts the unit's panel lock.
#pragma once

// Toggles the current unit's panel lock (record, image, unit byte 23) and, once
// the unit has taken it, brings the side menu up to date. When the request
// fails the record and image keep their old value.
void TogglePanelLock();
