/*
 * Defines the unit images and the helpers that read fields from their raw bytes: whole-image
 * copies, bounded code reads, big-endian words and delay codes.
 */
#include "app/image.h"

#include <algorithm>
#include <cstring>

std::array<DeviceImage, 33> DeviceImages{};
DeviceImage ImageBuffer{};
DeviceImage SetupImage{};
DeviceImage AutoEqBackupImage{};

std::array<uint8_t, DeviceImageSize> ImageBytes(const DeviceImage& image) {
    std::array<uint8_t, DeviceImageSize> bytes{};
    std::memcpy(bytes.data(), &image, DeviceImageSize);
    return bytes;
}

DeviceImage ImageFromBytes(std::span<const uint8_t> bytes) {
    DeviceImage image{};
    if (!bytes.empty()) {
        // DeviceImage has no padding, so the bytes map one to one onto the three blocks.
        std::memcpy(&image, bytes.data(), std::min<size_t>(bytes.size(), DeviceImageSize));
    }
    return image;
}

uint8_t ReadCode(std::span<const uint8_t> block, int at, int codes) {
    if (at < 0 || static_cast<size_t>(at) >= block.size() || codes <= 0) {
        return 0;
    }
    // For example, a byte of 30 read with RatioCodes 14 gives 13.
    return static_cast<uint8_t>(std::min<int>(block[at], codes - 1));
}

int MemoryNumberOf(const ParamBlock& block) {
    const int number = block[MemoryNumberIdx];
    // 255 and every value from 30 to 254 give -1.
    return number < MemoryNumberCodes ? number : -1;
}

uint16_t GetWordBE(std::span<const uint8_t> block, int at) {
    // Bytes 0x4E 0x20 give 20000.
    return static_cast<uint16_t>(block[at] << 8 | block[at + 1]);
}

void SetWordBE(std::span<uint8_t> block, int at, uint16_t value) {
    block[at] = static_cast<uint8_t>(value >> 8);
    block[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

int32_t DelayCodeSamples(std::span<const uint8_t> block, int at) {
    // Coarse 2 ms and fine 10 give 2 x 48 + 10 = 106 samples.
    return int32_t{GetWordBE(block, at)} * 48 + block[at + 2];
}

uint16_t NotchMaskOf(const ParamBlock& block, int input) {
    return GetWordBE(block, InputBlockAt(input) + NotchMaskOfs);
}

bool NotchInserted(const ParamBlock& block, int input, int notch) {
    // Notch 3 is inserted when mask bit 3 is set, as in mask 0x0008.
    return ((NotchMaskOf(block, input) >> notch) & 1) != 0;
}
