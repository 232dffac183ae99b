// Control texts are Windows-1252 bytes; colours are red + 256 green + 65536 blue.
#include "ui/ansi.h"
#include "ui/color.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TEST(AnsiText, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
}

TEST(AnsiText, SpotValuesAndUnmappableCharacters)
{
    EXPECT_EQ(FromAnsi("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(FromAnsi("\x93" "a\x94"), QString::fromUtf8("“a”"));
    EXPECT_EQ(FromAnsi("\xE1"), QString::fromUtf8("á"));
    EXPECT_EQ(ToAnsi(QString::fromUtf8("Ω€ñ")), "?\x80\xF1");
}

// Names typed in the program become file names in UTF-8, and file names come back as typed;
// a file name with a character the program's texts cannot hold gives "?" for it.
TEST(AnsiText, NamesAndFileNamesConvertBothWays)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Bafle v1.2", "Bafle v1.2"},
        {"A\xF1" "ejo", "A\xC3\xB1" "ejo"},
        {"\x80 \xE9t\xE9", "\xE2\x82\xAC \xC3\xA9t\xC3\xA9"},
        {"", ""},
    };
    for (const auto& [text, fileName] : cases) {
        EXPECT_EQ(FileNameOfText(text), fileName) << text;
        EXPECT_EQ(TextOfFileName(fileName), text) << fileName;
    }
    EXPECT_EQ(TextOfFileName("\xCE\xA9mega"), "?mega");
}

TEST(Colour, RgbPacksRedLow)
{
    EXPECT_EQ(RGB(255, 0, 0), 0xFFu);
    EXPECT_EQ(RGB(0, 255, 0), 0xFF00u);
    EXPECT_EQ(RGB(255, 128, 0), 0x80FFu);
    EXPECT_EQ(RGB(224, 224, 224), 0xE0E0E0u);
    EXPECT_EQ(ToQColor(RGB(63, 72, 77)), QColor(63, 72, 77));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201u);
}

TEST(Colour, SystemColoursComeFromThePalette)
{
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(ToQColor(vbButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(ToQColor(vbWindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(ToQColor(vbWindowText), palette.color(QPalette::Text));
}

} // namespace
