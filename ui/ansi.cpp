/*
 * Converts between the program's one-byte Windows-1252 texts and QString, and between those texts
 * and file names. Bytes below 0x80 and from 0xA0 up equal their Unicode code; only 0x80..0x9F go
 * through the High table, which ToAnsiChar searches in reverse. File names pass through QString,
 * so Qt's file-name encoding converts the bytes.
 */
#include "ui/ansi.h"

#include <QFile>

#include <array>

namespace {

// Windows-1252 0x80..0x9F; the five unassigned codes map to the control code of the same value.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString FromAnsi(const std::string& text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x80 becomes High[0], 0x20AC; byte 0xE9 becomes U+00E9 unchanged.
        result.append(byte >= 0x80 && byte <= 0x9F ? QChar(High[byte - 0x80]) : QChar(byte));
    }
    return result;
}

char ToAnsiChar(QChar character)
{
    const char16_t code = character.unicode();
    // Codes 0x80..0x9F fall through to the search, so a control code there maps back only where
    // the table holds it, as the five unassigned ones do.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == code)
            return static_cast<char>(0x80 + i);
    // Any character outside both ranges and the table, such as U+4E2D, has no one-byte form.
    return '?';
}

std::string ToAnsi(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        result.push_back(ToAnsiChar(c));
    return result;
}

std::string FileNameOfText(const std::string& text) { return QFile::encodeName(FromAnsi(text)).toStdString(); }

std::string TextOfFileName(const std::string& fileName)
{
    return ToAnsi(QFile::decodeName(QByteArray::fromStdString(fileName)));
}
