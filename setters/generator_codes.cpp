/*
 * Writes generator levels in dBu: code 46 is "0" for noise and "6" for tone.
 */
#include "setters/generator_codes.h"

#include "app/numtext.h"

std::string GeneratorLevelText(int code, uint8_t type) { return WholeText(GeneratorLevelDbu(code, type)); }
