/*
 * Shows a ListControl's entries in a non-editable QComboBox. The entries and ListIndex live in
 * ListControl; ShowItems and ShowListIndex copy them into the widget with its signals blocked, so
 * only the activated signal and the wheel lead to UserSelect.
 */
#include "ui/combo_box.h"

#include "ui/color.h"
#include "ui/focus_wheel.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>
#include <cstdlib>

ComboBox::ComboBox(QWidget* parent)
    : ListControl(new QComboBox(parent), vbWindowText, vbWindowBackground, MouseRouting::Events)
{
    auto* combo = static_cast<QComboBox*>(Widget());
    combo->setEditable(false);
    // activated fires for a user's choice only, not for setCurrentIndex.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { UserSelect(index); });
    // Qt's combo moves an entry per wheel event, however small the event.
    TakeWheelOnlyWithFocus(*this, [this](int notches) { Turn(notches); });
}

void ComboBox::Turn(int notches)
{
    // UserSelect runs onClick, which may destroy the combo; the QPointer then ends the loop.
    const QPointer<QWidget> alive = Widget();
    for (int n = 0; n < std::abs(notches) && alive; ++n) {
        // Positive notches move up the list: three from index 5 select 4, 3 and 2 in turn, each
        // running onClick.
        const int32_t index = ListIndex() + (notches > 0 ? -1 : 1);
        // The turn stops at either end instead of wrapping.
        if (index < 0 || index >= ListCount())
            return;
        UserSelect(index);
    }
}

void ComboBox::ShowItems()
{
    if (!Widget())
        return;
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker block(combo);
    // ShownText gives the text each entry shows.
    combo->clear();
    for (const std::string& item : Items())
        combo->addItem(ShownText(item));
    combo->setCurrentIndex(ListIndex());
}

void ComboBox::ShowListIndex()
{
    if (!Widget())
        return;
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(ListIndex());
}
