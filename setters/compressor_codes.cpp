/*
 * Turns compressor value codes into numbers and texts. Gain and threshold come from the header's
 * formulas, while ratio, attack and release are read from tables through TableAt. Knee is the code
 * itself.
 */
#include "setters/compressor_codes.h"

#include "app/numtext.h"
#include "app/tables.h"

std::string CompGainText(int code, bool decimalComma) { return DoubleText(CompGainDb(code), decimalComma); }

std::string CompThresholdText(int code, bool decimalComma)
{
    return DoubleText(CompThresholdDbu(code), decimalComma);
}

double CompRatio(int code) { return TableAt(RatioValue, code); }

// Returns the table's text unchanged, so no decimal separator is applied.
std::string CompRatioText(int code) { return TableAt(RatioText, code); }

std::string CompKneeText(int code) { return WholeText(code); }

double CompAttackMs(int code) { return TableAt(CompAttackList, code); }

std::string CompAttackText(int code, bool decimalComma) { return DoubleText(CompAttackMs(code), decimalComma); }

double CompReleaseSeconds(int code) { return TableAt(CompReleaseList, code); }

std::string CompReleaseText(int code, bool decimalComma)
{
    return DoubleText(CompReleaseSeconds(code), decimalComma);
}
