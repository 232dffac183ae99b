/*
 * Defines the constant lookup tables declared in app/tables.h. Most are literal lists. The
 * shelving, attack and release tables are computed at compile time by the constexpr helpers above,
 * so no start-up code fills them. Each definition repeats the size declared in the header. A
 * literal with fewer entries than that size is padded with zeros, and one with more does not
 * compile.
 */
#include "app/tables.h"

namespace {

// A shelving factor table: entries 0..17 as given, 1 at 18..42, then 17..0
// again (entry 60 - k equals entry k).
constexpr std::array<double, 61> MirroredShelf(const std::array<double, 18>& edge)
{
    // Every entry starts at 1.0, so entries 18..42, which the edge loop never reaches, stay 1.
    std::array<double, 61> table{};
    for (int k = 0; k < 61; ++k) table[k] = 1.0;
    for (int k = 0; k < 18; ++k) {
        table[k] = edge[k];
        // Entry k and its mirror 60 - k get the same edge value: k = 0 fills 0 and 60, k = 17
        // fills 17 and 43.
        table[60 - k] = edge[k];
    }
    return table;
}

// 0.1 .. 3.0 by 0.1, then 3.2 .. 5.0 by 0.2 (ms).
constexpr std::array<double, 40> AttackSteps()
{
    std::array<double, 40> table{};
    // Each value is a single division of an integer by 10, so no rounding error piles up as a
    // running sum of 0.1 would: k = 0 gives 0.1, k = 29 gives 3.0.
    for (int k = 0; k < 30; ++k) table[k] = (k + 1) / 10.0;
    // k = 30 gives 32 / 10 = 3.2 and k = 39 gives 50 / 10 = 5.0.
    for (int k = 30; k < 40; ++k) table[k] = (32 + 2 * (k - 30)) / 10.0;
    return table;
}

// 5.0 .. 9.9 by 0.1, 10 .. 20 by 1, 25, 30, 40 .. 100 by 10, 120 .. 200 by 20 (s).
constexpr std::array<double, 75> ReleaseSteps()
{
    std::array<double, 75> table{};
    // k = 0 gives 5.0 and k = 49 gives 9.9.
    for (int k = 0; k < 50; ++k) table[k] = (50 + k) / 10.0;
    for (int k = 50; k < 61; ++k) table[k] = 10 + (k - 50);
    table[61] = 25;
    table[62] = 30;
    for (int k = 63; k < 70; ++k) table[k] = 40 + 10 * (k - 63);
    // Entries 70..74 hold 120, 140, 160, 180 and 200, the last of 75 entries.
    for (int k = 70; k < 75; ++k) table[k] = 120 + 20 * (k - 70);
    return table;
}

}  // namespace

constexpr std::array<double, 28> GeqFreq = {
    31.5, 40, 50, 63, 80, 100, 125, 160, 200, 250,
    315, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 2500,
    3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000,
};

// These follow no simple formula; the last is 2^23 - 1.
constexpr std::array<int32_t, 28> ToneCoef = {
    17296, 21962, 27453, 34592, 43924, 54906, 68634, 87850, 109812, 137268,
    172960, 219624, 274536, 345892, 439248, 548958, 686340, 878112, 1097916, 1371152,
    1729600, 2190028, 2733056, 3434681, 4342528, 5393109, 6673408, 8388607,
};

