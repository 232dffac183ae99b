// Checked lookup for the constant tables and the per-unit side tables.
//
// Codes that come from the unit, from a file or from a control (threshold,
// ratio, slope, bandwidth step, temperature...) are used as table indexes and
// divisors. A damaged frame or file can hold any value, so every such lookup
// goes through TableAt: a code below the table takes entry 0, a code above it
// takes the last entry (the nearest valid entry), so a bad code shows as the
// table's end value instead of reading past the table. A code held as a
// floating-point number is rounded half to even first; NaN takes entry 0.
//
//   TableAt(ThresholdVoltText, code)      -> entry, never out of range
//   TableIndex(code, ThresholdVoltText.size()) -> the index TableAt uses
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

template <class Code>
std::size_t TableIndex(Code code, std::size_t size)
{
    static_assert(std::is_arithmetic_v<Code>, "a table code is a number");
    if (size == 0) return 0;
    const std::size_t last = size - 1;
    if constexpr (std::is_floating_point_v<Code>) {
        const double rounded = std::nearbyint(static_cast<double>(code));
        if (!(rounded > 0)) return 0;  // negative, zero or NaN
        if (rounded >= static_cast<double>(last)) return last;
        return static_cast<std::size_t>(rounded);
    } else if constexpr (std::is_signed_v<Code>) {
        if (code <= 0) return 0;
        const auto index = static_cast<std::make_unsigned_t<Code>>(code);
        return index >= last ? last : static_cast<std::size_t>(index);
    } else {
        return code >= last ? last : static_cast<std::size_t>(code);
    }
}

template <class T, std::size_t N, class Code>
const T& TableAt(const std::array<T, N>& table, Code code)
{
    static_assert(N > 0, "an empty table has no nearest entry");
    return table[TableIndex(code, N)];
}

template <class T, std::size_t N, class Code>
T& TableAt(std::array<T, N>& table, Code code)
{
    static_assert(N > 0, "an empty table has no nearest entry");
    return table[TableIndex(code, N)];
}
