#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "link/commands.h"
#include "link/frame.h"

namespace {

TEST(CommandCodes, FiftyTwoDistinctCodesInOrder)
{
    EXPECT_EQ(CommandCodes.size(), 52u);
    for (std::size_t i = 1; i < CommandCodes.size(); ++i)
        EXPECT_LT(CommandCodes[i - 1], CommandCodes[i]) << "at " << i;
    EXPECT_EQ(std::accumulate(CommandCodes.begin(), CommandCodes.end(), 0), 1892);
    EXPECT_EQ(CommandCodes.front(), CmdProbe);
    EXPECT_EQ(CommandCodes.back(), CmdPollMeasurement);
    EXPECT_EQ(CmdPollMeasurement, 0x67);
    EXPECT_EQ(CmdSetEqBypassMask, 0x1D);
    EXPECT_EQ(CmdSetMuteFlags, 0x54);
    EXPECT_EQ(CmdKeyLock, 0x39);
    EXPECT_EQ(CmdUserKey, 0x3A);
}

TEST(CommandTimeout, ByCommandCode)
{
    const struct {
        uint8_t command;
        int32_t ms;
        int32_t mode;
    } cases[] = {
        {CmdSetEqBypassMask, 20000, 0}, {CmdSetAnalyserMode, 20000, 0},
        {CmdSetInputLink, 12000, 0},
        {CmdSetGeqBand, 10000, 0},      {CmdSetRouting, 10000, 0},
        {CmdRecallMemory, 10000, 0},    {CmdApplyWorkingBlock, 10000, 0},
        {CmdStoreMemory, 10000, 0},     {CmdSetTemperature, 10000, 0},
        {CmdReadByte, 5000, 0},         {CmdWriteByte, 5000, 0},
        {CmdReadBytes8, 5000, 0},       {CmdReadBytes4, 5000, 0},
        {CmdReadStatus, 1000, 2},
        {CmdSetGain, 1000, 0},          {CmdWriteBytes4, 1000, 0},
        {CmdSetMuteFlags, 1000, 0},     {CmdReadPresetBytes8, 1000, 0},
        {CmdPollMeasurement, 1000, 0},
        {0xFF, 1000, 0},  // a code the program never sends
    };
    for (const auto& c : cases) {
        const LinkTimeout t = CommandTimeout(c.command);
        EXPECT_EQ(t.Milliseconds, c.ms) << "command " << int(c.command);
        EXPECT_EQ(t.Mode, c.mode) << "command " << int(c.command);
    }
    EXPECT_EQ(ProbeTimeoutMs, 170);
}

TEST(CommandTimeout, ThirteenCommandsWaitLongerThanASecond)
{
    int longer = 0, modeTwo = 0;
    for (uint8_t c : CommandCodes) {
        const LinkTimeout t = CommandTimeout(c);
        EXPECT_GE(t.Milliseconds, 1000);
        longer += t.Milliseconds > 1000;
        modeTwo += t.Mode == 2;
    }
    EXPECT_EQ(longer, 13);
    EXPECT_EQ(modeTwo, 1);
}

TEST(CommandDeviceByte, ProbeAndEndSessionGoToUnitZeroDspWritesToTheSlot)
{
    const struct {
        uint8_t command;
        uint8_t device;
    } cases[] = {
        {CmdProbe, 0},           {CmdEndSession, 0},
        {CmdWriteDspCoefficient, 3}, {CmdWriteDspSetting, 3},
        {CmdSetGain, 5},         {CmdReadBytes8, 5},   {CmdSetAnalyserMode, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandDeviceByte(c.command, 5, 3), c.device) << int(c.command);
}

TEST(DeviceFrame, BuildsThirteenBytes)
{
    const DeviceFrame frame = BuildFrame(5, CmdSetGain, GainParams(2, 130));
    const DeviceFrame expected = {0xF0, 0x13, 5, 0x01, 2, 0, 0, 0, 0, 0, 0, 130, 0xF7};
    EXPECT_EQ(frame, expected);

    const DeviceFrame end =
        BuildFrame(CommandDeviceByte(CmdEndSession, 7, 0), CmdEndSession, CommandParams{});
    const DeviceFrame endExpected = {0xF0, 0x13, 0, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    EXPECT_EQ(end, endExpected);
}

TEST(DeviceFrame, ProbeFrameTakesEightBytesAndLeavesP7P8Zero)
{
    const DeviceFrame zero = BuildProbeFrame({});
    const DeviceFrame zeroExpected = {0xF0, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    EXPECT_EQ(zero, zeroExpected);

    const DeviceFrame full = BuildProbeFrame({1, 2, 3, 4, 5, 6, 7, 8});
    const DeviceFrame fullExpected = {0xF0, 0x13, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0xF7};
    EXPECT_EQ(full, fullExpected);
}

TEST(DeviceReply, ProbeAnswerAndWords)
{
    DeviceReply reply = BuildProbeFrame({});
    EXPECT_FALSE(IsProbeAnswer(reply));
    reply[4] = 0x13;
    EXPECT_TRUE(IsProbeAnswer(reply));

    reply = {0, 0, 0, 0, 0x12, 0x34, 0xFF, 0x01, 0, 0, 0xAB, 0xCD, 0};
    EXPECT_EQ(ReplyWord(reply, 4), 0x1234);
    EXPECT_EQ(ReplyWord(reply, 6), 0xFF01);
    EXPECT_EQ(ReplyWord(reply, 10), 0xABCD);
    EXPECT_EQ(ReplyWord(reply, 11), 0xABCD) << "held to the data bytes";
    EXPECT_EQ(ReplyWord(reply, 0), 0x1234) << "held to the data bytes";
}

struct ParamsCase {
    std::string what;
    CommandParams got;
    CommandParams expected;
};

void ExpectAll(const std::vector<ParamsCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(CommandParams, ChannelBandSectionAndFilterSplit)
{
    const std::array<uint8_t, 3> xover = {78, 32, 6};
    const std::array<uint8_t, 5> peq = {1, 3, 232, 7, 30};
    ExpectAll({
        {"band 30", GeqBandParams(30, 40), {1, 2, 0, 0, 0, 0, 0, 40}},
        {"band 27", GeqBandParams(27, 24), {0, 27, 0, 0, 0, 0, 0, 24}},
        {"band 28", GeqBandParams(28, 0), {1, 0, 0, 0, 0, 0, 0, 0}},
        {"section 17", PeqSectionParams(17, 5, peq), {7, 2, 5, 1, 3, 232, 7, 30}},
        {"section 0", PeqSectionParams(0, 0, peq), {2, 0, 0, 1, 3, 232, 7, 30}},
        {"section 4", PeqSectionParams(4, 2, peq), {3, 1, 2, 1, 3, 232, 7, 30}},
        {"filter 11", CrossoverParams(11, xover), {7, 1, 0, 0, 0, 78, 32, 6}},
        {"filter 0", CrossoverParams(0, xover), {2, 0, 0, 0, 0, 78, 32, 6}},
    });
}

TEST(CommandParams, ReorderedImageBlocks)
{
    // Image order bypass, threshold, release, attack -> P5 bypass, P6 attack,
    // P7 release, P8 threshold.
    const std::array<uint8_t, 4> limiter = {1, 200, 225, 99};
    // Image order type, noise level, tone level, tone frequency -> P5 frequency
    // .. P8 type.
    const std::array<uint8_t, 4> generator = {1, 52, 40, 27};
    ExpectAll({
        {"limiter", LimiterParams(7, limiter), {7, 0, 0, 0, 1, 99, 225, 200}},
        {"generator", GeneratorParams(generator), {0, 0, 0, 0, 27, 40, 52, 1}},
    });
}

TEST(CommandParams, ImageBlocksCopiedInOrder)
{
    const std::array<uint8_t, 3> delay = {0, 1, 24};
    const std::array<uint8_t, 4> gate = {1, 6, 21, 19};
    const std::array<uint8_t, 6> name = {'H', 'i', 'g', 'h', '-', 'A'};
    const std::array<uint8_t, 6> comp = {1, 200, 13, 100, 39, 74};
    const std::array<uint8_t, 4> afs = {11, 3, 1, 14};
    const std::array<uint8_t, 4> sens = {9, 8, 7, 6};
    const std::array<uint8_t, 6> setup = {10, 11, 12, 13, 14, 15};
    ExpectAll({
        {"delay", DelayParams(2, delay), {2, 0, 0, 0, 0, 0, 1, 24}},
        {"gate", NoiseGateParams(1, gate), {1, 0, 0, 0, 1, 6, 21, 19}},
        {"name", ChannelNameParams(6, name), {6, 0, 'H', 'i', 'g', 'h', '-', 'A'}},
        {"compressor", CompressorParams(1, comp), {1, 0, 1, 200, 13, 100, 39, 74}},
        {"feedback, lift time", FeedbackSettingsParams(1, true, afs), {1, 1, 0, 0, 11, 3, 1, 14}},
        {"feedback", FeedbackSettingsParams(0, false, afs), {0, 0, 0, 0, 11, 3, 1, 14}},
        {"sensitivity", AfsSensitivityParams(sens), {0, 0, 0, 0, 9, 8, 7, 6}},
        {"analyser setup", AnalyserSetupParams(setup), {0, 0, 10, 11, 12, 13, 14, 15}},
    });
}

TEST(CommandParams, ChannelAndSingleValues)
{
    ExpectAll({
        {"gain", GainParams(3, 180), {3, 0, 0, 0, 0, 0, 0, 180}},
        {"phase", PhaseMaskParams(4, 0x10), {4, 0, 0, 0, 0, 0, 0, 0x10}},
        {"routing", RoutingParams(5, 2), {5, 0, 0, 0, 0, 0, 0, 2}},
        {"mute", MuteParams(2, 1), {2, 0, 0, 0, 0, 0, 0, 1}},
        {"sub-harmonic", SubHarmonicParams(1, 1, 80), {1, 0, 0, 0, 0, 0, 1, 80}},
        {"sub range", SubHarmonicRangeParams(1, 1), {1, 0, 0, 0, 0, 0, 0, 1}},
        {"eq bypass", EqBypassMaskParams(6, 0x41), {6, 0, 0, 0, 0, 0, 0, 0x41}},
        {"input link", InputLinkParams(1), {1, 0, 0, 0, 0, 0, 0, 0}},
        {"output links", OutputLinksParams(9), {9, 0, 0, 0, 0, 0, 0, 0}},
        {"recall", RecallMemoryParams(29), {29, 0, 0, 0, 0, 0, 0, 0}},
        {"store", StoreMemoryParams(29), {29, 0, 0, 0, 0, 0, 0, 0}},
        {"meter mode", MeterModeMaskParams(0xC0), {0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"reset notch", ResetNotchParams(1, 11), {1, 11, 0, 0, 0, 0, 0, 0}},
        {"clear live", ClearNotchParams(0, false), {0, 0, 0, 0, 0, 0, 0, 0}},
        {"clear all", ClearNotchParams(1, true), {1, 1, 0, 0, 0, 0, 0, 0}},
        {"makeup", CompressorGainParams(1, 40), {1, 0, 0, 0, 0, 0, 0, 40}},
        {"master", MasterLevelParams(90), {0, 0, 0, 0, 0, 0, 0, 90}},
        {"feedback on", FeedbackOnParams(1, 1), {1, 0, 0, 0, 0, 0, 0, 1}},
        {"generator mute", GeneratorInputMuteParams(1, 1), {1, 0, 0, 0, 0, 0, 0, 1}},
        {"temperature", TemperatureParams(70), {0, 0, 0, 0, 0, 0, 0, 70}},
        {"mute flags 252", MuteFlagsParams(252), {0, 0, 1, 1, 1, 1, 1, 1}},
        {"mute flags 5", MuteFlagsParams(5), {1, 0, 1, 0, 0, 0, 0, 0}},
        {"analyser bands", AnalyserBandsParams(24), {24, 0, 0, 0, 0, 0, 0, 0}},
        {"start measurement", StartMeasurementParams(), {1, 0, 0, 0, 0, 0, 0, 0}},
    });
}

TEST(CommandParams, KeyLockUserKeyAndAnalyserMode)
{
    const std::array<uint8_t, 3> key = {12, 34, 99};
    ExpectAll({
        {"lock", KeyLockWriteParams(1), {1, 0, 0, 0, 0, 0, 0, 1}},
        {"unlock", KeyLockWriteParams(0), {1, 0, 0, 0, 0, 0, 0, 0}},
        {"key", UserKeyWriteParams(key), {1, 0, 0, 0, 0, 12, 34, 99}},
        {"analyser on", AnalyserModeParams(AnalyserModeChange::On), {1, 0, 0, 0, 0, 0, 0, 1}},
        {"analyser back", AnalyserModeParams(AnalyserModeChange::OffStepBack), {}},
        {"analyser left", AnalyserModeParams(AnalyserModeChange::OffLeave), {0, 0, 0, 0, 0, 0, 0, 1}},
    });
}

TEST(CommandParams, AddressedRequestsCarryTheAddressHighByteFirst)
{
    const std::array<uint8_t, 4> four = {0xA1, 0xA2, 0xA3, 0xA4};
    ExpectAll({
        {"read byte 14495", ReadByteParams(14495), {0x38, 0x9F, 0, 0, 0, 0, 0, 0}},
        {"read byte 22", ReadByteParams(22), {0, 22, 0, 0, 0, 0, 0, 0}},
        {"write byte 527", WriteByteParams(527, 29), {2, 15, 0, 0, 29, 0, 0, 0}},
        {"read 8 at 64", ReadBytes8Params(64), {0, 64, 8, 0, 0, 0, 0, 0}},
        {"read 4 at 218", ReadBytes4Params(218), {0, 218, 0, 0, 0, 0, 0, 0}},
        {"write 4 at 488", WriteBytes4Params(488, four), {1, 232, 0xA1, 0xA2, 0xA3, 0xA4, 0, 0}},
        {"bank read", ReadPresetBytes8Params(15360), {0x3C, 0x00, 8, 0, 0, 0, 0, 0}},
        {"bank write", WritePresetBytes4Params(9600, four), {0x25, 0x80, 4, 0, 0xA1, 0xA2, 0xA3, 0xA4}},
    });
}

TEST(CommandParams, DspWrites)
{
    ExpectAll({
        {"tone amplitude", ToneAmplitudeParams(0x1234), {15, 0, 0x01, 0x89, 0x12, 0x34, 0, 0}},
        {"tone coefficient", ToneCoefficientParams(8388607), {15, 0, 0x01, 0x90, 0x7F, 0xFF, 0xFF, 0}},
        {"coefficient 17296", ToneCoefficientParams(17296), {15, 0, 0x01, 0x90, 0x00, 0x43, 0x90, 0}},
        {"coefficient too large", ToneCoefficientParams(0x1000000), {15, 0, 0x01, 0x90, 0xFF, 0xFF, 0xFF, 0}},
        {"coefficient negative", ToneCoefficientParams(-5), {15, 0, 0x01, 0x90, 0, 0, 0, 0}},
        {"setting A", DspSettingParams(DspSettingAddressA, 0x008000), {14, 0, 0x01, 0xFC, 0, 0x80, 0, 0}},
        {"setting B", DspSettingParams(DspSettingAddressB, 0x000100), {14, 0, 0x01, 0xFA, 0, 1, 0, 0}},
    });
}

}  // namespace
