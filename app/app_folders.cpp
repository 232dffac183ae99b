#include "app/app_folders.h"

#include <filesystem>
#include <system_error>

#include "analyser/target_file.h"
#include "app/state.h"
#include "presets/preset_files.h"
#include "presets/preset_list.h"

const std::array<const char*, 4> AppSubfolders = {ListFileFolder, SpeakerPresetFolder, AmpPresetFolder,
                                                  TargetFolderName};

void CreateAppSubfolders()
{
    for (const char* name : AppSubfolders) {
        std::error_code ignored;
        // Makes only the last level and never replaces an entry already there.
        std::filesystem::create_directory(std::filesystem::path(AppFolder) / name, ignored);
    }
}
