// Texts of controls are std::string with one byte per character (Windows-1252), as the program
// measures, pads and compares them; the widgets show QString. These two convert at that border.
// A character that Windows-1252 cannot hold becomes "?".
#pragma once

#include <QString>
#include <string>

QString FromAnsi(const std::string& text);
std::string ToAnsi(const QString& text);
char ToAnsiChar(QChar character);
