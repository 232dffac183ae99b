// The requests the program sends to the unit: command codes, the time-out
// and mode of each, the device byte, and the eight data bytes P1..P8 of every
// request. A builder takes the values, or the image bytes of a field as they
// stand, and returns the data bytes; bytes a request does not use are 0.
// 16-bit values travel high byte first.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "link/frame.h"

// Command codes.
constexpr uint8_t CmdProbe = 0x00;
constexpr uint8_t CmdSetGain = 0x01;
constexpr uint8_t CmdSetDelay = 0x02;
constexpr uint8_t CmdSetPhaseMask = 0x03;
constexpr uint8_t CmdSetCrossover = 0x04;
constexpr uint8_t CmdSetGeqBand = 0x05;
constexpr uint8_t CmdSetPeqSection = 0x06;
constexpr uint8_t CmdSetLimiter = 0x07;
constexpr uint8_t CmdSetRouting = 0x08;
constexpr uint8_t CmdSetMute = 0x09;
constexpr uint8_t CmdSetSubHarmonic = 0x0A;
constexpr uint8_t CmdSetSubHarmonicRange = 0x0C;
constexpr uint8_t CmdSetNoiseGate = 0x0D;
constexpr uint8_t CmdSetChannelName = 0x0E;
constexpr uint8_t CmdEndSession = 0x0F;
constexpr uint8_t CmdReadByte = 0x10;
constexpr uint8_t CmdWriteByte = 0x11;
constexpr uint8_t CmdReadStatus = 0x12;
constexpr uint8_t CmdSetInputLink = 0x15;
constexpr uint8_t CmdReadBytes8 = 0x16;
constexpr uint8_t CmdReadBytes4 = 0x17;
constexpr uint8_t CmdWriteBytes4 = 0x18;
constexpr uint8_t CmdSetGenerator = 0x19;
constexpr uint8_t CmdRecallMemory = 0x1B;
constexpr uint8_t CmdSetCompressor = 0x1C;
constexpr uint8_t CmdSetEqBypassMask = 0x1D;
constexpr uint8_t CmdWriteDspCoefficient = 0x1F;
constexpr uint8_t CmdWriteDspSetting = 0x20;
constexpr uint8_t CmdApplyWorkingBlock = 0x21;
constexpr uint8_t CmdSetMeterModeMask = 0x23;
constexpr uint8_t CmdSetOutputLinks = 0x24;
constexpr uint8_t CmdResetNotchFilter = 0x25;
constexpr uint8_t CmdSetCompressorGain = 0x27;
constexpr uint8_t CmdSetMasterLevel = 0x28;
constexpr uint8_t CmdStoreMemory = 0x2A;
constexpr uint8_t CmdSetFeedbackOn = 0x33;
constexpr uint8_t CmdSetFeedbackSettings = 0x34;
constexpr uint8_t CmdClearNotchFilters = 0x35;
constexpr uint8_t CmdSetAfsSensitivity = 0x37;
constexpr uint8_t CmdReadMicLevel = 0x38;
constexpr uint8_t CmdKeyLock = 0x39;
constexpr uint8_t CmdUserKey = 0x3A;
constexpr uint8_t CmdReadAnalyserBands = 0x40;
constexpr uint8_t CmdSetAnalyserMode = 0x41;
constexpr uint8_t CmdReadPresetBytes8 = 0x4A;
constexpr uint8_t CmdWritePresetBytes4 = 0x4B;
constexpr uint8_t CmdSetGeneratorInputMute = 0x50;
constexpr uint8_t CmdSetTemperature = 0x53;
constexpr uint8_t CmdSetMuteFlags = 0x54;
constexpr uint8_t CmdSetAnalyserSetup = 0x60;
constexpr uint8_t CmdStartMeasurement = 0x66;
constexpr uint8_t CmdPollMeasurement = 0x67;

// Every command the program sends, in code order.
extern const std::array<uint8_t, 52> CommandCodes;

// Time-out of a request and the mode handed to SerialTransact with it.
struct LinkTimeout {
    int32_t Milliseconds;
    int32_t Mode;
};

// By command code; a code without an entry of its own waits 1000 ms, mode 0.
LinkTimeout CommandTimeout(uint8_t command);

// The probe waits far less than any command.
constexpr int32_t ProbeTimeoutMs = 170;

// Device byte of a request: the unit of the current window slot, except that
// CmdProbe and CmdEndSession always go to 0 and the two DSP writes carry the
// window slot's number. (The port search's reads go to unit 0: it passes 0.)
uint8_t CommandDeviceByte(uint8_t command, int16_t unit, int16_t slot);

