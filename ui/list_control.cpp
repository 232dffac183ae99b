/*
 * Keeps the entries and the highlighted index that list controls share. Each change updates items_
 * and listIndex_ together, then calls the subclass's ItemsShifted, ShowItems or ShowListIndex so
 * the widget follows. Only SetListIndex and UserSelect fire onClick.
 */
#include "ui/list_control.h"

#include "ui/ansi.h"

void ListControl::CheckIndex(int32_t index) const
{
    if (index < 0 || index >= ListCount())
        throw InvalidPropertyValue("list index " + std::to_string(index));
}

void ListControl::AddItem(const std::string& item, int32_t index)
{
    // -1 appends: with three entries it becomes index 3.
    if (index == -1)
        index = ListCount();
    if (index < 0 || index > ListCount())
        throw InvalidPropertyValue("AddItem index " + std::to_string(index));
    items_.insert(items_.begin() + index, item);
    // An insert at or before the highlighted entry moves the highlight with it, so 2 becomes 3
    // after an insert at 1. An index of -1 stays -1.
    if (listIndex_ >= index)
        ++listIndex_;
    ItemsShifted(index, +1);
    ShowItems();
}

void ListControl::RemoveItem(int32_t index)
{
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    // Removing the highlighted entry leaves none highlighted. Removing one above it pulls the
    // index down by one.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    ItemsShifted(index, -1);
    ShowItems();
}

void ListControl::Clear()
{
    items_.clear();
    listIndex_ = -1;
    ShowItems();
}

void ListControl::ReplaceItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    listIndex_ = -1;
    ShowItems();
}

const std::string& ListControl::List(int32_t index) const
{
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

void ListControl::SetList(int32_t index, const std::string& item)
{
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)] = item;
    ShowItems();
}

void ListControl::SetListIndex(int32_t index)
{
    // -1 (no entry) skips the range check.
    if (index != -1)
        CheckIndex(index);
    // An unchanged index returns here, before onClick could fire.
    if (index == listIndex_)
        return;
    listIndex_ = index;
    ShowListIndex();
    Fire(onClick);
}

std::string ListControl::Text() const
{
    return listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)];
}

bool ListControl::UserSelect(int32_t index)
{
    CheckIndex(index);
    // If the control is not reachable, the widget is shown the stored index again, which undoes
    // the user's choice.
    if (!Reachable()) {
        ShowListIndex();
        return false;
    }
    listIndex_ = index;
    ShowListIndex();
    Fire(onClick);
    return true;
}

QString ListControl::DecodedText(const std::string& item) const { return FromAnsi(item); }

QString ListControl::ShownText(const std::string& item) const
{
    QString shown = DecodedText(item);
    // Control characters and line or paragraph separators become blanks, so each entry shows on
    // one line.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return shown;
}
