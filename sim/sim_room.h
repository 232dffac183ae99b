// The simulated room: what the unit's analyser hears through its microphone
// while the unit's generator plays into the room. Band and microphone reads
// are computed from it when they are asked for.
//
// The model, in dB (one place, so that tests can compute what a read gives):
//
//   band level L(b) = room(b) + EQ(b) + generator dBu
//
//   room(b)        the configured room curve, 28 values, 31.5 Hz first
//   EQ(b)          the graphic-equaliser gain of band b (code / 2 - 12) of the
//                  inputs that carry the generator: an input carries it unless
//                  it is muted (mute bit of its channel) or its generator feed
//                  is muted (CmdSetGeneratorInputMute). With both inputs
//                  carrying it, their gains are averaged as power
//                  (10 log10 of the mean of 10^(EQ/10)); equal gains give
//                  that gain.
//   generator dBu  pink noise (type byte non-zero): noise level code - 46, in
//                  every band. Tone (type byte 0): only the tone's band has a
//                  level; the band is the one whose oscillator coefficient is
//                  nearest (as a ratio) to the last coefficient written to the
//                  tone oscillator, else the generator's frequency index; the
//                  level is 20 log10(amplitude / (4115 x the band's oscillator
//                  gain)) for the last amplitude written, else tone level
//                  code - 40. A generator request drops both written values.
//
//   band raw       pink noise, read as power: 32767 x 10^(L / 10);
//                  tone, read as amplitude:   32767 x 10^(L / 20)
//   microphone     M = 10 log10(sum over the bands of 10^(L(b) / 10)), the
//                  power of all bands together; raw = 32767 x 10^(M / 20)
//
// Raw values are rounded to the nearest integer and held to 1..65535 (a
// band without signal reads 1). Everything reads 0 while analyser mode is
// off or no input carries the generator. With the optional noise, every
// band read and microphone read moves its level by a deviation drawn evenly
// from -NoiseDb..+NoiseDb by a generator seeded with NoiseSeed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct SimUnitState;

constexpr int SimRoomBands = 28;
constexpr double SimFullScale = 32767;
constexpr uint16_t SimRawLeast = 1;
constexpr uint16_t SimRawMost = 65535;
// The tone amplitude the program writes for 0 dBu, before the band's gain.
constexpr double SimToneAmplitudeAt0Dbu = 4115;

struct SimRoom {
    std::array<double, SimRoomBands> CurveDb{};  // flat: every band 0 dB
    double NoiseDb = 0;                          // 0: every read exact
    uint64_t NoiseSeed = 1;
    bool operator==(const SimRoom&) const = default;
};

// The codes as the model reads them (codes past a range are held to its end).
double SimGeqDb(uint8_t code);            // code / 2 - 12, code 0..48
double SimNoiseDbu(uint8_t code);         // code - 46, code 0..52
double SimToneDbu(uint8_t code);          // code - 40, code 0..52
// The generator's own gain of the tone in each band: the amplitude the
// program writes for 0 dBu is 4115 times it.
extern const std::array<double, SimRoomBands> SimToneOscillatorGain;
// The tone level a written amplitude gives in `band` (-infinity for 0).
double SimToneAmplitudeDbu(uint16_t amplitude, int band);
// The band of a written oscillator coefficient; none for 0.
std::optional<int> SimToneBand(uint32_t coefficient);

// What the analyser hears at this moment, without the optional noise.
struct SimRoomSound {
    bool Silent = true;  // analyser mode off, or no input carries the generator
    bool Pink = false;
    std::array<double, SimRoomBands> BandDb{};  // -infinity: no signal in the band
};
SimRoomSound SimHearRoom(const SimUnitState& state);

// The raw values the unit replies with; `deviationDb` is the noise's share.
uint16_t SimBandRaw(const SimRoomSound& sound, int band, double deviationDb = 0);
uint16_t SimMicRaw(const SimRoomSound& sound, double deviationDb = 0);
double SimMicDb(const SimRoomSound& sound);
// 32767 x 10^(db / 10) and 32767 x 10^(db / 20), rounded, held to 1..65535.
uint16_t SimPowerRaw(double db);
uint16_t SimAmplitudeRaw(double db);

// The next noise deviation in dB; 0, without drawing, while the noise is off.
double SimRoomDeviation(SimUnitState& state);
