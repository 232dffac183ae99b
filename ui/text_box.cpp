#include "ui/text_box.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// A line edit's own default, its largest length.
constexpr int UnlimitedLength = 32767;

// The key code a typed key gives, or -1 for a key that only edits or moves (left to the widget).
int KeyAscii(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (key.modifiers() & Qt::ControlModifier) {
        if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            return key.key() - Qt::Key_A + 1;
        return -1;
    }
    const QString text = key.text();
    if (text.size() != 1 || text[0].unicode() < 32)
        return -1;
    return static_cast<unsigned char>(ToAnsiChar(text[0]));
}

// The key code of a pressed key, or -1 for one the box does not report.
int KeyCode(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if ((key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) || (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z))
        return key.key();
    return -1;
}

int16_t ShiftOf(const QKeyEvent& key)
{
    int16_t shift = 0;
    if (key.modifiers() & Qt::ShiftModifier) shift |= 1;
    if (key.modifiers() & Qt::ControlModifier) shift |= 2;
    if (key.modifiers() & Qt::AltModifier) shift |= 4;
    return shift;
}

} // namespace

// Sends the keys a person types through the facade, so the key handler sees every one of them.
class TextBoxKeyRouter : public QObject {
public:
    TextBoxKeyRouter(TextBox& box, QLineEdit* edit) : QObject(edit), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& pressed = *static_cast<QKeyEvent*>(event);
        if (int code = KeyCode(pressed); code >= 0) {
            box_.TakeTextFromWidget();
            if (box_.KeyDown(static_cast<int16_t>(code), ShiftOf(pressed)) == 0)
                return true;
        }
        const int key = KeyAscii(pressed);
        if (key < 0)
            return false;
        box_.TakeTextFromWidget();
        box_.UserKey(static_cast<int16_t>(key));
        return true;
    }

private:
    TextBox& box_;
};

TextBox::TextBox(QWidget* parent)
    : Control(new QLineEdit(parent), vbWindowText, vbWindowBackground, MouseRouting::Events)
{
    auto* line = edit();
    line->installEventFilter(new TextBoxKeyRouter(*this, line));
    // Edits the widget makes by itself (Delete, the context menu) and caret moves.
    QObject::connect(line, &QLineEdit::textEdited, line, [this] { TakeTextFromWidget(); });
    QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { TakeTextFromWidget(); });
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { TakeTextFromWidget(); });
}

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(Widget()); }

void TextBox::SetText(const std::string& text)
{
    // As a Windows edit box: the text ends at its first NUL (names read from the unit are often
    // NUL-padded); what the box shows is all it holds.
    text_ = text.substr(0, text.find('\0'));
    selStart_ = static_cast<int32_t>(text_.size());
    selLength_ = 0;
    ShowText();
}

void TextBox::SetSelStart(int32_t start)
{
    selStart_ = std::clamp<int32_t>(start, 0, static_cast<int32_t>(text_.size()));
    selLength_ = 0;
    ShowText();
}

void TextBox::SetSelLength(int32_t length)
{
    selLength_ = std::clamp<int32_t>(length, 0, static_cast<int32_t>(text_.size()) - selStart_);
    ShowText();
}

void TextBox::SetMaxLength(int32_t length)
{
    if (length < 0)
        throw InvalidPropertyValue("MaxLength");
    maxLength_ = length;
    ShowText();
}

int16_t TextBox::KeyDown(int16_t keyCode, int16_t shift)
{
    if (!Reachable())
        return -1;
    if (onKeyDown)
        onKeyDown(keyCode, shift);
    return keyCode;
}

bool TextBox::UserKeyDown(int16_t keyCode, int16_t shift) { return KeyDown(keyCode, shift) >= 0; }

bool TextBox::UserKey(int16_t keyAscii)
{
    if (!Reachable())
        return false;
    if (onKeyPress)
        onKeyPress(keyAscii);
    ApplyKey(keyAscii);
    return true;
}

bool TextBox::UserType(const std::string& typed)
{
    for (char c : typed)
        if (!UserKey(static_cast<unsigned char>(c)))
            return false;
    return true;
}

void TextBox::ApplyKey(int16_t keyAscii)
{
    const auto start = static_cast<std::size_t>(selStart_);
    const auto length = static_cast<std::size_t>(selLength_);
    switch (keyAscii) {
    case 8:
        if (length > 0) {
            text_.erase(start, length);
        } else if (start > 0) {
            text_.erase(start - 1, 1);
            --selStart_;
        }
        selLength_ = 0;
        break;
    case 3:
        if (length > 0)
            QGuiApplication::clipboard()->setText(FromAnsi(text_.substr(start, length)));
        return;
    case 24:
        if (length > 0) {
            QGuiApplication::clipboard()->setText(FromAnsi(text_.substr(start, length)));
            text_.erase(start, length);
            selLength_ = 0;
        }
        break;
    case 22:
        Insert(ToAnsi(QGuiApplication::clipboard()->text()));
        break;
    default:
        if (keyAscii < 32 || keyAscii > 255)
            return;
        Insert(std::string(1, static_cast<char>(keyAscii)));
        break;
    }
    ShowText();
}

void TextBox::Insert(const std::string& piece)
{
    const std::size_t kept = text_.size() - static_cast<std::size_t>(selLength_);
    std::string fitted = piece;
    if (maxLength_ > 0) {
        const auto room = static_cast<std::size_t>(maxLength_) > kept ? static_cast<std::size_t>(maxLength_) - kept : 0;
        fitted = piece.substr(0, room);
        if (fitted.empty())
            return;
    }
    text_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), fitted);
    selStart_ += static_cast<int32_t>(fitted.size());
    selLength_ = 0;
}

void TextBox::ShowText()
{
    if (!Widget())
        return;
    auto* line = edit();
    const QSignalBlocker block(line);
    // What the widget inserts by itself (the context menu's Paste, a drop, an input method) stops
    // at the limit as typing does; a longer text set by code still shows whole.
    const int limit = maxLength_ > 0 ? std::max<int>(maxLength_, static_cast<int>(text_.size())) : UnlimitedLength;
    if (line->maxLength() != limit)
        line->setMaxLength(limit);
    line->setText(FromAnsi(text_));
    if (selLength_ > 0)
        line->setSelection(selStart_, selLength_);
    else
        line->setCursorPosition(selStart_);
}

void TextBox::TakeTextFromWidget()
{
    auto* line = edit();
    text_ = ToAnsi(line->text());
    if (line->hasSelectedText()) {
        selStart_ = static_cast<int32_t>(line->selectionStart());
        selLength_ = static_cast<int32_t>(line->selectedText().size());
    } else {
        selStart_ = static_cast<int32_t>(line->cursorPosition());
        selLength_ = 0;
    }
    // A text set by code beyond the limit and since shortened: the widget's limit follows it down.
    if (maxLength_ > 0 && line->maxLength() > std::max<int>(maxLength_, static_cast<int>(text_.size())))
        ShowText();
}