// --- Data bytes of each request -------------------------------------------
// CmdProbe, CmdEndSession, CmdReadStatus, CmdApplyWorkingBlock,
// CmdReadMicLevel, CmdPollMeasurement and the reads of CmdKeyLock and
// CmdUserKey carry no data: CommandParams{}.

// CmdSetGain: P1 channel, P8 level code.
CommandParams GainParams(uint8_t channel, uint8_t levelCode);
// CmdSetDelay: P1 channel, P6 P7 P8 the channel's three delay bytes
// (coarse high, coarse low, fine).
CommandParams DelayParams(uint8_t channel, std::span<const uint8_t, 3> delay);
// CmdSetPhaseMask: P1 channel, P8 the polarity mask.
CommandParams PhaseMaskParams(uint8_t channel, uint8_t polarityBits);
// CmdSetCrossover for filter 0..11: P1 output channel, P2 0 high-pass /
// 1 low-pass, P6 P7 P8 the filter's image bytes (frequency high, low, slope).
CommandParams CrossoverParams(uint8_t filter, std::span<const uint8_t, 3> xover);
// CmdSetGeqBand for band 0..55: P1 input, P2 band within it, P8 gain code.
CommandParams GeqBandParams(uint8_t band, uint8_t gainCode);
// CmdSetPeqSection for section 0..17: P1 output channel, P2 section within
// it, P3 the output's bypass bits, P4..P8 the section's five image bytes
// (type, frequency high, low, bandwidth step, gain).
CommandParams PeqSectionParams(uint8_t section, uint8_t peqBypassBits,
                               std::span<const uint8_t, 5> peq);
// CmdSetLimiter: P1 output channel; the limiter's image bytes are held as
// bypass, threshold, release, attack and go out as P5 bypass, P6 attack,
// P7 release, P8 threshold.
CommandParams LimiterParams(uint8_t channel, std::span<const uint8_t, 4> limiter);
// CmdSetRouting: P1 channel, P8 input source or output routing.
CommandParams RoutingParams(uint8_t channel, uint8_t routing);
// CmdSetMute: P1 channel, P8 that channel's mute flag.
CommandParams MuteParams(uint8_t channel, uint8_t muted);
// CmdSetSubHarmonic: P1 input, P7 bypass, P8 mix.
CommandParams SubHarmonicParams(uint8_t input, uint8_t bypass, uint8_t mix);
// CmdSetSubHarmonicRange: P1 input, P8 range.
CommandParams SubHarmonicRangeParams(uint8_t input, uint8_t range);
// CmdSetNoiseGate: P1 input, P5..P8 the gate's image bytes in order.
CommandParams NoiseGateParams(uint8_t input, std::span<const uint8_t, 4> gate);
// CmdSetChannelName: P1 output channel, P3..P8 the six name bytes.
CommandParams ChannelNameParams(uint8_t channel, std::span<const uint8_t, 6> name);
// CmdReadByte: P1 P2 address.
CommandParams ReadByteParams(uint16_t address);
// CmdWriteByte: P1 P2 address, P5 value.
CommandParams WriteByteParams(uint16_t address, uint8_t value);
// CmdSetInputLink: P1 the link flag.
CommandParams InputLinkParams(uint8_t inputLink);
// CmdReadBytes8: P1 P2 address, P3 = 8.
CommandParams ReadBytes8Params(uint16_t address);
// CmdReadBytes4: P1 P2 address.
CommandParams ReadBytes4Params(uint16_t address);
// CmdWriteBytes4: P1 P2 address, P3..P6 the bytes for address .. address + 3.
CommandParams WriteBytes4Params(uint16_t address, std::span<const uint8_t, 4> bytes);
// CmdSetGenerator: the generator's image bytes (type, noise level, tone
// level, tone frequency) go out from the last to the first in P5..P8.
CommandParams GeneratorParams(std::span<const uint8_t, 4> generator);
// CmdRecallMemory, CmdStoreMemory: P1 memory 0..29.
CommandParams RecallMemoryParams(uint8_t memory);
CommandParams StoreMemoryParams(uint8_t memory);
// CmdSetCompressor: P1 input, P3..P8 the compressor's six image bytes.
CommandParams CompressorParams(uint8_t input, std::span<const uint8_t, 6> comp);
// CmdSetEqBypassMask: P1 channel, P8 the equaliser bypass mask.
CommandParams EqBypassMaskParams(uint8_t channel, uint8_t eqBypassBits);

