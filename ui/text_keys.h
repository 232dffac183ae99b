// What a Qt key event means to a text box, read as a Windows edit box reads the key: the code
// KeyDown sees, the codes KeyPress sees (one per character typed), or an editing key that types
// nothing (Delete, Shift+Delete, Shift+Insert, Ctrl+Insert, Alt+Backspace). The editing entries of
// the box's context menu mean what those keys mean.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QKeyEvent;

// The KeyDown code of a pressed key, or -1 for one a box does not report.
int KeyCodeOf(const QKeyEvent& key);

enum class EditingKey { None, Delete, Cut, Copy, Paste, Undo };
EditingKey EditingKeyOf(const QKeyEvent& key);
// The editing key an entry of a line edit's standard context menu stands for (Undo, Cut, Copy,
// Paste, Delete), read in the language Qt speaks; None for the others (Redo, Select All).
EditingKey EditingKeyOf(const QAction& entry);
bool IsRedoEntry(const QAction& entry);

// Alt held without Ctrl (Ctrl+Alt is AltGr): the key types nothing.
bool TypesNothing(const QKeyEvent& key);

// The KeyPress codes of a key: Backspace 8, Enter 13, Escape 27, Ctrl+letter 1..26, else one
// Windows-1252 code per character of its text. Empty for a key that types nothing.
std::vector<int16_t> KeyAsciisOf(const QKeyEvent& key);
// One Windows-1252 code per character of a typed or committed text ("?" where it has none);
// control characters are left out.
std::vector<int16_t> KeyAsciisOf(const QString& typed);
