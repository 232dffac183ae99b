// Display texts and name lists looked up by index. Texts are the program's own
// and are used exactly as they stand (leading and trailing blanks included).
// A doubled "&" in a caption shows as one ampersand.
#pragma once

#include <array>

// Limiter threshold of code k as a voltage, five characters ("0.774" at 0 dBu).
extern const std::array<const char*, 201> ThresholdVoltText;

// Temperature code k (degrees Celsius + 20) in Fahrenheit, padded to five
// characters ("-0.4 ", "100.4").
extern const std::array<const char*, 71> TempFahrenheitText;

extern const std::array<const char*, 9> EqTypeNames;     // parametric-section type
extern const std::array<const char*, 9> XoverTypeNames;  // crossover slope code

// Captions of output pair 0..2 while linked / not linked.
extern const std::array<const char*, 3> OutputLinkedText;
extern const std::array<const char*, 3> OutputLinkText;

extern const std::array<const char*, 14> RatioText;        // compressor ratio code
extern const std::array<const char*, 22> GateAttackText;   // noise-gate attack, ms
extern const std::array<const char*, 20> GateReleaseText;  // noise-gate release, ms

// Appended to an output's name in the overlay captions, by view mode 0..2.
extern const std::array<const char*, 3> SourceSuffix;

// Names spelt one character per entry.
extern const std::array<const char*, 16> EmptyMemoryName;  // "Memoria Vacia   "
extern const std::array<const char*, 15> EmptyPresetName;  // "Vacia" + 10 blanks
extern const std::array<const char*, 15> FlatPresetName;   // "Flat" + 11 blanks

// Windows language identifiers (four lowercase hex digits) whose decimal
// separator is a comma, in scan order. Two identifiers stand twice.
extern const std::array<const char*, 83> CommaLocaleIds;
