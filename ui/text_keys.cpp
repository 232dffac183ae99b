/*
 * Turns Qt key events, typed or committed text and line-edit menu entries into what a text box
 * acts on: one KeyDown code, a list of KeyPress codes, or an editing key that types nothing. Key
 * matching looks only at the modifiers Held keeps, so a key on the keypad matches as the same key
 * elsewhere. Text becomes one code per Unicode code point: control characters are dropped, and a
 * character outside the basic plane becomes '?'.
 */
#include "ui/text_keys.h"

#include "ui/ansi.h"
#include "ui/key_codes.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The modifiers that change what a key means (the keypad's flag does not).
Qt::KeyboardModifiers Held(const QKeyEvent& key)
{
    // The mask leaves out Qt::KeypadModifier, so Delete on the keypad with nothing else held still
    // equals Qt::NoModifier in EditingKeyOf.
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// DEL and the C0 and C1 control characters never enter a box.
bool IsControl(char32_t c) { return c < 32 || (c >= 127 && c <= 0x9F); }

// A line edit's menu entry as Qt names it, translated, without the shortcut it may show after a tab.
bool IsEntry(const QAction& entry, const char* name)
{
    // For a menu text of "&Copy\tCtrl+C", section keeps "&Copy"; it is compared with Qt's
    // translation in the "QLineEdit" context, so matching still works when a Qt translation is
    // loaded.
    return entry.text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", name);
}

int16_t AnsiCode(char32_t c)
{
    // A code point above 0xFFFF does not fit one QChar, so it gives '?' instead of a cut-down
    // char16_t.
    if (c > 0xFFFF)
        return '?';
    // Going through unsigned char keeps codes 128..255 positive in the int16_t.
    return static_cast<unsigned char>(ToAnsiChar(QChar(static_cast<char16_t>(c))));
}

} // namespace

int KeyCodeOf(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Qt's key values for digits and letters equal ASCII '0'..'9' and 'A'..'Z' (upper case
    // whatever Shift does), so the key value itself is the code.
    if ((key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) || (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z))
        return key.key();
    return -1;
}

EditingKey EditingKeyOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = Held(key);
    switch (key.key()) {
    case Qt::Key_Delete:
        // The modifiers must match exactly, so Ctrl+Delete or Ctrl+Shift+Insert gives None and is
        // left to the widget.
        if (held == Qt::NoModifier) return EditingKey::Delete;
        if (held == Qt::ShiftModifier) return EditingKey::Cut;
        break;
    case Qt::Key_Insert:
        if (held == Qt::ShiftModifier) return EditingKey::Paste;
        if (held == Qt::ControlModifier) return EditingKey::Copy;
        break;
    case Qt::Key_Backspace:
        if (held == Qt::AltModifier) return EditingKey::Undo;
        break;
    default: break;
    }
    return EditingKey::None;
}

EditingKey EditingKeyOf(const QAction& entry)
{
    static constexpr struct {
        const char* name;
        EditingKey key;
    } entries[] = {{"&Undo", EditingKey::Undo},
                   {"Cu&t", EditingKey::Cut},
                   {"&Copy", EditingKey::Copy},
                   {"&Paste", EditingKey::Paste},
                   {"Delete", EditingKey::Delete}};
    for (const auto& e : entries)
        if (IsEntry(entry, e.name))
            return e.key;
    return EditingKey::None;
}

bool IsRedoEntry(const QAction& entry) { return IsEntry(entry, "&Redo"); }

bool TypesNothing(const QKeyEvent& key)
{
    // Only Alt without Ctrl counts; Ctrl+Alt, which is AltGr, still types.
    return (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
}

std::vector<int16_t> KeyAsciisOf(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace: return {8};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {13};
    case Qt::Key_Escape: return {27};
    default: break;
    }
    // Ctrl without Alt: Ctrl+A gives 1 and Ctrl+V gives 'V' - 'A' + 1 = 22, the box's paste code;
    // any other Ctrl key gives an empty list and types nothing.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) {
        if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            return {static_cast<int16_t>(key.key() - Qt::Key_A + 1)};
        return {};
    }
    return KeyAsciisOf(key.text());
}

std::vector<int16_t> KeyAsciisOf(const QString& typed)
{
    std::vector<int16_t> codes;
    // toUcs4 joins surrogate pairs, so a character outside the basic plane gives one '?' rather
    // than two.
    for (char32_t c : typed.toUcs4())
        if (!IsControl(c))
            codes.push_back(AnsiCode(c));
    return codes;
}
