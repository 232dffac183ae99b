/*
 * Builds a system setup into the current unit's image from the wizard's choices. The ParamBlock is
 * reset to the factory block, then names, routing, amplifier levels and speaker records are laid
 * over it. A stereo pair's second output takes its pair's first speaker position, both in
 * MissingPresetList and in the build, so its own position is never read. The builders index the
 * preset lists through at() and test nothing themselves, so MissingPresetList is the check meant
 * to come first.
 */
#include "presets/system_preset.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/channel_name.h"
#include "presets/bank_cache.h"

#include <algorithm>

const std::array<const char*, SystemModeCount> SystemModeTexts = {"2x2", "2x2 + 1", "2x3", "1x4", "1x5", "1x6"};

namespace {

using enum PairOption;

// Rows follow SystemModeTexts; in mode 1, "2x2 + 1", outputs 5 and 6 take In A+B (routing 2).
constexpr std::array<SystemMode, SystemModeCount> Modes = {{
    {1, {Stereo, Stereo, Neither}, {0, 1, 0, 1, 0, 0}},
    {1, {Stereo, Stereo, Neither}, {0, 1, 0, 1, 2, 2}},
    {1, {Stereo, Stereo, Stereo}, {0, 1, 0, 1, 0, 1}},
    {0, {Mono, Mono, Mono}, {0, 0, 0, 0, 2, 2}},
    {0, {Mono, Mono, Mono}, {0, 0, 0, 0, 0, 2}},
    {0, {Mono, Mono, Mono}, {0, 0, 0, 0, 0, 0}},
}};

bool InList(int position) { return position >= 0 && position < PresetListSize; }

ParamBlock& CurrentBlock() { return DeviceImages[CurrentDevice()].ParamBlock; }

void SetBit(uint8_t& mask, int bit, bool set)
{
    if (set)
        mask = static_cast<uint8_t>(mask | (1u << bit));
    else
        mask = static_cast<uint8_t>(mask & ~(1u << bit));
}

// The speaker list position that feeds output 0..5: the second output of a stereo pair takes the
// pair's first list.
int SpeakerSource(const SystemPresetChoices& choices, int output)
{
    // Example: with pair 1 stereo, output 3 takes SpeakerPosition[2].
    const bool second = output % 2 == 1;
    return second && choices.Stereo[output / 2] ? choices.SpeakerPosition[output - 1]
                                                : choices.SpeakerPosition[output];
}

}  // namespace

// at() throws std::out_of_range for a mode outside 0..5, a negative one included.
const SystemMode& SystemModeTable(int mode) { return Modes.at(static_cast<std::size_t>(mode)); }

int SystemModeOf(uint8_t modeByte) { return modeByte < SystemModeCount ? modeByte : 0; }

PresetListKind MissingPresetList(const SystemPresetChoices& choices)
{
    for (int output = 0; output < OutputCount; ++output)
        if (!InList(SpeakerSource(choices, output))) return PresetListKind::Speaker;
    for (const int position : choices.AmpPosition)
        if (!InList(position)) return PresetListKind::Amp;
    return PresetListKind::None;
}

void ApplyAmpPresetLevel(int firstChannel, int position)
{
    ParamBlock& block = CurrentBlock();
    const uint8_t level = AmpPresetList.at(static_cast<std::size_t>(position)).Bytes[AmpLevel];
    block[GainIdx[firstChannel]] = level;
    block[GainIdx[firstChannel + 1]] = level;
}

void ApplySpeakerPreset(int channel, int position)
{
    const auto& r = SpeakerPresetList.at(static_cast<std::size_t>(position)).Bytes;
    const uint8_t flags = r[SpkFlags];
    ParamBlock& block = CurrentBlock();
    // Channels 2..7 map to output blocks 0..5.
    const int b = OutputBlockAt(channel - 2);

    std::copy_n(r.begin() + SpkPeq, 3 * PeqSectionSize, block.begin() + b + PeqOfs);
    std::copy_n(r.begin() + SpkDelay, DelayCodeSize, block.begin() + b + OutDelayOfs);
    std::copy_n(r.begin() + SpkHighPass, XoverFilterSize, block.begin() + b + XoverOfs);
    std::copy_n(r.begin() + SpkLowPass, XoverFilterSize, block.begin() + b + XoverOfs + XoverFilterSize);
    // The low three flag bits, one per section, go straight into the section-bypass byte.
    block[b + PeqBypassOfs] = static_cast<uint8_t>(flags & 7);
    // This mask and the polarity mask are numbered by channel, 2..7, not by output.
    SetBit(block[EqBypassBitsIdx], channel, (flags & SpeakerFlagEqBypass) != 0);
    block[b + LimiterOfs + LimiterBypassPos] = (flags & SpeakerFlagLimiterBypass) != 0 ? 1 : 0;
    block[b + LimiterOfs + LimiterThresholdPos] = r[SpkLimiter];
    block[b + LimiterOfs + LimiterReleasePos] = r[SpkLimiter + 1];
    block[b + LimiterOfs + LimiterAttackPos] = r[SpkLimiter + 2];
    SetBit(block[PolarityBitsIdx], channel, (flags & SpeakerFlagPolarity) != 0);
    if ((flags & SpeakerFlagIncludeLevel) != 0) block[b + OutGainOfs] = r[SpkLevel];
}

void CreateSystemPreset(const SystemPresetChoices& choices)
{
    const int16_t unit = CurrentDevice();
    ParamBlock& block = CurrentBlock();
    // Starting from the factory block gives every field that the steps below leave alone a factory
    // value, whatever the previous setup held.
    std::copy(DefaultParamBlock.begin(), DefaultParamBlock.end(), block.begin());
    block[SystemModeIdx] = choices.Mode;
    block[InputLinkIdx] = choices.InputLink;

    for (int16_t ch = 2; ch < ChannelCount; ++ch) {
        std::string& name = ChannelNames[ChannelUnitIndex(ch, unit)];
        name = choices.Names[ch - 2];
        SetChannelName(name, ch);
    }
    for (int output = 0; output < OutputCount; ++output)
        block[RouteIdx[output + 2]] = choices.Routing[output];
    for (int16_t ch = 2; ch < ChannelCount; ++ch)
        ChannelNames[ChannelUnitIndex(ch, unit)] = ImageChannelName(ch);

    for (int pair = 0; pair < OutputPairCount; ++pair)
        ApplyAmpPresetLevel(2 + 2 * pair, choices.AmpPosition[pair]);
    for (int pair = 0; pair < OutputPairCount; ++pair) {
        ApplySpeakerPreset(2 + 2 * pair, SpeakerSource(choices, 2 * pair));
        ApplySpeakerPreset(3 + 2 * pair, SpeakerSource(choices, 2 * pair + 1));
        // Only entries 0..2 are written here; entry 3 keeps its value.
        OutputLinked[pair] = choices.Stereo[pair] ? 1 : 0;
    }
    // Example: pairs 0 and 2 stereo and entry 3 clear give 1 + 4 = 5.
    block[OutputLinkBitsIdx] =
        static_cast<uint8_t>(OutputLinked[0] + 2 * OutputLinked[1] + 4 * OutputLinked[2] + 8 * OutputLinked[3]);
}
