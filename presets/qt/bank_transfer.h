// Storing a preset list into one of the unit's preset banks and reading a bank back, through
// SendCommand to the current window's unit. Each request carries four bytes out or eight back,
// so a whole factory speaker bank is 1200 reads or 2400 writes; the progress bar steps once a
// request and is hidden at the end. A failed request ends a transfer at once.
//
//   if (!ReadPresetBank(PresetBank::FactorySpeaker, SpeakerPresetList, ProgressBar1)) ...
#pragma once

#include "presets/preset_bank.h"

#include <span>

class ListBox;
class ProgressBar;
class QWidget;

// Stores every slot that is ticked in `ticks` (entry n for slot n) and present in `working` into
// the bank, four bytes a request, copying each slot into the bank's cache once it is all sent;
// rewrites the cache file when at least one slot was stored (" No se pudo guardar <file>" when
// it could not); ends with the summary of a factory bank. `window` shows the arrow-and-hourglass pointer meanwhile. Slots not stored keep what the
// unit held there. After a failed request nothing more is sent, the cache file is not rewritten
// and no summary is shown; the pointer and the progress bar are put back either way. False then.
// `working` holds at least the bank's slots, of the bank's kind of record.
bool StorePresetBank(PresetBank bank, const ListBox& ticks, std::span<const SpeakerPresetRecord> working,
                     ProgressBar& progress, QWidget* window);
bool StorePresetBank(PresetBank bank, const ListBox& ticks, std::span<const AmpPresetRecord> working,
                     ProgressBar& progress, QWidget* window);

// Reads every slot of the bank into entries 0.. of `dest`, eight bytes a request; a slot that is
// not present comes out empty ("Vacia" and ten blanks). The caller sets and puts back its
// pointer. After a failed request the slots read so far are in `dest` and the slot under way is
// not; the progress bar is hidden either way. False then.
bool ReadPresetBank(PresetBank bank, std::span<SpeakerPresetRecord> dest, ProgressBar& progress);
bool ReadPresetBank(PresetBank bank, std::span<AmpPresetRecord> dest, ProgressBar& progress);

// " No se pudo guardar <file>" for the bank's cache file, which could not be rewritten.
void ReportCacheUnsaved(PresetBank bank);
