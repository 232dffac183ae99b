// Texts of controls are std::string with one byte per character (Windows-1252), as the program
// measures, pads and compares them; the widgets show QString. These two convert at that border.
// A character that Windows-1252 cannot hold becomes "?".
#pragma once

#include <QString>
#include <string>

QString FromAnsi(const std::string& text);
std::string ToAnsi(const QString& text);
char ToAnsiChar(QChar character);

// A name typed in the program ("A\xF1ejo") as a file name in the file system's encoding (UTF-8:
// "A\xC3\xB1ejo"), and a file name back as a text of the program.
std::string FileNameOfText(const std::string& text);
std::string TextOfFileName(const std::string& fileName);
