#include "ui/list_box.h"

#include "ui/color.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

ListBox::ListBox(QWidget* parent, bool checkBoxes)
    : ListControl(new QListWidget(parent), vbWindowText, vbWindowBackground, MouseRouting::None), checkBoxes_(checkBoxes)
{
    auto* widget = list();
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [this](int row) {
        if (row >= 0 && row != ListIndex())
            UserSelect(row);
    });
    QObject::connect(widget, &QListWidget::itemChanged, widget, [this](QListWidgetItem* item) {
        const int row = list()->row(item);
        if (checkBoxes_ && row >= 0 && (item->checkState() == Qt::Checked) != Selected(row))
            UserTick(row);
    });
    QObject::connect(widget, &QListWidget::itemDoubleClicked, widget,
                     [this](QListWidgetItem* item) { UserDblClick(list()->row(item)); });
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(Widget()); }

bool ListBox::Selected(int32_t index) const
{
    List(index); // range check
    return checkBoxes_ ? ticks_[static_cast<std::size_t>(index)] : ListIndex() == index;
}

void ListBox::SetSelected(int32_t index, bool selected)
{
    List(index);
    if (!checkBoxes_) {
        if (selected)
            SetListIndex(index);
        else if (ListIndex() == index)
            SetListIndex(-1);
        return;
    }
    ticks_[static_cast<std::size_t>(index)] = selected;
    ShowTick(index);
}

void ListBox::SetColumns(int32_t columns)
{
    if (columns < 0)
        throw InvalidPropertyValue("Columns");
    columns_ = columns;
    ShowColumns();
}

bool ListBox::UserTick(int32_t index)
{
    List(index);
    if (!checkBoxes_ || !Reachable()) {
        ShowTick(index);
        return false;
    }
    ticks_[static_cast<std::size_t>(index)] = !ticks_[static_cast<std::size_t>(index)];
    ShowTick(index);
    UserSelect(index);
    return true;
}

bool ListBox::UserDblClick(int32_t index)
{
    if (index >= 0 && index != ListIndex() && !UserSelect(index))
        return false;
    return Control::UserDblClick();
}

void ListBox::ItemsShifted(int32_t index, int delta)
{
    if (delta > 0)
        ticks_.insert(ticks_.begin() + index, false);
    else
        ticks_.erase(ticks_.begin() + index);
}

void ListBox::ShowItems()
{
    ticks_.resize(Items().size(), false);
    if (!Widget())
        return;
    auto* widget = list();
    const QSignalBlocker block(widget);
    widget->clear();
    for (std::size_t i = 0; i < Items().size(); ++i) {
        auto* item = new QListWidgetItem(DisplayText(Items()[i]), widget);
        if (checkBoxes_) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(ticks_[i] ? Qt::Checked : Qt::Unchecked);
        }
    }
    widget->setCurrentRow(ListIndex());
    if (columns_ > 0)
        ShowColumns();
}

void ListBox::ShowListIndex()
{
    if (!Widget())
        return;
    const QSignalBlocker block(list());
    list()->setCurrentRow(ListIndex());
}

void ListBox::ShowTick(int32_t index)
{
    if (!Widget() || !checkBoxes_)
        return;
    const QSignalBlocker block(list());
    if (QListWidgetItem* item = list()->item(index))
        item->setCheckState(ticks_[static_cast<std::size_t>(index)] ? Qt::Checked : Qt::Unchecked);
}

int ListBox::WidestEntry() const
{
    int widest = 0;
    const QFontMetrics metrics = list()->fontMetrics();
    for (int row = 0; row < list()->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list()->item(row)->text()));
    return widest;
}

void ListBox::ShowColumns()
{
    if (!Widget())
        return;
    auto* widget = list();
    if (columns_ == 0) {
        widget->setFlow(QListView::TopToBottom);
        widget->setWrapping(false);
        widget->setGridSize(QSize());
        return;
    }
    // Entries run down each column and the columns scroll sideways.
    widget->setFlow(QListView::TopToBottom);
    widget->setWrapping(true);
    widget->setResizeMode(QListView::Adjust);
    // A column takes its share of the box, or more where an entry would not fit: no entry is cut.
    const int share = (widget->width() - 2 * widget->frameWidth()) / columns_;
    const int columnWidth = std::max({1, share, WidestEntry() + ColumnPadding});
    widget->setGridSize(QSize(columnWidth, widget->fontMetrics().height() + 4));
}
