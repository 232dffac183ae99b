/*
 * Builds requests for the unit. CommandCodes lists the codes, and CommandTimeout and
 * CommandDeviceByte give a request's wait, mode and device byte. Each ...Params builder fills the
 * data bytes P1..P8 in a zeroed CommandParams. Shared helpers give the common layouts: Addressed
 * puts a 16-bit address high byte first in P1 P2, Put copies a fixed-size span from a start
 * position, FirstOnly, LastOnly and ChannelAndValue fill P1, P8 or both, and Dsp lays out block,
 * DSP address and a 24-bit value.
 */
#include "link/commands.h"

#include <algorithm>

const std::array<uint8_t, 52> CommandCodes = {
    CmdProbe, CmdSetGain, CmdSetDelay, CmdSetPhaseMask, CmdSetCrossover, CmdSetGeqBand,
    CmdSetPeqSection, CmdSetLimiter, CmdSetRouting, CmdSetMute, CmdSetSubHarmonic,
    CmdSetSubHarmonicRange, CmdSetNoiseGate, CmdSetChannelName, CmdEndSession, CmdReadByte,
    CmdWriteByte, CmdReadStatus, CmdSetInputLink, CmdReadBytes8, CmdReadBytes4,
    CmdWriteBytes4, CmdSetGenerator, CmdRecallMemory, CmdSetCompressor, CmdSetEqBypassMask,
    CmdWriteDspCoefficient, CmdWriteDspSetting, CmdApplyWorkingBlock, CmdSetMeterModeMask,
    CmdSetOutputLinks, CmdResetNotchFilter, CmdSetCompressorGain, CmdSetMasterLevel,
    CmdStoreMemory, CmdSetFeedbackOn, CmdSetFeedbackSettings, CmdClearNotchFilters,
    CmdSetAfsSensitivity, CmdReadMicLevel, CmdKeyLock, CmdUserKey, CmdReadAnalyserBands,
    CmdSetAnalyserMode, CmdReadPresetBytes8, CmdWritePresetBytes4, CmdSetGeneratorInputMute,
    CmdSetTemperature, CmdSetMuteFlags, CmdSetAnalyserSetup, CmdStartMeasurement,
    CmdPollMeasurement,
};

LinkTimeout CommandTimeout(uint8_t command)
{
    // Memory, block-wide and EQ-mask commands wait longest. CmdReadStatus is the only case with a
    // non-zero mode.
    switch (command) {
    case CmdSetEqBypassMask:
    case CmdSetAnalyserMode:
        return {20000, 0};
    case CmdSetInputLink:
        return {12000, 0};
    case CmdSetGeqBand:
    case CmdSetRouting:
    case CmdRecallMemory:
    case CmdApplyWorkingBlock:
    case CmdStoreMemory:
    case CmdSetTemperature:
        return {10000, 0};
    case CmdReadByte:
    case CmdWriteByte:
    case CmdReadBytes8:
    case CmdReadBytes4:
        return {5000, 0};
    case CmdReadStatus:
        return {1000, 2};
    default:
        return {1000, 0};
    }
}

uint8_t CommandDeviceByte(uint8_t command, int16_t unit, int16_t slot)
{
    switch (command) {
    case CmdProbe:
    case CmdEndSession:
        return 0;
    case CmdWriteDspCoefficient:
    case CmdWriteDspSetting:
        // The slot number is truncated to one byte.
        return static_cast<uint8_t>(slot);
    default:
        return static_cast<uint8_t>(unit);
    }
}

