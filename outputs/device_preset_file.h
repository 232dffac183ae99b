// Whole-unit preset files ("file preset (*.TRV)"): one DeviceImage of 1315 bytes, raw, written
// from the file's first byte, with no header of its own.
#pragma once

#include "app/image.h"

#include <cstddef>
#include <optional>
#include <string>

// A file shorter than this is taken for a broken one: it is deleted and ignored.
constexpr std::size_t DevicePresetMinBytes = 10;

// Writes the image over the first 1315 bytes of the file, creating it when missing; bytes of a
// longer file beyond those stay in place. False when the file cannot be written.
bool WriteDevicePresetFile(const std::string& path, const DeviceImage& image);

struct DevicePresetRead {
    DeviceImage image;
    std::size_t length = 0;  // bytes the file held, up to 1315
};

// Reads the first 1315 bytes of a regular file. Bytes that a shorter file lacks are taken from
// `current`, so a short file changes nothing it does not hold. nullopt when the file is missing,
// not a regular file or cannot be read.
std::optional<DevicePresetRead> ReadDevicePresetFile(const std::string& path, const DeviceImage& current);

// The file's name without its folder, as the window caption shows it.
std::string DevicePresetTitle(const std::string& path);
