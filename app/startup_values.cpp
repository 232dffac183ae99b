/*
 * These functions only compute the start-up values from the dpi, the language identifier and the
 * screen size; none of them writes shared state.
 */
#include "app/startup_values.h"

#include <cmath>

#include "app/text_lists.h"

double ScreenScaleFor(double logicalDpiX)
{
    if (!std::isfinite(logicalDpiX) || logicalDpiX <= 0) return 1.0;
    // At 120 dpi this gives 72 / 120 / 0.75 = 0.8.
    return 72.0 / logicalDpiX / 0.75;
}

bool IsCommaLocale(std::string_view languageId)
{
    for (const char* id : CommaLocaleIds)
        if (languageId == id) return true;
    return false;
}

int32_t DecimalCommaFor(std::string_view languageId)
{
    // Any identifier not found in CommaLocaleIds, an empty one included, gives 0.
    return IsCommaLocale(languageId) ? 1 : 0;
}

bool NeedsScreenSizeWarning(int width, int height)
{
    return width < MinScreenWidth && height < MinScreenHeight;
}
