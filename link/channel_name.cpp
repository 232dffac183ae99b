/*
 * Pads output channel names to six centred characters and copies them between a string and the
 * current unit's ParamBlock image at NameIdx[ch].
 */
#include "link/channel_name.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"

namespace {

bool IsOutput(int16_t ch) { return ch >= 2 && ch < ChannelCount; }

// Blanks before the name by its length 0..5; the rest of six go after it.
constexpr int LeadingBlanks[ChannelNameLength] = {6, 3, 2, 2, 1, 1};

}  // namespace

void SetChannelName(std::string& name, int16_t ch)
{
    if (name.size() < ChannelNameLength) {
        // The size indexes LeadingBlanks safely because it is below six. For "Low", size 3 gives 2
        // blanks before and 1 after. An empty name becomes six blanks.
        const std::size_t before = LeadingBlanks[name.size()];
        const std::size_t after = ChannelNameLength - before - name.size();
        name = std::string(before, ' ') + name + std::string(after, ' ');
    }
    // The padding applies to any channel, but only outputs are written to the image.
    if (!IsOutput(ch)) return;
    auto& block = DeviceImages.at(CurrentDevice()).ParamBlock;
    // Only the first six characters go into the image; any longer name is cut there.
    for (int i = 0; i < ChannelNameLength; ++i)
        block[NameIdx[ch] + i] = static_cast<uint8_t>(name[i]);
}

std::string ImageChannelName(int16_t ch)
{
    if (!IsOutput(ch)) return {};
    const auto& block = DeviceImages.at(CurrentDevice()).ParamBlock;
    std::string name(ChannelNameLength, ' ');
    for (int i = 0; i < ChannelNameLength; ++i)
        name[i] = static_cast<char>(block[NameIdx[ch] + i]);
    return name;
}
