#include "ui/text_box.h"

#include "ui/ansi.h"
#include "ui/color.h"
#include "ui/key_codes.h"
#include "ui/text_keys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace {

// A line edit's own default, its largest length.
constexpr int UnlimitedLength = 32767;

// What a paste puts in: the clipboard's first line, as a one-line Windows edit box takes it.
std::string PastedText()
{
    const QString clip = QGuiApplication::clipboard()->text();
    const QString line = clip.left(clip.indexOf(u'\n')).left(clip.indexOf(u'\r'));
    std::string pasted;
    for (int16_t code : KeyAsciisOf(line))
        pasted.push_back(static_cast<char>(code));
    return pasted;
}

// The word a double-click at the caret place `caret` selects, as a Windows edit box takes it: a
// run of non-blank characters and the blanks after it. The character after the caret (the last
// one at the end) names the word; a blank belongs to the word before it, and blanks that open the
// text are a word of their own. So "-10" and "1:1" are one word each.
std::pair<int32_t, int32_t> WordAt(const std::string& text, int32_t caret)
{
    const auto size = static_cast<int32_t>(text.size());
    if (size == 0)
        return {0, 0};
    const auto blank = [&](int32_t i) { return text[static_cast<std::size_t>(i)] == ' '; };
    int32_t start = std::clamp(caret, 0, size - 1);
    while (start > 0 && blank(start))
        --start;
    while (start > 0 && !blank(start - 1))
        --start;
    int32_t end = start;
    while (end < size && !blank(end))
        ++end;
    while (end < size && blank(end))
        ++end;
    return {start, end - start};
}

} // namespace

// Sends the keys a person types, and the text an input method composes, through the facade, so
// the key handlers see every character; the context menu's editing entries are the editing keys.
class TextBoxKeyRouter : public QObject {
public:
    TextBoxKeyRouter(TextBox& box, QLineEdit* edit) : QObject(edit), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return KeyPressed(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: Committed(*static_cast<QInputMethodEvent*>(event)); return false;
        case QEvent::ContextMenu: ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
        case QEvent::MouseButtonDblClick: return DoubleClicked(*static_cast<QMouseEvent*>(event));
        default: return false;
        }
    }

private:
    bool KeyPressed(QKeyEvent& pressed)
    {
        if (int code = KeyCodeOf(pressed); code >= 0) {
            box_.TakeTextFromWidget();
            if (box_.KeyDown(static_cast<int16_t>(code), ShiftBits(pressed.modifiers())) == 0)
                return true;
        }
        if (const EditingKey key = EditingKeyOf(pressed); key != EditingKey::None) {
            Edit(key);
            return true;
        }
        if (TypesNothing(pressed)) {
            pressed.ignore();  // left to the window, as Windows leaves Alt+key to the menu
            return true;
        }
        const std::vector<int16_t> keys = KeyAsciisOf(pressed);
        if (keys.empty())
            return false;
        box_.TakeTextFromWidget();
        Type(keys);
        return true;
    }

    // Qt's line edit takes a word as letters and digits, so it would select "10" of "-10".
    bool DoubleClicked(const QMouseEvent& click)
    {
        if (click.button() != Qt::LeftButton)
            return false;
        box_.TakeTextFromWidget();
        const auto [start, length] = WordAt(box_.Text(), box_.edit()->cursorPositionAt(click.position().toPoint()));
        box_.SetSelStart(start);
        box_.SetSelLength(length);
        return true;
    }

    // An editing key or its menu entry: no key handler sees it.
    void Edit(EditingKey key)
    {
        box_.TakeTextFromWidget();
        if (box_.Reachable())
            Apply(key);
    }

    void Apply(EditingKey key)
    {
        switch (key) {
        case EditingKey::Delete: box_.Delete(); break;
        case EditingKey::Cut: box_.Cut(); break;
        case EditingKey::Copy: box_.Copy(); break;
        case EditingKey::Paste: box_.Paste(); break;
        case EditingKey::Undo: box_.Undo(); break;
        case EditingKey::None: break;
        }
    }

    // Committed text goes in as typed keys, over the part it replaces; the widget keeps the rest
    // of the event (the text still being composed).
    void Committed(QInputMethodEvent& event)
    {
        const QString committed = event.commitString();
        if (committed.isEmpty())
            return;
        const int from = event.replacementStart();
        const int length = event.replacementLength();
        event.setCommitString(QString());
        box_.TakeTextFromWidget();
        if (length > 0) {
            box_.SetSelStart(box_.SelStart() + from);
            box_.SetSelLength(length);
        }
        Type(KeyAsciisOf(committed));
    }

    void Type(const std::vector<int16_t>& keys)
    {
        for (int16_t key : keys)
            if (!box_.UserKey(key))
                return;
    }

    // Qt's standard menu, its editing entries made the editing keys: a paste takes the first line
    // whichever way it is asked for, and the widget's own Undo is emptied by every key.
    void ShowMenu(const QPoint& at)
    {
        QMenu* menu = box_.edit()->createStandardContextMenu();
        for (QAction* entry : menu->actions()) {
            if (IsRedoEntry(*entry))
                menu->removeAction(entry);  // a second Undo redoes
            else if (const EditingKey key = EditingKeyOf(*entry); key != EditingKey::None)
                TakeOver(*entry, key);
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    void TakeOver(QAction& entry, EditingKey key)
    {
        QObject::disconnect(&entry, &QAction::triggered, nullptr, nullptr);
        if (key == EditingKey::Undo)
            entry.setEnabled(box_.CanUndo());
        QObject::connect(&entry, &QAction::triggered, box_.edit(), [this, key] { Edit(key); });
    }

    TextBox& box_;
};

TextBox::TextBox(QWidget* parent)
    : Control(new QLineEdit(parent), vbWindowText, vbWindowBackground, MouseRouting::Events)
{
    auto* line = edit();
    line->installEventFilter(new TextBoxKeyRouter(*this, line));
    // Edits the widget makes by itself (a drop, Ctrl+Delete) and caret moves.
    QObject::connect(line, &QLineEdit::textEdited, line, [this] { TakeEditFromWidget(); });
    QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { TakeTextFromWidget(); });
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { TakeTextFromWidget(); });
}

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(Widget()); }

