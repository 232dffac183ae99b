/*
 * Models what the analyser hears and turns it into raw readings. SimHearRoom works out, per band,
 * the room curve plus the graphic EQ of the inputs that carry the generator plus the generator
 * level. It returns a silent sound when the unit is not in analyser mode or no input carries the
 * generator. SimBandRaw and SimMicRaw turn that sound into held raw values, as power for pink
 * noise and as amplitude for the tone and the microphone. Both add a deviation that
 * SimRoomDeviation draws from the state's noise word, advancing it on each call made with nonzero
 * noise.
 */
#include "sim/sim_room.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/image.h"
#include "app/tables.h"
#include "sim/sim_state.h"

namespace {

// Minus infinity dB marks a band with no sound; as power it becomes 0.
constexpr double Silence = -std::numeric_limits<double>::infinity();
constexpr uint8_t GeqTopCode = 48;
constexpr uint8_t GeneratorTopCode = 52;
constexpr int TopBand = SimRoomBands - 1;

uint16_t HeldRaw(double raw)
{
    // Written as !(>=) so that a NaN is held to the least value too; a silent band's raw 0 also
    // lands there.
    if (!(raw >= SimRawLeast))
        return SimRawLeast;
    if (raw >= SimRawMost)
        return SimRawMost;
    return static_cast<uint16_t>(std::lround(raw));
}

// Whether input 0..1 carries the generator into the room.
bool Carries(const SimUnitState& s, int input)
{
    const bool muted = (SimWorkingBlock(s)[MuteBitsIdx] >> input) & 1;
    return !muted && s.GeneratorInputMute[input] == 0;
}

double InputEqDb(const SimUnitState& s, int input, int band)
{
    return SimGeqDb(SimWorkingBlock(s)[InputBlockAt(input) + GeqBandOfs + band]);
}

// The equaliser gain the room hears in `band` from the carrying inputs.
double EqDb(const SimUnitState& s, std::array<bool, 2> carries, int band)
{
    if (!carries[1])
        return InputEqDb(s, 0, band);
    if (!carries[0])
        return InputEqDb(s, 1, band);
    const double a = InputEqDb(s, 0, band);
    const double b = InputEqDb(s, 1, band);
    if (a == b)
        return a;
    // Averaged as power: gains of 0 and -12 dB give 10 log10((1 + 0.063) / 2) ≈ -2.7 dB. Equal
    // gains return unchanged above.
    return 10 * std::log10((std::pow(10, a / 10) + std::pow(10, b / 10)) / 2);
}

// The generator's level per band before room and equaliser.
std::array<double, SimRoomBands> GeneratorDbu(const SimUnitState& s, bool pink)
{
    const auto generator = SimWorkingBlock(s).subspan(GeneratorIdx, 4);
    std::array<double, SimRoomBands> level;
    if (pink) {
        level.fill(SimNoiseDbu(generator[GeneratorNoiseLevelPos]));
        return level;
    }
    level.fill(Silence);
    // A written tone coefficient picks the nearest band, and a zero coefficient leaves every band
    // silent. Otherwise the band byte is used, held to the top band.
    const std::optional<int> band =
        s.ToneCoefficient ? SimToneBand(*s.ToneCoefficient)
                          : std::min<int>(generator[GeneratorToneBandPos], TopBand);
    if (band)
        level[*band] = s.ToneAmplitude ? SimToneAmplitudeDbu(*s.ToneAmplitude, *band)
                                       : SimToneDbu(generator[GeneratorToneLevelPos]);
    return level;
}

uint64_t NextNoiseWord(uint64_t& state)
{
    // Advances the state by a fixed step and mixes it with shifts and multiplies, so one seed
    // always gives the same sequence.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// How much of the written amplitude the oscillator puts out in each band.
const std::array<double, SimRoomBands> SimToneOscillatorGain = {
    1.172296, 1.172053, 1.171567, 1.171567, 1.171324, 1.171324, 1.171081,
    1.171081, 1.171081, 1.170838, 1.170838, 1.170838, 1.170838, 1.170838,
    1.170838, 1.170838, 1.170838, 1.170838, 1.171081, 1.171567, 1.17181,
    1.17181,  1.173268, 1.174969, 1.173997, 1.181044, 1.186877, 1.036208,
};

// Code 0 gives -12 dB, 24 gives 0, and 48 or above gives +12.
double SimGeqDb(uint8_t code) { return std::min(code, GeqTopCode) / 2.0 - 12; }
// Codes are held at 52: noise spans -46..6 dBu and the tone -40..12 dBu.
double SimNoiseDbu(uint8_t code) { return std::min(code, GeneratorTopCode) - 46.0; }
double SimToneDbu(uint8_t code) { return std::min(code, GeneratorTopCode) - 40.0; }

double SimToneAmplitudeDbu(uint16_t amplitude, int band)
{
    if (amplitude == 0)
        return Silence;
    const int b = std::clamp(band, 0, TopBand);
    // An amplitude of SimToneAmplitudeAt0Dbu times the band's gain reads 0 dBu; doubling it adds
    // about 6 dB.
    return 20 * std::log10(amplitude / (SimToneAmplitudeAt0Dbu * SimToneOscillatorGain[b]));
}

std::optional<int> SimToneBand(uint32_t coefficient)
{
    if (coefficient == 0)
        return std::nullopt;
    const double logC = std::log(static_cast<double>(coefficient));
    int nearest = 0;
    // Nearest band by log distance; on a tie the lower band is kept.
    for (int b = 1; b < SimRoomBands; ++b)
        if (std::abs(logC - std::log(ToneCoef[b])) < std::abs(logC - std::log(ToneCoef[nearest])))
            nearest = b;
    return nearest;
}

SimRoomSound SimHearRoom(const SimUnitState& s)
{
    SimRoomSound sound;
    const std::array<bool, 2> carries = {Carries(s, 0), Carries(s, 1)};
    if (!s.AnalyserMode || (!carries[0] && !carries[1]))
        return sound;
    sound.Silent = false;
    sound.Pink = SimWorkingBlock(s)[GeneratorIdx + GeneratorTypePos] != 0;
    const std::array<double, SimRoomBands> generator = GeneratorDbu(s, sound.Pink);
    for (int b = 0; b < SimRoomBands; ++b)
        sound.BandDb[b] = s.Room.CurveDb[b] + EqDb(s, carries, b) + generator[b];
    return sound;
}

uint16_t SimPowerRaw(double db) { return HeldRaw(SimFullScale * std::pow(10, db / 10)); }
uint16_t SimAmplitudeRaw(double db) { return HeldRaw(SimFullScale * std::pow(10, db / 20)); }

uint16_t SimBandRaw(const SimRoomSound& sound, int band, double deviationDb)
{
    if (sound.Silent || band < 0 || band > TopBand)
        return 0;
    const double db = sound.BandDb[band] + deviationDb;
    return sound.Pink ? SimPowerRaw(db) : SimAmplitudeRaw(db);
}

double SimMicDb(const SimRoomSound& sound)
{
    double power = 0;
    for (double db : sound.BandDb)
        power += std::pow(10, db / 10);
    // Band powers add, so two bands at 0 dB give about 3 dB; all-silent bands give Silence.
    return power > 0 ? 10 * std::log10(power) : Silence;
}

uint16_t SimMicRaw(const SimRoomSound& sound, double deviationDb)
{
    return sound.Silent ? 0 : SimAmplitudeRaw(SimMicDb(sound) + deviationDb);
}

double SimRoomDeviation(SimUnitState& state)
{
    // With no noise the state is not advanced.
    if (state.Room.NoiseDb == 0)
        return 0;
    // The top 53 bits scaled by 2^-53 give a uniform value in [0, 1), which is mapped to
    // [-NoiseDb, NoiseDb).
    const double unit = static_cast<double>(NextNoiseWord(state.RoomNoiseState) >> 11) * 0x1.0p-53;
    return (2 * unit - 1) * state.Room.NoiseDb;
}
