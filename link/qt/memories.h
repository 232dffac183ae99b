// Storing the unit's current setting as one of its 30 memories, and recalling a memory as the
// unit's setting. Both work on the unit of the current window slot (its image, its record and
// the device byte of its requests) and show their progress on the calling window's controls.
#pragma once

#include <cstdint>
#include <string>

class Label;
class ProgressBar;

// Pads `name` in place to 16 characters and stores the setting as memory k (0..29): the number
// and name into the unit's working block, the name into its system area, then CmdStoreMemory
// (23 requests; `progress` ends at 23 of 25). Only when the store succeeded do the record (name,
// status), the image (name, number) and the control window's caption take the new memory. A k
// outside 0..29 does nothing.
void StoreMemory(int16_t k, std::string& name, ProgressBar& progress);

// Reads memory k (0..29) from the unit and has the unit recall it (60 requests; `progress` ends
// at 60 of 62), pauses 2000 ms, refreshes the control window from the image, resends the mute
// flags and captions the window with the memory's name. `waiting` is shown meanwhile. The image
// takes the memory only when every read and the recall succeeded; a failed request ends the
// recall with the image and the window as they were. Offline nothing is read: the window is
// refreshed from the image as it stands. A k outside 0..29 does nothing.
void RecallMemory(int16_t k, ProgressBar& progress, Label& waiting);
