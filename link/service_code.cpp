/*
 * Reads the service code from its settings file and parses it strictly; a missing, too long or
 * malformed file gives DefaultServiceCode.
 */
#include "link/service_code.h"

#include "app/datafiles.h"
#include "app/record_file.h"

namespace {

constexpr std::size_t MaxSettingBytes = 256;  // a longer file is not a code

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<ServiceCode> ParseServiceCode(const std::string& text)
{
    ServiceCode code{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        // Digits accumulate and a value past 99 fails at once, so "100" stops at its third digit
        // and a long run of digits cannot overflow.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            value = value * 10 + (text[i] - '0');
            if (value > 99) return std::nullopt;
        }
        if (digits == 0 || count == code.size()) return std::nullopt;  // a stray character, a fourth number
        // A number must end at a separator or at the end of the text, so "4x" is rejected rather
        // than read as 4.
        if (i < text.size() && !IsSeparator(text[i])) return std::nullopt;
        code[count++] = static_cast<int16_t>(value);
    }
    // Fewer than three numbers, such as "21 43", fail here.
    if (count != code.size()) return std::nullopt;
    return code;
}

ServiceCode ReadServiceCode()
{
    // One byte more than the limit, so a longer file can be told apart from one of exactly
    // MaxSettingBytes.
    std::string text(MaxSettingBytes + 1, '\0');
    const auto got = ReadRecordFile(DataFilePath(ServiceCodeFileName), text.data(), text.size());
    if (!got) return DefaultServiceCode;
    text.resize(*got);
    if (text.size() > MaxSettingBytes) return DefaultServiceCode;
    return ParseServiceCode(text).value_or(DefaultServiceCode);
}
