#include "ui/combo_box.h"

#include "ui/color.h"
#include "ui/focus_wheel.h"

#include <QComboBox>
#include <QSignalBlocker>

ComboBox::ComboBox(QWidget* parent)
    : ListControl(new QComboBox(parent), vbWindowText, vbWindowBackground, MouseRouting::Events)
{
    auto* combo = static_cast<QComboBox*>(Widget());
    combo->setEditable(false);
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { UserSelect(index); });
    TakeWheelOnlyWithFocus(*this);
}

void ComboBox::ShowItems()
{
    if (!Widget())
        return;
    auto* combo = static_cast<QComboBox*>(Widget());
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : Items())
        combo->addItem(DisplayText(item));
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