namespace {

// Parameter numbers as the unit counts them: P1 is index 0.
constexpr int P1 = 0, P2 = 1, P3 = 2, P4 = 3, P5 = 4, P6 = 5, P7 = 6, P8 = 7;

uint8_t High(uint32_t value) { return static_cast<uint8_t>((value >> 8) & 0xFF); }
uint8_t Low(uint32_t value) { return static_cast<uint8_t>(value & 0xFF); }

CommandParams Addressed(uint16_t address)
{
    CommandParams p{};
    p[P1] = High(address);
    p[P2] = Low(address);
    return p;
}

template <std::size_t N>
void Put(CommandParams& p, int first, std::span<const uint8_t, N> bytes)
{
    // The caller must keep first + N within the eight bytes; for example, three bytes at P6 fill
    // P6..P8. N is deduced from the span's fixed extent.
    std::copy(bytes.begin(), bytes.end(), p.begin() + first);
}

CommandParams FirstOnly(uint8_t value)
{
    CommandParams p{};
    p[P1] = value;
    return p;
}

CommandParams LastOnly(uint8_t value)
{
    CommandParams p{};
    p[P8] = value;
    return p;
}

CommandParams ChannelAndValue(uint8_t channel, uint8_t value)
{
    CommandParams p{};
    p[P1] = channel;
    p[P8] = value;
    return p;
}

uint32_t Held24(int64_t value)
{
    // Out-of-range values are clamped rather than wrapped: -5 becomes 0 and 0x1000000 becomes
    // 0xFFFFFF.
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, 0xFFFFFF));
}

CommandParams Dsp(uint8_t block, uint16_t dspAddress, uint32_t value24)
{
    CommandParams p{};
    p[P1] = block;
    p[P3] = High(dspAddress);
    p[P4] = Low(dspAddress);
    // The 24-bit value goes out high byte first: 0x123456 gives P5 0x12, P6 0x34, P7 0x56.
    p[P5] = static_cast<uint8_t>((value24 >> 16) & 0xFF);
    p[P6] = High(value24);
    p[P7] = Low(value24);
    return p;
}

}  // namespace

CommandParams GainParams(uint8_t channel, uint8_t levelCode)
{
    return ChannelAndValue(channel, levelCode);
}

CommandParams DelayParams(uint8_t channel, std::span<const uint8_t, 3> delay)
{
    CommandParams p{};
    p[P1] = channel;
    Put(p, P6, delay);
    return p;
}

CommandParams PhaseMaskParams(uint8_t channel, uint8_t polarityBits)
{
    return ChannelAndValue(channel, polarityBits);
}

CommandParams CrossoverParams(uint8_t filter, std::span<const uint8_t, 3> xover)
{
    CommandParams p{};
    // Filters come in pairs per output: filter 5 gives channel 4 with P2 1, and filters 0..11
    // cover channels 2..7.
    p[P1] = static_cast<uint8_t>(filter / 2 + 2);
    p[P2] = static_cast<uint8_t>(filter % 2);
    Put(p, P6, xover);
    return p;
}

CommandParams GeqBandParams(uint8_t band, uint8_t gainCode)
{
    CommandParams p{};
    // There are 28 bands per input: band 30 gives input 1, band 2.
    p[P1] = static_cast<uint8_t>(band / 28);
    p[P2] = static_cast<uint8_t>(band % 28);
    p[P8] = gainCode;
    return p;
}

CommandParams PeqSectionParams(uint8_t section, uint8_t peqBypassBits,
                               std::span<const uint8_t, 5> peq)
{
    CommandParams p{};
    // There are three sections per output: section 7 gives channel 4, section 1.
    p[P1] = static_cast<uint8_t>(section / 3 + 2);
    p[P2] = static_cast<uint8_t>(section % 3);
    p[P3] = peqBypassBits;
    Put(p, P4, peq);
    return p;
}

CommandParams LimiterParams(uint8_t channel, std::span<const uint8_t, 4> limiter)
{
    // The enumerators are positions in the image span, which differ from the order on the wire.
    enum { Bypass, Threshold, Release, Attack };  // order in the image
    CommandParams p{};
    p[P1] = channel;
    p[P5] = limiter[Bypass];
    p[P6] = limiter[Attack];
    p[P7] = limiter[Release];
    p[P8] = limiter[Threshold];
    return p;
}

