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
