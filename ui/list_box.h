// List box, optionally with a check box on every entry (the "check-box list"), optionally laid
// out in columns that scroll sideways. A column is its share of the box's width, widened where
// an entry would not fit. See ui/list_control.h for the entries and the events.
//
// Selected(i) is entry i's tick in a check-box list (setting it runs nothing); in a plain list
// it is whether i is the highlighted entry. A user's tick (UserTick) toggles the tick, highlights
// the entry and runs onClick; a double-click runs onDblClick on the highlighted entry.
// The list takes the focus when clicked or reached with Tab; the wheel scrolls its entries into
// view and chooses none. A focused list draws a dotted rectangle on its current entry, or where
// the first entry stands when none is current (an empty list too); the focus arriving by Tab or
// from code chooses no entry.
//
//   ListBox& slots = List1.Add(0, dialog, true);   // with check boxes
//   slots.SetColumns(5);  slots.AddItem("1 - empty");  slots.SetSelected(0, true);
#pragma once

#include "ui/list_control.h"

#include <vector>

class QListWidget;

class ListBox : public ListControl {
public:
    explicit ListBox(QWidget* parent, bool checkBoxes = false);

    bool CheckBoxes() const { return checkBoxes_; }
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool selected);
    int32_t Columns() const { return columns_; }
    void SetColumns(int32_t columns);

    bool UserTick(int32_t index);
    bool UserDblClick(int32_t index);

protected:
    void ShowItems() override;
    void ShowListIndex() override;
    void ItemsShifted(int32_t index, int delta) override;
    void Resized() override { ShowColumns(); }
    QListWidget* list() const;

private:
    void ShowTick(int32_t index);
    void ShowColumns();
    int WidestEntry() const;  // pixels

    // Room an entry needs beside its text in a column: the item's margins and a gap.
    static constexpr int ColumnPadding = 14;

    bool checkBoxes_;
    std::vector<bool> ticks_;
    int32_t columns_ = 0;
};
