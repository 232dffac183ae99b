// What combo boxes, list boxes and file lists share: the entries and the highlighted index.
//
// ListIndex -1 means no entry. Setting ListIndex by code runs onClick at once, inside the
// assignment, when the index changes; AddItem, RemoveItem and Clear run nothing (Clear leaves
// ListIndex -1). A user's choice of an entry (UserSelect) always runs onClick.
// Enter in a list or combo clicks nothing (no window has a default button).
// An entry shows on one line, as Windows draws it: a line break or other control character in it
// (a name from a damaged or foreign file) shows as a blank; List(i) keeps the text as given.
#pragma once

#include "ui/control.h"

#include <string>
#include <vector>

class ListControl : public Control {
public:
    // Inserts at `index`, or appends when index is -1.
    void AddItem(const std::string& item, int32_t index = -1);
    void RemoveItem(int32_t index);
    void Clear();

    int32_t ListCount() const { return static_cast<int32_t>(items_.size()); }
    const std::string& List(int32_t index) const;
    void SetList(int32_t index, const std::string& item);

    int32_t ListIndex() const { return listIndex_; }
    void SetListIndex(int32_t index);
    // The highlighted entry's text, "" when none.
    std::string Text() const;

    bool UserSelect(int32_t index);

protected:
    using Control::Control;

    // The widget shows the entries and the index again.
    virtual void ShowItems() = 0;
    virtual void ShowListIndex() = 0;
    // The entry's bytes decoded into the text a person reads (Windows-1252 here; a file list
    // decodes file-system names).
    virtual QString DecodedText(const std::string& item) const;
    // DecodedText on one line, as the widget shows it: control characters become blanks.
    QString ShownText(const std::string& item) const;
    // Called after an entry is inserted (+1) or removed (-1) at `index`.
    virtual void ItemsShifted(int32_t /*index*/, int /*delta*/) {}
    void ReplaceItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const { return items_; }

private:
    void CheckIndex(int32_t index) const;

    std::vector<std::string> items_;
    int32_t listIndex_ = -1;
};
