// What a person sees of the analyser window: the tone page's captions whole, each over its control
// and clear of every other control; the band names under both bar graphs; the strips' band
// legends below the frame line of their group.
#include "analyser/qt/FrmRTAWizard.h"

#include "support/qt/cut_texts.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The row of the frame line in column x of a group, found in the group's own painting (its
// children left out): the first row whose colour differs from the top row's. A column clear of
// the title finds the line itself.
int FrameLineAt(QWidget& group, int x)
{
    QImage image(group.size(), QImage::Format_RGB32);
    group.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QColor above = image.pixelColor(x, 0);
    for (int y = 1; y < image.height(); ++y)
        if (image.pixelColor(x, y) != above)
            return y;
    return -1;
}

class AnalyserWindowLookTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"analyser-window-look"};
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(folder.Path());
    std::unique_ptr<FrmRTAWizard> wizard = std::make_unique<FrmRTAWizard>(panel.get());

    AnalyserWindowLookTest() { wizard->show(); }
    ~AnalyserWindowLookTest() override { wizard.reset(); }

    QRect InWindow(const QWidget* widget) const
    {
        return QRect(widget->mapTo(wizard.get(), QPoint(0, 0)), widget->size());
    }
    // The labels under `page` that show `text`.
    static std::vector<QLabel*> LabelsShowing(QWidget* page, const char* text)
    {
        std::vector<QLabel*> found;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text))
                found.push_back(label);
        return found;
    }
};

// The five captions of the tone page, each just above the control it names, whole on one line,
// and no control of the page (at rest) overlapping another or leaving the window.
TEST_F(AnalyserWindowLookTest, TheTonePageShowsEveryCaptionWholeAboveItsControl)
{
    FrmRTAWizard& w = *wizard;
    w.Label5[1].onClick();  // the tone page, as its opener beyond the window's edge does
    QApplication::processEvents();
    QWidget* page = w.Frame3[3].Widget();
    ASSERT_TRUE(page->isVisible());

    struct Case {
        const char* caption;
        Control* control;
    } const cases[] = {
        {"Measure: Select Time", &w.Combo1},
        {"Select the left and right frequency of the center band", &w.Combo2},
        {"Automatically repeat measurement", &w.Combo3},
        {"Equalizer Tone Level", &w.Check4},
        {"When the single measured band is wrong the system must:", &w.Frame8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::vector<QLabel*> labels = LabelsShowing(page, c.caption);
        ASSERT_EQ(labels.size(), 1u);
        const QLabel& label = *labels[0];
        const QFontMetrics metrics = label.fontMetrics();
        EXPECT_GE(label.width(), metrics.horizontalAdvance(label.text())) << "cut at the right";
        EXPECT_GE(label.height(), metrics.height()) << "cut at the bottom";
        const QRect caption = InWindow(&label);
        const QRect control = InWindow(c.control->Widget());
        EXPECT_LE(caption.bottom(), control.top());
        EXPECT_LE(control.top() - caption.bottom(), metrics.height() / 2) << "right above its control";
        EXPECT_EQ(caption.left(), control.left());
    }

    // Every caption, list, box and button shown on the page: whole, inside the window, apart.
    std::vector<const QWidget*> shown;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget);
        if (control && widget->isVisible() && !InWindow(widget).isEmpty())
            shown.push_back(widget);
    }
    ASSERT_GE(shown.size(), 17u);
    const QRect window = wizard->rect();
    for (const QWidget* widget : shown) {
        const QRect at = InWindow(widget);
        EXPECT_TRUE(window.contains(at)) << widget->metaObject()->className();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_GE(at.width(), button->sizeHint().width()) << button->text().toStdString();
        }
        for (const QWidget* other : shown) {
            if (other != widget && !widget->isAncestorOf(other) && !other->isAncestorOf(widget)) {
                EXPECT_FALSE(at.intersects(InWindow(other)))
                    << widget->metaObject()->className() << " meets " << other->metaObject()->className();
            }
        }
    }
}

// The fixed band names under the live graph (0..27) and the target graph (28..55), each further
// from its neighbours than a blank (the space between the words of one caption).
TEST_F(AnalyserWindowLookTest, BandNamesUnderBothGraphs)
{
    FrmRTAWizard& w = *wizard;
    struct Case {
        int band;
        const char* name;
    } const cases[] = {{0, "31.5"}, {1, "40"}, {9, "250"}, {15, "1K"}, {23, "6.3K"},
                       {25, "10K"}, {26, "12K"}, {27, "16K"}};
    for (const Case& c : cases)
        for (int first : {0, 28}) EXPECT_EQ(w.Label27[first + c.band].Caption(), c.name) << first + c.band;

    for (int first : {0, 28}) {
        for (int b = 0; b + 1 < 28; ++b) {
            const QLabel* left = static_cast<QLabel*>(w.Label27[first + b].Widget());
            const QLabel* right = static_cast<QLabel*>(w.Label27[first + b + 1].Widget());
            const int blank = left->fontMetrics().horizontalAdvance(u' ');
            const int gap = TextInk(*right, w).left() - TextInk(*left, w).right() - 1;
            EXPECT_GT(gap, blank) << left->text().toStdString() << " meets " << right->text().toStdString();
        }
    }
}

// The band legends over the knobs of the "Graphic EQ" and "Target" strips stand below the line
// their group's frame draws under its title.
TEST_F(AnalyserWindowLookTest, StripLegendsStandBelowTheFrameLine)
{
    FrmRTAWizard& w = *wizard;
    for (Frame* strip : {&w.Frame15, &w.Frame16}) {
        QWidget* group = strip->Widget();
        SCOPED_TRACE(strip->Caption());
        const std::vector<QLabel*> first = LabelsShowing(group, "31.5");
        ASSERT_EQ(first.size(), 1u);
        std::vector<QLabel*> legends;
        for (QLabel* legend : group->findChildren<QLabel*>())
            if (legend->parentWidget() == group && legend->y() == first[0]->y())
                legends.push_back(legend);
        ASSERT_EQ(legends.size(), 28u);
        const int line = FrameLineAt(*group, group->width() / 2);  // clear of the title
        ASSERT_GT(line, 0);
        for (const QLabel* legend : legends) {
            const int textTop = legend->y() + (legend->height() - legend->fontMetrics().height()) / 2;
            EXPECT_GT(textTop, line) << legend->text().toStdString();
        }
    }
}

} // namespace
