/*
 * Builds preset records from an output's settings in the parameter block. A speaker record copies
 * the output's section, crossover, level, delay and limiter bytes unchanged and packs its section
 * bypass, EQ-bypass, limiter-bypass and polarity state into one flags byte; an amplifier record
 * copies only the level code. A captured record has no name and is not present until
 * CompleteSpeakerRecord or CompleteAmpRecord sets the name, the Include-level bit and the valid
 * byte, so capture comes first and completion last.
 */
#include "presets/preset_capture.h"

#include <algorithm>

namespace {

// Output channel 2 is the first output block, so channel 2 gives OutputBlockAt(0) and channel 7
// gives OutputBlockAt(5).
int OutputBlockOfChannel(int channel) { return OutputBlockAt(channel - 2); }

}  // namespace

uint8_t CapturedSpeakerFlags(const ParamBlock& block, int channel)
{
    const int b = OutputBlockOfChannel(channel);
    // The low three bits of the section bypass byte land on flag bits 0..2, the three section
    // bypass flags; higher bits of that byte are dropped.
    uint8_t flags = block[b + PeqBypassOfs] & 0x07;
    if (MaskBit(block[EqBypassBitsIdx], channel)) flags |= SpeakerFlagEqBypass;
    // The bypass byte holds 0 or 1; any other value counts as bypassed and stays on its own bit.
    if (block[b + LimiterOfs + LimiterBypassPos] != 0) flags |= SpeakerFlagLimiterBypass;
    if (MaskBit(block[PolarityBitsIdx], channel)) flags |= SpeakerFlagPolarity;
    return flags;
}

SpeakerPresetRecord CaptureSpeakerRecord(const ParamBlock& block, int channel)
{
    const int b = OutputBlockOfChannel(channel);
    SpeakerPresetRecord record;
    auto& r = record.Bytes;
    std::copy_n(block.begin() + b + PeqOfs, 3 * PeqSectionSize, r.begin() + SpkPeq);
    r[SpkFlags] = CapturedSpeakerFlags(block, channel);
    std::copy_n(block.begin() + b + XoverOfs, 2 * XoverFilterSize, r.begin() + SpkHighPass);
    r[SpkLevel] = block[b + OutGainOfs];
    std::copy_n(block.begin() + b + OutDelayOfs, DelayCodeSize, r.begin() + SpkDelay);
    std::copy_n(block.begin() + b + LimiterOfs + LimiterThresholdPos, 3, r.begin() + SpkLimiter);
    return record;
}

AmpPresetRecord CaptureAmpRecord(const ParamBlock& block, int channel)
{
    AmpPresetRecord record;
    record.Bytes[AmpLevel] = block[OutputBlockOfChannel(channel) + OutGainOfs];
    return record;
}

void CompleteSpeakerRecord(SpeakerPresetRecord& record, const std::string& name, bool includeLevel)
{
    SetSpeakerPresetName(record, name);
    uint8_t& flags = record.Bytes[SpkFlags];
    // Only the Include-level bit is replaced: flags 0x49 with includeLevel false become 0x09, and
    // flags 0x09 with it true become 0x49.
    flags = static_cast<uint8_t>((flags & ~SpeakerFlagIncludeLevel) | (includeLevel ? SpeakerFlagIncludeLevel : 0));
    record.Bytes[SpkValid] = PresetPresent;
}

void CompleteAmpRecord(AmpPresetRecord& record, const std::string& name)
{
    SetAmpPresetName(record, name);
    record.Bytes[AmpValid] = PresetPresent;
}