CommandParams RoutingParams(uint8_t channel, uint8_t routing)
{
    return ChannelAndValue(channel, routing);
}

CommandParams MuteParams(uint8_t channel, uint8_t muted)
{
    return ChannelAndValue(channel, muted);
}

CommandParams SubHarmonicParams(uint8_t input, uint8_t bypass, uint8_t mix)
{
    // This starts from the channel and mix layout, then adds bypass in P7.
    CommandParams p = ChannelAndValue(input, mix);
    p[P7] = bypass;
    return p;
}

CommandParams SubHarmonicRangeParams(uint8_t input, uint8_t range)
{
    return ChannelAndValue(input, range);
}

CommandParams NoiseGateParams(uint8_t input, std::span<const uint8_t, 4> gate)
{
    CommandParams p{};
    p[P1] = input;
    Put(p, P5, gate);
    return p;
}

CommandParams ChannelNameParams(uint8_t channel, std::span<const uint8_t, 6> name)
{
    CommandParams p{};
    p[P1] = channel;
    Put(p, P3, name);
    return p;
}

CommandParams ReadByteParams(uint16_t address)
{
    return Addressed(address);
}

CommandParams WriteByteParams(uint16_t address, uint8_t value)
{
    CommandParams p = Addressed(address);
    p[P5] = value;
    return p;
}

CommandParams InputLinkParams(uint8_t inputLink)
{
    return FirstOnly(inputLink);
}

CommandParams ReadBytes8Params(uint16_t address)
{
    CommandParams p = Addressed(address);
    // P3 holds the byte count; CmdReadBytes4 sends no count.
    p[P3] = 8;
    return p;
}

CommandParams ReadBytes4Params(uint16_t address)
{
    return Addressed(address);
}

CommandParams WriteBytes4Params(uint16_t address, std::span<const uint8_t, 4> bytes)
{
    CommandParams p = Addressed(address);
    // The data starts at P3 here, while the preset write puts its count in P3 and the data at P5.
    Put(p, P3, bytes);
    return p;
}

CommandParams GeneratorParams(std::span<const uint8_t, 4> generator)
{
    CommandParams p{};
    // The copy is reversed: generator[3] lands in P5 and generator[0] in P8.
    std::reverse_copy(generator.begin(), generator.end(), p.begin() + P5);
    return p;
}

CommandParams RecallMemoryParams(uint8_t memory)
{
    return FirstOnly(memory);
}

CommandParams StoreMemoryParams(uint8_t memory)
{
    return FirstOnly(memory);
}

CommandParams CompressorParams(uint8_t input, std::span<const uint8_t, 6> comp)
{
    CommandParams p{};
    p[P1] = input;
    Put(p, P3, comp);
    return p;
}

CommandParams EqBypassMaskParams(uint8_t channel, uint8_t eqBypassBits)
{
    return ChannelAndValue(channel, eqBypassBits);
}

// Amplitude 0x1234 becomes the value 0x123400, so P5 is 0x12 and P6 is 0x34.
CommandParams ToneAmplitudeParams(uint16_t amplitude)
{
    // The 16-bit amplitude fills P5 P6; P7 stays 0.
    return Dsp(DspCoefficientBlock, DspToneAmplitudeAddress, static_cast<uint32_t>(amplitude) << 8);
}

CommandParams ToneCoefficientParams(int64_t coefficient)
{
    return Dsp(DspCoefficientBlock, DspToneCoefficientAddress, Held24(coefficient));
}

CommandParams DspSettingParams(uint16_t dspAddress, int64_t value)
{
    return Dsp(DspSettingBlock, dspAddress, Held24(value));
}

CommandParams MeterModeMaskParams(uint8_t meterModeBits)
{
    return LastOnly(meterModeBits);
}

