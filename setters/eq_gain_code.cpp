/*
 * Writes an EQ gain code in dB: code 25 gives "0.5".
 */
#include "setters/eq_gain_code.h"

#include "app/numtext.h"

std::string EqGainText(int code, bool decimalComma) { return DoubleText(EqGainDb(code), decimalComma); }