// Step 7 is 1.0 octave (N = 1), giving sqrt(2) / (2 - 1) = 1.4142 at entry 7. The values fall as
// the step widens.
constexpr std::array<double, 198> QTable = {
    4.8003, 3.5952, 2.8709, 2.3872, 2.0409, 1.7804, 1.5772, 1.4142, 1.2803, 1.1682,
    1.073, 0.9911, 0.9198, 0.857, 0.8014, 0.7517, 0.707, 0.6666, 0.6298, 0.5962,
    0.5654, 0.537, 0.5107, 0.4863, 0.4636, 0.4424, 0.4226, 0.404, 0.3865, 0.3701,
    0.3546, 0.3399, 0.3261, 0.3129, 0.3005, 0.2886, 0.2773, 0.2666, 0.2564, 0.2466,
    0.2373, 0.2284, 0.2199, 0.2117, 0.2039, 0.1965, 0.1893, 0.1824, 0.1758, 0.1695,
    0.1634, 0.1576, 0.152, 0.1466, 0.1414, 0.1364, 0.1316, 0.1269, 0.1225, 0.1182,
    0.1141, 0.1101, 0.1062, 0.1025, 0.099, 0.0955, 0.0922, 0.089, 0.086, 0.083,
    0.0801, 0.0774, 0.0747, 0.0721, 0.0696, 0.0672, 0.0649, 0.0627, 0.0605, 0.0585,
    0.0565, 0.0545, 0.0527, 0.0508, 0.0491, 0.0474, 0.0458, 0.0442, 0.0427, 0.0413,
    0.0398, 0.0385, 0.0372, 0.0359, 0.0347, 0.0335, 0.0323, 0.0312, 0.0302, 0.0291,
    0.0281, 0.0272, 0.0262, 0.0253, 0.0245, 0.0236, 0.0228, 0.0221, 0.0213, 0.0206,
    0.0199, 0.0192, 0.0185, 0.0179, 0.0173, 0.0167, 0.0161, 0.0156, 0.015, 0.0145,
    0.014, 0.0136, 0.0131, 0.0126, 0.0122, 0.0118, 0.0114, 0.011, 0.0106, 0.0103,
    0.0099, 0.0096, 0.0092, 0.0089, 0.0086, 0.0083, 0.008, 0.0078, 0.0075, 0.0072,
    0.007, 0.0068, 0.0065, 0.0063, 0.0061, 0.0059, 0.0057, 0.0055, 0.0053, 0.0051,
    0.0049, 0.0048, 0.0046, 0.0044, 0.0043, 0.0041, 0.004, 0.0039, 0.0037, 0.0036,
    0.0035, 0.0034, 0.0032, 0.0031, 0.003, 0.0029, 0.0028, 0.0027, 0.0026, 0.0025,
    0.0024, 0.0024, 0.0023, 0.0022, 0.0021, 0.002, 0.002, 0.0019, 0.0018, 0.0018,
    0.0017, 0.0017, 0.0016, 0.0015, 0.0015, 0.0014, 0.0014, 0.0013, 0.0013, 0.0012,
    0.0012, 0.0012, 0.0011, 0.0011, 0.001, 0.001, 0.001, 0.0009,
};

// Code 0 is ratio 1, no compression; code 13, the last, is 20.
constexpr std::array<double, 14> RatioValue = {
    1, 1.2, 1.6, 2, 2.5, 3.2, 4, 5, 6.3, 8, 10, 12, 16, 20,
};

constexpr std::array<double, 61> ShelfFactor12 = MirroredShelf({
    1.37, 1.35, 1.335, 1.315, 1.3, 1.277, 1.26, 1.247, 1.23,
    1.21, 1.19, 1.17, 1.15, 1.13, 1.11, 1.085, 1.06, 1.03,
});

constexpr std::array<double, 61> ShelfFactor6 = MirroredShelf({
    2.2, 2.12, 2.08, 2.02, 1.98, 1.9, 1.85, 1.75, 1.7,
    1.65, 1.6, 1.53, 1.45, 1.38, 1.3, 1.23, 1.15, 1.07,
});

// Entry k: the k highest of the seven meter bits (6 down to 0) set.
constexpr std::array<int32_t, 8> MeterLevelMask = {0, 64, 96, 112, 120, 124, 126, 127};

// Entry k: bits 1 .. 6 - k set.
constexpr std::array<int32_t, 6> MeterReductionMask = {126, 62, 30, 14, 6, 2};

constexpr std::array<int32_t, 12> BitSetMask = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};

// Entry 0 is 255 - 1 = 254. Entry 8 is 4095 - 256 = 3839.
constexpr std::array<int32_t, 12> BitClearMask = {
    254, 253, 251, 247, 239, 223, 191, 127,  // a byte with bit k cleared
    3839, 3583, 3071, 2047,                  // a twelve-bit value with bit k cleared
};

// The literal lists all 48 values, so no trailing zeros are added.
constexpr std::array<int16_t, 48> DefaultSpeakerPreset = {
    0, 20, 0,        // high-pass 20 Hz, "Bypass"
    78, 32, 0,       // low-pass 20000 Hz, "Bypass"
    0, 3, 232, 7, 24,  // three sections: "Peaking EQ", 1000 Hz, step 7, 0 dB
    0, 3, 232, 7, 24,
    0, 3, 232, 7, 24,
    0, 0, 0,         // delay
    120,             // level 0 dB
    200, 5, 2,       // limiter
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // flags, name and valid byte
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Only entry 0 is given; the other 23 entries are zero-initialised.
constexpr std::array<int16_t, 24> DefaultAmpPreset = {120};  // level 0 dB, then zeros

// Both lists are built at compile time, so they hold their values before any static initialiser
// can read them.
constexpr std::array<double, 40> CompAttackList = AttackSteps();

constexpr std::array<double, 75> CompReleaseList = ReleaseSteps();
