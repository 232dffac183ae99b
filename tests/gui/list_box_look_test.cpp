// How lists draw: every entry on one line whatever its text holds, and a focused list shows
// Windows' dotted focus rectangle on its current entry, or where the first entry stands, on the
// screen as soon as either changes.
#include "ui/combo_box.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"
#include "support/temp_folder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

QListWidget& ListOf(ListBox& box) { return *static_cast<QListWidget*>(box.Widget()); }

int EntryHeight(const QAbstractItemView& view, int row)
{
    return view.visualRect(view.model()->index(row, 0)).height();
}

// Names from a damaged or foreign file: line breaks, a tab, a lone carriage return.
const std::vector<std::string> BrokenNames = {"Uno\nDos", "Tres\r\nCuatro", "\tCinco", "Seis\rSiete", "Ocho\x7f"};

TEST(ListEntries, AnEntryWithALineBreakStaysOnOneLineAndKeepsItsText)
{
    QWidget window;
    ListBox list(&window);
    ComboBox combo(&window);
    list.Move(0, 0, 3000, 3000);
    for (ListControl* control : std::vector<ListControl*>{&list, &combo}) {
        control->AddItem("Plain");
        for (const std::string& name : BrokenNames)
            control->AddItem(name);
    }
    list.SetListIndex(1);
    EXPECT_EQ(list.Text(), "Uno\nDos");
    EXPECT_EQ(list.List(2), "Tres\r\nCuatro");
    EXPECT_EQ(combo.List(1), "Uno\nDos");

    auto& view = ListOf(list);
    auto* comboWidget = static_cast<QComboBox*>(combo.Widget());
    const int oneLine = EntryHeight(view, 0);
    ASSERT_GT(oneLine, 0);
    for (int row = 1; row <= static_cast<int>(BrokenNames.size()); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(EntryHeight(view, row), oneLine);
        EXPECT_EQ(EntryHeight(*comboWidget->view(), row), EntryHeight(*comboWidget->view(), 0));
        for (const QString& shown : {view.item(row)->text(), comboWidget->itemText(row)})
            for (const QChar c : shown)
                EXPECT_FALSE(c.category() == QChar::Other_Control) << "code " << int(c.unicode());
    }
    EXPECT_EQ(view.item(1)->text(), QStringLiteral("Uno Dos"));
    EXPECT_EQ(comboWidget->itemText(2), QStringLiteral("Tres  Cuatro"));

    // A name changed in place is drawn the same way.
    list.SetList(0, "Nueve\nDiez");
    EXPECT_EQ(EntryHeight(view, 0), oneLine);
    EXPECT_EQ(list.List(0), "Nueve\nDiez");
}

TEST(ListEntries, AFileNameWithALineBreakStaysOnOneLineAndOpensAsNamed)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const char* name : {"a.fsp", "b\nc.fsp"})
        std::ofstream(folder.File(name)) << "x";
    QWidget window;
    FileListBox files(&window);
    files.Move(0, 0, 3000, 3000);
    files.SetPattern("*.fsp");
    files.SetPath(folder.Path());
    ASSERT_EQ(files.ListCount(), 2);
    EXPECT_EQ(EntryHeight(ListOf(files), 1), EntryHeight(ListOf(files), 0));
    ASSERT_TRUE(files.UserSelect(1));
    EXPECT_EQ(files.FileName(), "b\nc.fsp");
}

