// The simulated room behind the analyser: band and microphone reads follow
// the room curve, the generator (pink noise from its block, the tone from
// the DSP writes or its block), the graphic equaliser of the inputs that
// carry the generator and the mutes; the optional noise is seeded; a
// measurement is busy for its polls and its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/image.h"
#include "app/tables.h"
#include "link/commands.h"
#include "sim/sim_commands.h"
#include "sim/sim_room.h"
#include "sim/sim_unit.h"
#include "support/sim_request.h"

namespace {

using Curve = std::array<double, SimRoomBands>;
using Raws = std::array<uint16_t, SimRoomBands>;

constexpr uint8_t Tone = 0;
constexpr uint8_t Pink = 1;

// A room with a different level in every band: -13.5, -12.5, ... +13.5 dB.
Curve SlopedRoom()
{
    Curve curve{};
    for (int b = 0; b < SimRoomBands; ++b)
        curve[b] = b - 13.5;
    return curve;
}

class SimRoomReads : public testing::Test {
protected:
    void Send(uint8_t command, CommandParams params = {}) { unit.Handle(SimRequest(command, params)); }
    void AnalyserOn() { Send(CmdSetAnalyserMode, AnalyserModeParams(AnalyserModeChange::On)); }
    void Generator(uint8_t type, uint8_t noiseCode, uint8_t toneCode, uint8_t toneBand)
    {
        const std::array<uint8_t, 4> block = {type, noiseCode, toneCode, toneBand};
        Send(CmdSetGenerator, GeneratorParams(block));
    }
    void Eq(int input, int band, uint8_t code) { Send(CmdSetGeqBand, GeqBandParams(28 * input + band, code)); }
    void Mute(int input, bool muted) { Send(CmdSetMute, MuteParams(input, muted ? 1 : 0)); }
    void GeneratorFeedMute(int input, bool muted)
    {
        Send(CmdSetGeneratorInputMute, GeneratorInputMuteParams(input, muted ? 1 : 0));
    }

    // The seven band reads of the analyser, as the program makes them.
    Raws ReadBands()
    {
        Raws raws{};
        for (int first = 0; first < SimRoomBands; first += 4) {
            const SimFrame reply = SimFullReply(
                unit, SimRequest(CmdReadAnalyserBands, AnalyserBandsParams(first)));
            for (int j = 0; j < 4; ++j)
                raws[first + j] = static_cast<uint16_t>(256 * reply[4 + 2 * j] + reply[5 + 2 * j]);
        }
        return raws;
    }
    uint16_t ReadMic()
    {
        const SimFrame reply = SimFullReply(unit, SimRequest(CmdReadMicLevel));
        return static_cast<uint16_t>(256 * reply[4] + reply[5]);
    }