// DSP writes: P1 block, P3 P4 DSP address, P5..P7 value high byte first.
constexpr uint8_t DspCoefficientBlock = 15;
constexpr uint8_t DspSettingBlock = 14;
constexpr uint16_t DspToneAmplitudeAddress = 0x0189;
constexpr uint16_t DspToneCoefficientAddress = 0x0190;
constexpr uint16_t DspSettingAddressA = 0x01FC;
constexpr uint16_t DspSettingAddressB = 0x01FA;
// CmdWriteDspCoefficient at the tone amplitude: P5 P6 the 16-bit value, P7 0.
CommandParams ToneAmplitudeParams(uint16_t amplitude);
// CmdWriteDspCoefficient at the tone oscillator: P5..P7 the 24-bit value;
// a value outside 0..0xFFFFFF is held to that range.
CommandParams ToneCoefficientParams(int64_t coefficient);
// CmdWriteDspSetting: P3 P4 the DSP address, P5..P7 the 24-bit value (held
// to 0..0xFFFFFF like the coefficient).
CommandParams DspSettingParams(uint16_t dspAddress, int64_t value);

// CmdSetMeterModeMask: P8 the meter-mode mask.
CommandParams MeterModeMaskParams(uint8_t meterModeBits);
// CmdSetOutputLinks: P1 the output-link bits.
CommandParams OutputLinksParams(uint8_t outputLinkBits);
// CmdResetNotchFilter: P1 input, P2 notch number.
CommandParams ResetNotchParams(uint8_t input, uint8_t notch);
// CmdSetCompressorGain: P1 input, P8 make-up gain code.
CommandParams CompressorGainParams(uint8_t input, uint8_t gainCode);
// CmdSetMasterLevel: P8 master level code.
CommandParams MasterLevelParams(uint8_t levelCode);
// CmdSetFeedbackOn: P1 input, P8 on.
CommandParams FeedbackOnParams(uint8_t input, uint8_t on);
// CmdSetFeedbackSettings: P1 input, P2 1 for a change of the lift-after time,
// P5..P8 the feedback block's bytes 1..4 (fixed notches, type, live lift,
// lift after).
CommandParams FeedbackSettingsParams(uint8_t input, bool liftAfterChanged,
                                     std::span<const uint8_t, 4> afsSettings);
// CmdClearNotchFilters: P1 input, P2 0 live notches only, 1 all.
CommandParams ClearNotchParams(uint8_t input, bool all);
// CmdSetAfsSensitivity: P5..P8 Speech, Music Low, Music Medium, Music High.
CommandParams AfsSensitivityParams(std::span<const uint8_t, 4> sensitivity);
// CmdKeyLock write: P1 1, P8 the lock flag. (The read carries nothing.)
CommandParams KeyLockWriteParams(uint8_t locked);
// CmdUserKey write: P1 1, P6..P8 the three key numbers. (The read carries
// nothing.)
CommandParams UserKeyWriteParams(std::span<const uint8_t, 3> key);
// CmdReadAnalyserBands: P1 first of four bands.
CommandParams AnalyserBandsParams(uint8_t firstBand);

// CmdSetAnalyserMode: on (P1 1, P8 1); off when the analyser steps back
// (nothing); off when the analyser is left (P8 1).
enum class AnalyserModeChange { On, OffStepBack, OffLeave };
CommandParams AnalyserModeParams(AnalyserModeChange change);

// CmdReadPresetBytes8: P1 P2 bank address, P3 = 8.
CommandParams ReadPresetBytes8Params(uint16_t address);
// CmdWritePresetBytes4: P1 P2 bank address, P3 = 4, P5..P8 the four bytes.
CommandParams WritePresetBytes4Params(uint16_t address, std::span<const uint8_t, 4> bytes);
// CmdSetGeneratorInputMute: P1 input, P8 1 muted / 0 released.
CommandParams GeneratorInputMuteParams(uint8_t input, uint8_t muted);
// CmdSetTemperature: P8 temperature code.
CommandParams TemperatureParams(uint8_t temperatureCode);
// CmdSetMuteFlags: P1..P8 the mute flag 0/1 of channels 0..7, from the mask.
CommandParams MuteFlagsParams(uint8_t muteBits);
// The same from the record's eight mute flags (non-zero = muted), as a refresh leaves them.
CommandParams MuteFlagsParams(const DeviceRecord& record);
// CmdSetAnalyserSetup: P3..P8 M0, S0, M1, S1, M2, S2.
CommandParams AnalyserSetupParams(std::span<const uint8_t, 6> settings);
// CmdStartMeasurement: P1 1.
CommandParams StartMeasurementParams();
