// Texts a person must be able to read in full: the memory lists of "Guardar" and "Leer", the
// frequency axis beside the options column, and the captions of the preset and service labels.
#include "link/qt/FrmRead.h"
#include "link/qt/FrmStore.h"
#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string EmptyName = "Memoria Vacia   ";

// Entries whose text does not fit the cell they are drawn in, and how many columns show whole.
struct ListLook {
    std::vector<std::string> cut;
    int wholeColumns = 0;
};

ListLook LookOf(QListWidget& list)
{
    ListLook look;
    const QFontMetrics metrics = list.fontMetrics();
    std::set<int> columns;
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        const QRect cell = list.visualItemRect(item);
        if (metrics.horizontalAdvance(item->text().trimmed()) + 6 > cell.width())
            look.cut.push_back(item->text().toStdString());
        if (cell.left() >= 0 && cell.right() <= list.viewport()->width())
            columns.insert(cell.left());
    }
    look.wholeColumns = static_cast<int>(columns.size());
    return look;
}

class WindowTextsTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"window-texts"};
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(folder.Path());

    // Every widget of the window that shows `text`, and the options column's controls.
    std::vector<QLabel*> LabelsShowing(const QString& text) const
    {
        std::vector<QLabel*> found;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->text() == text)
                found.push_back(label);
        return found;
    }

    QRect InWindow(const QWidget* widget) const
    {
        return QRect(widget->mapTo(panel.get(), QPoint(0, 0)), widget->size());
    }
};

// Every entry shows its "09: " and the whole 16-character name, three columns side by side.
TEST_F(WindowTextsTest, TheMemoryListsShowEveryNameWhole)
{
    for (int k = 0; k < 30; ++k)
        DeviceRecords[0].MemoryNames[k] = EmptyName;
    DeviceRecords[0].MemoryNames[2] = "Concierto Madrid";
    DeviceRecords[0].MemoryNames[8] = "Sala principal 2";
    FrmStore store(panel.get());
    FrmRead read(panel.get());
    for (QDialog* window : {static_cast<QDialog*>(&store), static_cast<QDialog*>(&read)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QApplication::processEvents();
        auto* list = window->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 30);
        const ListLook look = LookOf(*list);
        EXPECT_TRUE(look.cut.empty()) << look.cut.size() << " cut, first: " << look.cut.front();
        EXPECT_GE(look.wholeColumns, 3);
        EXPECT_LT(list->geometry().right(), window->width()) << "the list lies inside its window";
        window->hide();
    }
}

// The "20k" under each graph's right end stays clear of the options column beside the graph.
TEST_F(WindowTextsTest, TheLastFrequencyLegendIsNotCoveredByTheOptions)
{
    panel->show();
    QApplication::processEvents();
    const std::vector<QLabel*> legends = LabelsShowing(QStringLiteral("20k"));
    ASSERT_EQ(legends.size(), 8u) << "one per channel graph";
    std::vector<QRect> options;
    for (int ch = 0; ch < 8; ++ch) {
        options.push_back(InWindow(panel->Option3[ch].Widget()->parentWidget()));
        options.push_back(InWindow(panel->Check3[ch].Widget()));
    }
    for (int p = 0; p < 6; ++p) {
        options.push_back(InWindow(panel->Option2[3 * p].Widget()->parentWidget()));
        for (auto* boxes : {&panel->Check4, &panel->Check5, &panel->Check6, &panel->Check7, &panel->Check8})
            options.push_back(InWindow((*boxes)[p].Widget()));
    }
    for (const QLabel* legend : legends) {
        const QRect shown = InWindow(legend);
        const int textWidth = legend->fontMetrics().horizontalAdvance(legend->text());
        EXPECT_LE(textWidth, shown.width());
        // Every page lays its graph out alike, so each legend is held against every page's options.
        for (const QRect& option : options)
            EXPECT_FALSE(shown.intersects(option))
                << "legend at x " << shown.left() << ".." << shown.right() << " meets " << option.left();
    }
}

// Captions padded with blanks to break between words show as centred lines that fit the label.
TEST_F(WindowTextsTest, PaddedCaptionsAreCentredLinesThatFit)
{
    struct Case {
        Label* label;
        QString shown;
    };
    std::vector<Case> cases = {{&panel->Label22[0], QStringLiteral("Create\ndatabase\npreset Bafle")},
                               {&panel->Label22[1], QStringLiteral("Create\ndatabase\npreset Amp")}};
    for (int p = 0; p < 6; ++p) {
        cases.push_back({&panel->Label24[p], QStringLiteral("Guardar\nPreset Bafle")});
        cases.push_back({&panel->Label23[p], QStringLiteral("Guardar\nPreset Amp")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(c.label->ShownText(), c.shown);
        auto* widget = static_cast<QLabel*>(c.label->Widget());
        EXPECT_TRUE(widget->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(widget->alignment() & Qt::AlignVCenter);
        const QRect area = widget->contentsRect();
        const QRect needed = widget->fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, c.shown);
        EXPECT_TRUE(area.contains(needed)) << needed.width() << "x" << needed.height() << " in "
                                           << area.width() << "x" << area.height();
        EXPECT_EQ(c.shown.count(u'\n') + 1, needed.height() / widget->fontMetrics().lineSpacing())
            << "no line wraps again";
    }
}

// Each parametric section's type list has its "Type" label on its left, on the list's row, clear
// of the section number; the label and every type name fit where they stand.
TEST_F(WindowTextsTest, EverySectionTypeListHasItsTypeLabel)
{
    for (int s = 0; s < 18; ++s) {
        SCOPED_TRACE(s);
        QComboBox* list = static_cast<QComboBox*>(panel->Combo4[s].Widget());
        QWidget* section = list->parentWidget();
        std::vector<QLabel*> type, number;
        for (QLabel* label : section->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == QStringLiteral("Type"))
                type.push_back(label);
            if (label->text() == QString::number(s % 3 + 1))
                number.push_back(label);
        }
        ASSERT_EQ(type.size(), 1u);
        ASSERT_EQ(number.size(), 1u);
        const QRect label = type[0]->geometry();
        EXPECT_LE(label.right(), list->geometry().left());
        EXPECT_LE(number[0]->geometry().right(), label.left());
        const int row = list->geometry().center().y();
        EXPECT_TRUE(label.top() <= row && row <= label.bottom());
        EXPECT_LE(type[0]->fontMetrics().horizontalAdvance(type[0]->text()), type[0]->contentsRect().width());

        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width())
                << list->itemText(i).toStdString();
    }
}

}  // namespace
