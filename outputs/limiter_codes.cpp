/*
 * Turns limiter threshold, release and attack codes into display text and seconds.
 */
#include "outputs/limiter_codes.h"

#include "app/numtext.h"
#include "app/table_at.h"
#include "app/text_lists.h"

std::string LimiterThresholdText(int code, bool inVolts, bool decimalComma)
{
    if (inVolts)
        return TableAt(ThresholdVoltText, code);
    return DoubleText(LimiterThresholdDbu(code), decimalComma);
}

double LimiterReleaseSeconds(int code)
{
    // Example: code 224 gives 225 * 20 / 1000.0 = 4.5 s; code 225 would give 4.52 by the formula,
    // so it is caught here first.
    if (code == LimiterReleaseMax)
        return 5;
    return (code + 1) * 20 / 1000.0;
}

std::string LimiterReleaseText(int code, bool decimalComma)
{
    // The top code skips DoubleText, so its text is the fixed "5" whatever the decimal separator.
    if (code == LimiterReleaseMax)
        return "5";
    return DoubleText(LimiterReleaseSeconds(code), decimalComma);
}

std::string LimiterAttackText(int code) { return WholeText(LimiterAttackMs(code)); }
