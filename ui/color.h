// Colours as the program writes them: one integer, red + 256 * green + 65536 * blue
// (RGB(255, 0, 0) is 0xFF). Integers with the high bit set name a system colour by its index in
// the low byte (vbButtonFace = 0x8000000F ...); ToQColor resolves those from the application
// palette. Control facades keep the integer and show its QColor.
#pragma once

#include <QColor>
#include <cstdint>

constexpr uint32_t RGB(int red, int green, int blue)
{
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
           static_cast<uint32_t>(blue & 0xFF) << 16;
}

constexpr uint32_t vbBlack = 0x000000;
constexpr uint32_t vbWhite = 0xFFFFFF;
constexpr uint32_t vbRed = 0x0000FF;
constexpr uint32_t vbGreen = 0x00FF00;
constexpr uint32_t vbBlue = 0xFF0000;
constexpr uint32_t vbYellow = 0x00FFFF;

constexpr uint32_t vbApplicationWorkspace = 0x8000000C;
constexpr uint32_t vbButtonFace = 0x8000000F;
constexpr uint32_t vbButtonShadow = 0x80000010;
constexpr uint32_t vbButtonText = 0x80000012;
constexpr uint32_t vbGrayText = 0x80000011;
constexpr uint32_t vbHighlight = 0x8000000D;
constexpr uint32_t vbHighlightText = 0x8000000E;
constexpr uint32_t vbWindowBackground = 0x80000005;
constexpr uint32_t vbWindowText = 0x80000008;

QColor ToQColor(uint32_t colour);
uint32_t FromQColor(const QColor& colour);
