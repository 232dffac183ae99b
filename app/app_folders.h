// The subfolders of the application folder that the file dialogs start in and the preset lists
// read: "preset" (whole-unit files, list files, tone files), "SpeakerPreset", "PowerAmpPreset" and
// "Target". The start-up makes the missing ones, so that a first save lands where the lists look.
#pragma once

#include <array>

extern const std::array<const char*, 4> AppSubfolders;

// Creates each subfolder of AppFolder above that does not exist. An entry of that name that is
// not a folder (a file, a link to nothing) is left as it is; a folder that cannot be made (no
// write access) is left out without a word.
void CreateAppSubfolders();
