// The bytes of a speaker preset file as a capture of an output in the factory setting writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 48 bytes saved under `name` (at most 15 characters) with the flags byte `flags`.
inline std::vector<uint8_t> FactorySpeakerFile(const std::string& name, uint8_t flags)
{
    std::vector<uint8_t> file = {0, 3, 232, 7, 24, 0, 3, 232, 7, 24, 0, 3, 232, 7, 24, flags,
                                 0, 20, 0, 78, 32, 0, 120, 0, 0, 0, 200, 0, 0};
    const std::string padded = name + std::string(15 - name.size(), ' ');
    file.insert(file.end(), padded.begin(), padded.end());
    file.insert(file.end(), {1, 0, 0, 0});
    return file;
}