void TextBox::SetText(const std::string& text)
{
    // As a Windows edit box: the text ends at its first NUL (names read from the unit are often
    // NUL-padded), what the box shows is all it holds, and the caret goes to the start, so a text
    // longer than the box shows its beginning.
    text_ = text.substr(0, text.find('\0'));
    selStart_ = 0;
    selLength_ = 0;
    undo_.reset();
    run_ = Run::None;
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
    switch (keyAscii) {
    case 3: Copy(); return;
    case 8: ApplyEdit(Run::Deleting, [this] { EraseBack(); }); return;
    case 22: Paste(); return;
    case 24: Cut(); return;
    case 26: Undo(); return;
    default: break;
    }
    if (keyAscii < 32 || keyAscii == 127 || keyAscii > 255)
        return;
    ApplyEdit(Run::Typing, [this, keyAscii] { Insert(std::string(1, static_cast<char>(keyAscii))); });
}

// One edit: Undo takes it back, together with the run it continues.
void TextBox::ApplyEdit(Run run, const std::function<void()>& change)
{
    if (edit()->isReadOnly())
        return;
    const State before = Current();
    change();
    if (text_ != before.text) {
        if (run == Run::None || run != run_ || before != runEnd_)
            undo_ = before;
        run_ = run;
        runEnd_ = Current();
    }
    ShowText();
}

void TextBox::EraseBack()
{
    if (selLength_ == 0 && selStart_ > 0) {
        --selStart_;
        selLength_ = 1;
    }
    text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    selLength_ = 0;
}

void TextBox::Delete()
{
    ApplyEdit(Run::Deleting, [this] { EraseForward(); });
}

void TextBox::EraseForward()
{
    if (selLength_ == 0 && selStart_ < static_cast<int32_t>(text_.size()))
        selLength_ = 1;
    text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    selLength_ = 0;
}

void TextBox::Copy() const
{
    if (selLength_ > 0)
        QGuiApplication::clipboard()->setText(FromAnsi(text_.substr(static_cast<std::size_t>(selStart_),
                                                                   static_cast<std::size_t>(selLength_))));
}

void TextBox::Cut()
{
    if (selLength_ == 0)
        return;
    Copy();
    ApplyEdit(Run::None, [this] { EraseForward(); });
}

void TextBox::Paste()
{
    ApplyEdit(Run::None, [this] { Insert(PastedText()); });
}

// As a Windows edit box: one step back, and the next undo redoes it.
void TextBox::Undo()
{
    if (!undo_ || edit()->isReadOnly())
        return;
    const State undone = Current();
    text_ = undo_->text;
    selStart_ = undo_->selStart;
    selLength_ = undo_->selLength;
    undo_ = undone;
    run_ = Run::None;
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
    // What the widget inserts by itself (a drop, an input method) stops at the limit as typing
    // does; a longer text set by code still shows whole.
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

void TextBox::TakeEditFromWidget()
{
    const State before = Current();
    TakeTextFromWidget();
    DropControlCharacters();
    if (text_ != before.text) {
        undo_ = before;
        run_ = Run::None;
    }
}

// What the widget inserts by itself (a drop, a middle-click paste) may hold line breaks and tabs;
// they leave the box as no key could have typed them, the caret and selection kept on the
// characters they stood by.
void TextBox::DropControlCharacters()
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 32 || c == '\x7f'; };
    if (std::none_of(text_.begin(), text_.end(), isControl))
        return;
    const auto keptBefore = [&](int32_t position) {
        return static_cast<int32_t>(std::count_if(text_.begin(), text_.begin() + position,
                                                  [&](char c) { return !isControl(c); }));
    };
    const int32_t start = keptBefore(selStart_);
    const int32_t end = keptBefore(selStart_ + selLength_);
    text_.erase(std::remove_if(text_.begin(), text_.end(), isControl), text_.end());
    selStart_ = start;
    selLength_ = end - start;
    ShowText();
}