// A list after a text box that can take the focus from it.
class ListFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 300);
        list.Move(0, 0, 3000, 2000);
        list.SetBackColor(0x808080);  // mid-grey, as the preset windows give their lists
        box.Move(0, 2400, 1500, 315);
        ShowActive(window);
    }

    // The list's entries as drawn, with or without the focus.
    QImage Drawn(bool focused)
    {
        if (focused)
            list.SetFocus();
        else
            box.SetFocus();
        EXPECT_EQ(list.HasFocus(), focused);
        return ListOf(list).viewport()->grab().toImage();
    }

    // Where the two drawings differ so that an eye sees it, in the viewport's own pixels; empty
    // when nowhere.
    static QRect Differences(const QImage& a, const QImage& b)
    {
        EXPECT_EQ(a.size(), b.size());
        QRect found;
        const qreal ratio = a.devicePixelRatio();
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= VisibleStep)
                    found |= QRect(int(x / ratio), int(y / ratio), 1, 1);
        return found;
    }

    // A change of grey that shows: a quarter of the way from black to white.
    static constexpr int VisibleStep = 64;

    // The changes lie on `entry` and reach its four edges, give or take a dot.
    static void ExpectOutlines(const QRect& changed, const QRect& entry)
    {
        ASSERT_FALSE(changed.isEmpty()) << "the focused list looks as an unfocused one";
        EXPECT_TRUE(entry.contains(changed)) << "the focus strays off the entry";
        EXPECT_LE(changed.left() - entry.left(), 1);
        EXPECT_LE(changed.top() - entry.top(), 1);
        EXPECT_LE(entry.right() - changed.right(), 1);
        EXPECT_LE(entry.bottom() - changed.bottom(), 1);
    }

    QRect EntryRect(int row) { return ListOf(list).visualRect(ListOf(list).model()->index(row, 0)); }

    QWidget window;
    TextBox box{&window};  // before the list in the Tab order
    ListBox list{&window};
};

TEST_F(ListFocusTest, TheFocusedListOutlinesItsCurrentEntry)
{
    for (const char* name : {"1 - Uno", "2 - Dos", "3 - Tres", "4 - Cuatro"})
        list.AddItem(name);
    struct Case {
        int32_t current;
        int outlined;  // the entry the rectangle stands on
    };
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.current);
        list.SetListIndex(c.current);
        const QImage unfocused = Drawn(false);
        ExpectOutlines(Differences(Drawn(true), unfocused), EntryRect(c.outlined));
        EXPECT_EQ(Drawn(false), unfocused) << "the rectangle goes with the focus";
        EXPECT_EQ(list.ListIndex(), c.current) << "the focus chose an entry";
    }
}

// Reached with Tab, a list with no entry chosen shows its focus on the first entry and chooses
// nothing, as a Windows list does.
TEST_F(ListFocusTest, TabIntoAListChoosesNoEntry)
{
    for (const char* name : {"a.fsp", "b.fsp"})
        list.AddItem(name);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    box.SetFocus();
    Press(box.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(ListOf(list).hasFocus());
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(ListOf(list).selectedItems().isEmpty());
    EXPECT_EQ(clicks, 0);
}

// What the window last painted of `widget`, as the screen shows it: no fresh drawing.
QImage OnScreen(QWidget& widget)
{
    QApplication::processEvents();
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// On the screen the rectangle comes and goes with the focus, and an entry chosen by code while the
// list has the focus takes it along, to and from the first entry, where it stands while none is
// chosen.
TEST_F(ListFocusTest, TheRectangleOnTheScreenFollowsTheFocusAndTheEntryChosen)
{
    for (const char* name : {"1 - Uno", "2 - Dos", "3 - Tres", "4 - Cuatro"})
        list.AddItem(name);
    QWidget& entries = *ListOf(list).viewport();
    QApplication::processEvents();  // the window on the screen
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"focused", [this] { list.SetFocus(); }},
        {"entry 3 chosen", [this] { list.SetListIndex(2); }},
        {"none chosen", [this] { list.SetListIndex(-1); }},
        {"entry 2 chosen", [this] { list.SetListIndex(1); }},
        {"focus gone", [this] { box.SetFocus(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        entries.repaint();  // the screen right before each change
        change();
        const QImage shown = OnScreen(entries);
        EXPECT_EQ(shown, entries.grab().toImage().convertToFormat(QImage::Format_RGB32)) << "the screen lags behind";
    }
}

TEST_F(ListFocusTest, AnEmptyFocusedListOutlinesWhereItsFirstEntryWouldStand)
{
    const QRect changed = Differences(Drawn(true), Drawn(false));
    list.AddItem("1 - Uno");
    ExpectOutlines(changed, EntryRect(0));
}

}  // namespace
