/*
 * Moves a whole DeviceImage to and from a preset file as raw bytes, using ImageBytes and
 * ImageFromBytes around the record-file helpers.
 */
#include "outputs/device_preset_file.h"

#include "app/record_file.h"

#include <filesystem>

namespace fs = std::filesystem;

bool WriteDevicePresetFile(const std::string& path, const DeviceImage& image)
{
    const auto bytes = ImageBytes(image);
    return WriteRecordOver(path, bytes.data(), bytes.size());
}

std::optional<DevicePresetRead> ReadDevicePresetFile(const std::string& path, const DeviceImage& current)
{
    // The buffer starts as the current image, so any byte a short file does not hold keeps its
    // current value.
    auto bytes = ImageBytes(current);
    const auto got = ReadRecordFile(path, bytes.data(), bytes.size());
    if (!got)
        return std::nullopt;
    return DevicePresetRead{ImageFromBytes(bytes), *got};
}

std::string DevicePresetTitle(const std::string& path)
{
    return fs::path(path).filename().string();
}
