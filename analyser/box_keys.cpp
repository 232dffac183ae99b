/*
 * Classifies one keypress for a value box, rewriting either separator in place to the locale's.
 * Enter is tested first.
 */
#include "analyser/box_keys.h"

BoxKey FilterBoxKey(int16_t& key, bool decimalComma)
{
    if (key == 13) return BoxKey::Enter;
    if ((key >= '0' && key <= '9') || key == '+' || key == '-' || key == 8 || key == 3 || key == 22
        || key == 24 || key == 26)
        return BoxKey::Pass;
    if (key == ',' || key == '.') {
        key = decimalComma ? ',' : '.';
        return BoxKey::Pass;
    }
    return BoxKey::Refused;
}