CommandParams OutputLinksParams(uint8_t outputLinkBits)
{
    return FirstOnly(outputLinkBits);
}

CommandParams ResetNotchParams(uint8_t input, uint8_t notch)
{
    CommandParams p{};
    p[P1] = input;
    p[P2] = notch;
    return p;
}

CommandParams CompressorGainParams(uint8_t input, uint8_t gainCode)
{
    return ChannelAndValue(input, gainCode);
}

CommandParams MasterLevelParams(uint8_t levelCode)
{
    return LastOnly(levelCode);
}

CommandParams FeedbackOnParams(uint8_t input, uint8_t on)
{
    return ChannelAndValue(input, on);
}

CommandParams FeedbackSettingsParams(uint8_t input, bool liftAfterChanged,
                                     std::span<const uint8_t, 4> afsSettings)
{
    CommandParams p{};
    p[P1] = input;
    p[P2] = liftAfterChanged ? 1 : 0;
    Put(p, P5, afsSettings);
    return p;
}

CommandParams ClearNotchParams(uint8_t input, bool all)
{
    // This reuses the reset layout, with P2 1 for all notches and 0 otherwise.
    return ResetNotchParams(input, all ? 1 : 0);
}

CommandParams AfsSensitivityParams(std::span<const uint8_t, 4> sensitivity)
{
    CommandParams p{};
    Put(p, P5, sensitivity);
    return p;
}

CommandParams KeyLockWriteParams(uint8_t locked)
{
    // P1 is 1 in the write form; the read form carries no data.
    return ChannelAndValue(1, locked);
}

CommandParams UserKeyWriteParams(std::span<const uint8_t, 3> key)
{
    CommandParams p{};
    p[P1] = 1;
    Put(p, P6, key);
    return p;
}

CommandParams AnalyserBandsParams(uint8_t firstBand)
{
    return FirstOnly(firstBand);
}

CommandParams AnalyserModeParams(AnalyserModeChange change)
{
    CommandParams p{};
    // On sets P1 and P8, OffStepBack sets nothing, and OffLeave sets only P8.
    if (change == AnalyserModeChange::On)
        p[P1] = 1;
    if (change != AnalyserModeChange::OffStepBack)
        p[P8] = 1;
    return p;
}

CommandParams ReadPresetBytes8Params(uint16_t address)
{
    // This is the same layout as CmdReadBytes8, but the address lies in a preset bank.
    return ReadBytes8Params(address);
}

CommandParams WritePresetBytes4Params(uint16_t address, std::span<const uint8_t, 4> bytes)
{
    CommandParams p = Addressed(address);
    // P4 stays 0 between the count and the four data bytes.
    p[P3] = 4;
    Put(p, P5, bytes);
    return p;
}

CommandParams GeneratorInputMuteParams(uint8_t input, uint8_t muted)
{
    return ChannelAndValue(input, muted);
}

CommandParams TemperatureParams(uint8_t temperatureCode)
{
    return LastOnly(temperatureCode);
}

CommandParams MuteFlagsParams(uint8_t muteBits)
{
    CommandParams p{};
    // Bit ch goes to P(ch + 1): mask 0b00000101 gives P1 1 and P3 1, and every other byte is 0.
    for (int ch = 0; ch < 8; ++ch)
        p[P1 + ch] = static_cast<uint8_t>((muteBits >> ch) & 1);
    return p;
}

CommandParams MuteFlagsParams(const DeviceRecord& record)
{
    CommandParams p{};
    for (int ch = 0; ch < 8; ++ch)
        p[P1 + ch] = record.MuteFlag[ch] != 0 ? 1 : 0;
    return p;
}

CommandParams AnalyserSetupParams(std::span<const uint8_t, 6> settings)
{
    CommandParams p{};
    Put(p, P3, settings);
    return p;
}

CommandParams StartMeasurementParams()
{
    // P1 is always 1 and P2..P8 stay 0.
    return FirstOnly(1);
}
