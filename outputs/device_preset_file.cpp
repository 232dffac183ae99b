#include "outputs/device_preset_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

bool WriteDevicePresetFile(const std::string& path, const DeviceImage& image)
{
    std::error_code error;
    if (!fs::exists(path, error)) {
        std::ofstream create(path, std::ios::binary);
        if (!create)
            return false;
    }
    if (!fs::is_regular_file(path, error))
        return false;
    // In place, so that a longer file keeps its tail.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file)
        return false;
    const auto bytes = ImageBytes(image);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<DevicePresetRead> ReadDevicePresetFile(const std::string& path, const DeviceImage& current)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    auto bytes = ImageBytes(current);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        return std::nullopt;
    return DevicePresetRead{ImageFromBytes(bytes), static_cast<std::size_t>(file.gcount())};
}

std::string DevicePresetTitle(const std::string& path)
{
    return fs::path(path).filename().string();
}
