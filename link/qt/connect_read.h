// The connect read: the whole state of the unit on the open port, read with device byte 0 into
// a unit's image and record (working block, system bytes, locks, user key, units, feedback
// sensitivities, the status and name of the 30 memories, the current memory name).
//
// A full read is 99 requests plus two per stored memory. The caller reads into copies and takes
// them over only when the read succeeded, so a read that stops part-way leaves nothing half-done.
#pragma once

#include "app/image.h"
#include "app/state.h"

class ProgressBar;

// The progress bar's maximum during the read; a full read ends at 125.
constexpr double ConnectReadProgressMax = 463.0 / 8 + 58 + 10;

// Reads into `image` and `record`, stepping `progress` from 0 (maximum ConnectReadProgressMax).
// False at the first failed request; the copies then hold what was read up to it.
bool ReadUnitState(DeviceImage& image, DeviceRecord& record, ProgressBar& progress);
