// The arithmetic of the tone run: the tone level of a band raised by its tone-equaliser trim, a
// reading from the analyser's raw value, and a band's level from its three readings.
#pragma once

#include <cstdint>
#include <string>

// A band whose readings do not agree.
constexpr float ToneBandRejected = 255;
// Two readings agree when they differ by at most this much.
constexpr float ToneAgreementDb = 3;
// The highest tone level a trim may give.
constexpr double ToneLevelMostDbu = 20;

struct ToneTrimmed {
    double trimDb;    // the trim used
    double levelDbu;  // the tone level sent
};
// The band's trim is toneLevel / 2 - 10 dB; while the raised level lies above 20 dBu the trim is
// lowered by 0.5 dB.
ToneTrimmed TrimToneLevel(double boxDbu, int toneLevel);

// The raw value as kept: a raw 0 becomes 0.1.
float ToneRawLevel(uint16_t raw);
// 20 log10(raw / 32767), lowered by the trim used.
float ToneReadingDb(float rawLevel, double trimDb);
// A band's caption during the run: the level rounded down to 0.1 dB (Int(x * 10) / 10) and raised
// by 16 dB, each 0.1 dB step as written: "0.2" for -15.75, not "0.199999999999999".
std::string ToneBandCaption(float levelDb, bool decimalComma);

// From the readings at the upper side frequency (r0), the centre (r1) and the lower side (r2):
// the mean of all three when every pair agrees, of the one agreeing pair, or of a reading that
// agrees with both others and the nearer of them (on a tie the one named second in
// r1: r2, r0 / r0: r2, r1 / r2: r1, r0); ToneBandRejected when no pair agrees.
float ValidateToneBand(float r0, float r1, float r2);
