/*
 * Turns sub-harmonic mix and range codes into entry-box texts.
 */
#include "setters/sub_harmonic_codes.h"

#include "app/numtext.h"

std::string SubMixText(int code) { return WholeText(code); }

std::string SubRangeText(int range) { return HeldCode(range, SubRangeMax) == 0 ? "24-36" : "36-56"; }
