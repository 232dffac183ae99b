// What a person sees of the notch view: every row title, heading and box text fits where it
// stands, the rows do not overlap, and every frame lies inside the window.
#include "setters/qt/FrmFbkView.h"

#include "app/state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

int TextWidth(const Control& control, const std::string& text)
{
    // Width in pixels of `text` in the control's own font, to compare against the widget's width.
    return QFontMetrics(control.Widget()->font()).horizontalAdvance(QString::fromStdString(text));
}

// Both frames and Command1 must lie inside the window. Then, for each of the two inputs, the
// heading and the twelve rows must fit, read left to right, and stay inside their frame.
TEST(NotchViewLook, TextsFitAndNothingLeavesTheWindow)
{
    ScriptedServices services;
    SharedStateReset reset;
    Offline = True;
    FrmFbkView window;
    const QRect inside = window.rect();
    for (const Frame* frame : {&window.Frame1, &window.Frame2})
        EXPECT_TRUE(inside.contains(frame->Widget()->geometry()));
    EXPECT_TRUE(inside.contains(window.Command1.Widget()->geometry()));
    for (int input = 0; input < 2; ++input) {
        const Label& heading = window.Label5[input];
        EXPECT_GE(heading.Widget()->width(), TextWidth(heading, heading.Caption()));
        // The heading's parent widget is taken as the frame that holds that input's rows.
        const QRect frame = window.Label5[input].Widget()->parentWidget()->rect();
        // Input 0 owns rows 0 to 11 and input 1 owns rows 12 to 23.
        for (int i = 12 * input; i < 12 * input + 12; ++i) {
            const Label& title = window.Label2[i];
            const Label& hz = window.Label1[i];
            const Label& insert = window.Label3[i];
            EXPECT_GE(title.Widget()->width(), TextWidth(title, title.Caption())) << title.Caption();
            // A five-digit frequency with its unit must fit with 4 pixels to spare, and so must
            // "OFF" below.
            EXPECT_GE(hz.Widget()->width(), TextWidth(hz, "65535 Hz") + 4) << i;
            EXPECT_GE(insert.Widget()->width(), TextWidth(insert, "OFF") + 4) << i;
            // QRect::right() is left() + width() - 1, so these checks let adjacent boxes share at
            // most one pixel column.
            EXPECT_LE(title.Widget()->geometry().right(), hz.Widget()->geometry().left()) << i;
            EXPECT_LE(hz.Widget()->geometry().right(), insert.Widget()->geometry().left()) << i;
            EXPECT_TRUE(frame.contains(insert.Widget()->geometry())) << i;
        }
    }
}

// "Reading", shown while its input is read, stands clear of every other text of its frame and
// shows whole inside the frame.
TEST(NotchViewLook, ReadingOverlapsNothingOfItsFrame)
{
    ScriptedServices services;
    SharedStateReset reset;
    Offline = True;
    FrmFbkView window;
    for (int input = 0; input < 2; ++input) {
        SCOPED_TRACE(input);
        const Label& reading = window.Label4[input];
        const QRect at = reading.Widget()->geometry();
        QWidget* frame = reading.Widget()->parentWidget();
        EXPECT_GE(at.width(), TextWidth(reading, reading.Caption()));
        EXPECT_GE(at.height(), QFontMetrics(reading.Widget()->font()).height());
        EXPECT_TRUE(frame->rect().contains(at));
        // The label must start at least one line of the frame's font down, so it clears the title
        // drawn on the frame's top edge.
        EXPECT_GE(at.top(), QFontMetrics(frame->font()).height()) << "under the frame's title";
        // Only direct children of the frame are compared; widgets nested deeper are not.
        for (QWidget* other : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == reading.Widget()) continue;
            const auto* label = qobject_cast<QLabel*>(other);
            EXPECT_FALSE(at.intersects(other->geometry())) << "overlaps " << (label ? label->text().toStdString() : "");
        }
    }
}

// The column heading is one line as written, with "Fc (Hz)" over the column of frequency boxes
// and "Insert" over the column of ON/OFF boxes.
TEST(NotchViewLook, TheHeadingStandsOnOneLineOverItsColumns)
{
    ScriptedServices services;
    SharedStateReset reset;
    Offline = True;
    FrmFbkView window;
    for (int input = 0; input < 2; ++input) {
        SCOPED_TRACE(input);
        const Label& heading = window.Label5[input];
        const QString shown = heading.ShownText();
        // The shown text must equal the caption, so nothing was wrapped or cut.
        EXPECT_EQ(shown, QString::fromStdString(heading.Caption()));
        const QFontMetrics metrics(heading.Widget()->font());
        const QRect area = static_cast<QLabel*>(heading.Widget())->contentsRect();
        EXPECT_LE(metrics.horizontalAdvance(shown), area.width());
        EXPECT_LE(metrics.height(), area.height());
        struct Column {
            QString word;
            const Label& box;
        };
        // The boxes of the input's first row stand for their columns; the first test keeps the
        // other rows in line with them.
        const Column columns[] = {{QStringLiteral("Fc (Hz)"), window.Label1[12 * input]},
                                  {QStringLiteral("Insert"), window.Label3[12 * input]}};
        for (const Column& column : columns) {
            // indexOf gives -1 when the word is missing, and the ASSERT below then ends the whole
            // test.
            const qsizetype at = shown.indexOf(column.word);
            ASSERT_GE(at, 0) << column.word.toStdString();
            // The word's left edge in frame pixels is the heading's x, plus its contents offset,
            // plus the width of the text before the word. Adding half the word's width gives its
            // centre, which must fall within the box.
            const int left = heading.Widget()->x() + area.left() + metrics.horizontalAdvance(shown.left(at));
            const int centre = left + metrics.horizontalAdvance(column.word) / 2;
            const QRect box = column.box.Widget()->geometry();
            EXPECT_GE(centre, box.left()) << column.word.toStdString();
            EXPECT_LE(centre, box.right()) << column.word.toStdString();
        }
    }
}

} // namespace
