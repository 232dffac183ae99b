#include "ui/list_box.h"

#include "ui/color.h"
#include "ui/focus_mark.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

// Qt's list shows its focus only as its style pleases (hardly at all, and not when empty): this
// one draws Windows' dotted rectangle on the current entry, or where the first entry stands when
// there is none, while it has the focus.
class FocusShowingList : public QListWidget {
public:
    explicit FocusShowingList(QWidget* parent) : QListWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QListWidget::paintEvent(event);
        if (!hasFocus() && !viewport()->hasFocus())
            return;
        const bool highlighted = currentItem() && currentItem()->isSelected();
        QPainter painter(viewport());
        DrawDottedFocus(painter, FocusEntry(), palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // Qt makes the first entry current when the focus comes by a key or from code, and the
        // list would take that for a choice; a Windows list only shows its focus there. Qt leaves
        // a list reached by the mouse as it is.
        QFocusEvent asByMouse(event->type(), Qt::MouseFocusReason);
        QListWidget::focusInEvent(&asByMouse);
    }
    // Qt repaints the entries that stop and start being current; with none current the rectangle
    // stands on the first entry, which it does not repaint.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QListWidget::currentChanged(current, previous);
        if (!current.isValid() || !previous.isValid())
            viewport()->update(visualRect(model()->index(0, 0)));
    }

private:
    QRect FocusEntry() const
    {
        if (currentIndex().isValid())
            return visualRect(currentIndex());
        if (count() > 0)
            return visualRect(model()->index(0, 0));
        // An empty list: the place of a one-line entry at the top.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.text = QStringLiteral("X");
        option.features |= QStyleOptionViewItem::HasDisplay;
        const QSize entry = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
        const int width = gridSize().isValid() ? gridSize().width() : viewport()->width();
        return QRect(0, 0, width, entry.height());
    }
};

} // namespace

ListBox::ListBox(QWidget* parent, bool checkBoxes)
    : ListControl(new FocusShowingList(parent), vbWindowText, vbWindowBackground, MouseRouting::None), checkBoxes_(checkBoxes)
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
        auto* item = new QListWidgetItem(ShownText(Items()[i]), widget);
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