    SimUnit unit;
};

TEST(SimRoomModel, CodesAndRawValues)
{
    struct CodeCase { uint8_t code; double geq, noise, tone; };
    for (const CodeCase& c : std::vector<CodeCase>{{0, -12, -46, -40},
                                                   {24, 0, -22, -16},
                                                   {30, 3, -16, -10},
                                                   {46, 11, 0, 6},
                                                   {48, 12, 2, 8},
                                                   {52, 12, 6, 12},
                                                   {200, 12, 6, 12}}) {
        EXPECT_EQ(SimGeqDb(c.code), c.geq) << int(c.code);
        EXPECT_EQ(SimNoiseDbu(c.code), c.noise) << int(c.code);
        EXPECT_EQ(SimToneDbu(c.code), c.tone) << int(c.code);
    }

    const double silence = -std::numeric_limits<double>::infinity();
    struct RawCase { double db; uint16_t power, amplitude; };
    for (const RawCase& c : std::vector<RawCase>{{0, 32767, 32767},
                                                 {-3, 16422, 23197},
                                                 {-6, 8231, 16422},
                                                 {3.02, 65535, 46391},
                                                 {6.03, 65535, 65535},
                                                 {-60, 1, 33},
                                                 {-100, 1, 1},
                                                 {silence, 1, 1}}) {
        EXPECT_EQ(SimPowerRaw(c.db), c.power) << c.db;
        EXPECT_EQ(SimAmplitudeRaw(c.db), c.amplitude) << c.db;
    }
}

TEST(SimRoomModel, ToneBandFromTheOscillatorCoefficient)
{
    for (int b = 0; b < SimRoomBands; ++b)
        for (double ratio : {1.0, 1.08, 0.92}) {
            const auto coefficient = static_cast<uint32_t>(std::lround(ToneCoef[b] * ratio));
            EXPECT_EQ(SimToneBand(coefficient), b) << "band " << b << " x " << ratio;
        }
    EXPECT_EQ(SimToneBand(0), std::nullopt);
    EXPECT_EQ(SimToneBand(1), 0);
    EXPECT_EQ(SimToneBand(0xFFFFFF), 27);

    // The amplitude the program writes for a level gives that level back.
    for (int b : {0, 15, 27})
        for (double dbu : {-40.0, 0.0, 12.0}) {
            const double amplitude = std::pow(10, dbu / 20) * 4115 * SimToneOscillatorGain[b];
            EXPECT_NEAR(SimToneAmplitudeDbu(static_cast<uint16_t>(std::lround(amplitude)), b), dbu,
                        0.1)
                << "band " << b << ", " << dbu << " dBu";
        }
    EXPECT_EQ(SimToneAmplitudeDbu(0, 5), -std::numeric_limits<double>::infinity());
}

// Pink noise: every band is room + EQ + noise dBu, read as power.
TEST_F(SimRoomReads, PinkNoiseBandsFollowRoomEqualiserAndMutes)
{
    unit.SetRoomCurve(SlopedRoom());
    AnalyserOn();
    Generator(Pink, 40, 0, 0);  // -6 dBu
    Eq(0, 5, 30);   // In A +3 dB at 100 Hz
    Eq(1, 5, 30);   // In B the same
    Eq(0, 20, 12);  // In A -6 dB at 3.15 kHz
    Eq(1, 20, 36);  // In B +6 dB there
    Eq(1, 0, 0);    // In B -12 dB at 31.5 Hz

    struct Case {
        const char* name;
        bool muteA, muteB, feedMuteA, feedMuteB;
        double eq0, eq5, eq20;  // the EQ the room hears in bands 0, 5, 20
    };
    const double mixed20 = 10 * std::log10((std::pow(10, -0.6) + std::pow(10, 0.6)) / 2);
    const double mixed0 = 10 * std::log10((1 + std::pow(10, -1.2)) / 2);
    const std::vector<Case> cases = {
        {"both inputs", false, false, false, false, mixed0, 3, mixed20},
        {"In A muted", true, false, false, false, -12, 3, 6},
        {"In B's generator feed muted", false, false, false, true, 0, 3, -6},
        {"In A's feed and In B muted", false, true, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mute(0, c.muteA);
        Mute(1, c.muteB);
        GeneratorFeedMute(0, c.feedMuteA);
        GeneratorFeedMute(1, c.feedMuteB);
        if (c.feedMuteA && c.muteB) {
            EXPECT_EQ(ReadBands(), Raws{}) << "nothing reaches the room";
            EXPECT_EQ(ReadMic(), 0);
            continue;
        }
        Raws expected{};
        for (int b = 0; b < SimRoomBands; ++b) {
            const double eq = b == 0 ? c.eq0 : b == 5 ? c.eq5 : b == 20 ? c.eq20 : 0;
            expected[b] = SimPowerRaw(SlopedRoom()[b] + eq - 6);
        }
        EXPECT_EQ(ReadBands(), expected);
    }
}

TEST_F(SimRoomReads, EdgeLevelsAndSilence)
{
    Curve room{};
    room[2] = 4;     // with -4 dBu: exactly full scale
    room[3] = 7.1;   // +3.1 dB: past the top of the 16 bits
    room[4] = -14;   // -18 dB
    unit.SetRoomCurve(room);
    Generator(Pink, 42, 0, 0);  // -4 dBu

    EXPECT_EQ(ReadBands(), Raws{}) << "analyser mode off";
    EXPECT_EQ(ReadMic(), 0);

    AnalyserOn();
    const Raws raws = ReadBands();
    EXPECT_EQ(raws[2], 32767);
    EXPECT_EQ(raws[3], 65535);
    EXPECT_EQ(raws[4], 519);  // 32767 x 10^-1.8
    EXPECT_EQ(raws[0], SimPowerRaw(-4));

    Mute(0, true);
    Mute(1, true);
    EXPECT_EQ(ReadBands(), Raws{}) << "both inputs muted";
    EXPECT_EQ(ReadMic(), 0);

    Send(CmdSetMuteFlags, MuteFlagsParams(0xFE));  // only In A heard again
    EXPECT_EQ(ReadBands(), raws);

    Send(CmdSetAnalyserMode, AnalyserModeParams(AnalyserModeChange::OffLeave));
    EXPECT_EQ(ReadBands(), Raws{});
}

// The microphone hears all bands together, as amplitude.
TEST_F(SimRoomReads, MicrophoneLevel)
{
    AnalyserOn();
    struct Case { const char* name; uint8_t type, noiseCode, toneCode, band; double room; uint16_t mic; };
    const std::vector<Case> cases = {
        // 28 bands of -30 dB: 10 log10(28) = 14.47 dB more.
        {"flat pink", Pink, 16, 0, 0, 0, SimAmplitudeRaw(-30 + 10 * std::log10(28.0))},
        {"tone at full scale", Tone, 0, 40, 10, 0, 32767},
        {"tone 6.02 dB down", Tone, 0, 40, 10, 20 * std::log10(16384 / 32767.0), 16384},
        {"loud tone", Tone, 0, 52, 10, 0, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Curve room{};
        room[c.band] = c.room;
        unit.SetRoomCurve(room);
        Generator(c.type, c.noiseCode, c.toneCode, c.band);
        EXPECT_EQ(ReadMic(), c.mic);
    }
}

TEST_F(SimRoomReads, ToneFromTheGeneratorBlockThenFromTheDspWrites)
{
    unit.SetRoomCurve(SlopedRoom());
    AnalyserOn();
    Eq(0, 15, 28);  // +2 dB at 1 kHz, both inputs
    Eq(1, 15, 28);
    Generator(Tone, 0, 30, 15);  // -10 dBu at 1 kHz

    Raws expected;
    expected.fill(1);  // no signal outside the tone's band
    expected[15] = SimAmplitudeRaw(SlopedRoom()[15] + 2 - 10);
    EXPECT_EQ(ReadBands(), expected);

    // The tone method: amplitude for -12 dBu, then the three oscillator
    // settings of a band; the reading stays in the band.
    const double p = 0.08;
    for (int band : {0, 15, 27}) {
        SCOPED_TRACE("band " + std::to_string(band));
        const auto amplitude =
            static_cast<uint16_t>(std::lround(std::pow(10, -12 / 20.0) * 4115 * SimToneOscillatorGain[band]));
        Send(CmdWriteDspCoefficient, ToneAmplitudeParams(amplitude));
        EXPECT_EQ(unit.DspValue(DspCoefficientBlock, DspToneAmplitudeAddress),
                  static_cast<uint32_t>(amplitude) << 8);
        for (double ratio : {1 + p, 1.0, 1 - p}) {
            const auto coefficient = static_cast<int64_t>(ToneCoef[band] * (band == 27 && ratio > 1 ? 1 : ratio));
            Send(CmdWriteDspCoefficient, ToneCoefficientParams(coefficient));
            EXPECT_EQ(unit.DspValue(DspCoefficientBlock, DspToneCoefficientAddress),
                      static_cast<uint32_t>(coefficient));
            const Raws raws = ReadBands();
            const double eq = band == 15 ? 2 : 0;
            EXPECT_NEAR(20 * std::log10(raws[band] / 32767.0), SlopedRoom()[band] + eq - 12, 0.01);
            EXPECT_EQ(std::ranges::count(raws, 1), SimRoomBands - 1);
        }
    }

    // A generator request takes the tone back to its block.
    Generator(Tone, 0, 30, 15);
    EXPECT_EQ(ReadBands(), expected);
    // The generator's feed muted to both inputs: nothing is heard.
    GeneratorFeedMute(0, true);
    GeneratorFeedMute(1, true);
    EXPECT_EQ(ReadBands(), Raws{});
}

TEST_F(SimRoomReads, DspSettingWritesAreKeptButPlayNoTone)
{
    AnalyserOn();
    Generator(Tone, 0, 40, 3);
    const Raws before = ReadBands();
    Send(CmdWriteDspSetting, DspSettingParams(DspToneAmplitudeAddress, 0));
    Send(CmdWriteDspSetting, DspSettingParams(DspSettingAddressA, 0x008000));
    EXPECT_EQ(ReadBands(), before);
    EXPECT_EQ(unit.DspValue(DspSettingBlock, DspSettingAddressA), 0x008000u);
    EXPECT_EQ(unit.DspValue(DspSettingBlock, DspSettingAddressB), std::nullopt);
}

TEST_F(SimRoomReads, NoiseIsOffByDefaultAndSeeded)
{
    AnalyserOn();
    Generator(Pink, 30, 0, 0);  // every band of the flat room at -16 dB
    const Raws exact = ReadBands();
    const uint16_t exactMic = ReadMic();
    EXPECT_EQ(ReadBands(), exact) << "reads repeat without noise";

    const auto noisyReads = [&](uint64_t seed) {
        unit.SetRoom({Curve{}, 2, seed});
        std::vector<Raws> reads = {ReadBands(), ReadBands()};
        return reads;
    };
    const std::vector<Raws> first = noisyReads(7);
    EXPECT_EQ(noisyReads(7), first) << "the same seed, the same reads";
    EXPECT_NE(noisyReads(8), first);
    EXPECT_NE(first[0], first[1]);
    for (const Raws& raws : first)
        for (int b = 0; b < SimRoomBands; ++b) {
            const double deviation = 10 * std::log10(double(raws[b]) / exact[b]);
            EXPECT_LE(std::abs(deviation), 2.01) << "band " << b;
        }
    const double micDeviation = 20 * std::log10(double(ReadMic()) / exactMic);
    EXPECT_LE(std::abs(micDeviation), 2.01);
}

// The poll answers busy for the set polls and the set time from the start,
// whichever lasts longer; the time is the one handed to the unit.
TEST(SimRoomMeasurement, BusyForPollsAndTime)
{
    using namespace std::chrono_literals;
    const SimClock::time_point t0{};
    struct Poll { std::chrono::milliseconds after; bool busy; };
    struct Case { int polls; std::chrono::milliseconds time; std::vector<Poll> sequence; };
    const std::vector<Case> cases = {
        {0, 0ms, {{0ms, false}}},
        {2, 0ms, {{0ms, true}, {0ms, true}, {0ms, false}}},
        {0, 500ms, {{0ms, true}, {499ms, true}, {500ms, false}, {10s, false}}},
        {1, 300ms, {{0ms, true}, {100ms, true}, {300ms, false}}},
        {3, 100ms, {{200ms, true}, {300ms, true}, {400ms, true}, {500ms, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.polls) + " polls, " + std::to_string(c.time.count()) + " ms");
        SimUnitState state = DefaultSimUnitState();
        state.MeasurementBusyPolls = c.polls;
        state.MeasurementBusyTime = c.time;
        EXPECT_EQ(SimExecute(state, SimRequest(CmdPollMeasurement), t0)[ReplyMeasurementBusy], 0)
            << "idle before a start";
        SimExecute(state, SimRequest(CmdStartMeasurement, StartMeasurementParams()), t0);
        for (const Poll& poll : c.sequence)
            EXPECT_EQ(SimExecute(state, SimRequest(CmdPollMeasurement), t0 + poll.after)[ReplyMeasurementBusy] != 0,
                      poll.busy)
                << "poll after " << poll.after.count() << " ms";
    }
}

}  // namespace
