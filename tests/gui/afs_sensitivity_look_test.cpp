// What a person sees of the narrow "Sensitivity Type" window: every caption fits on one line
// beside its list, and every control lies inside the window.
#include "setters/qt/FrmEditAfsThr.h"

#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

int TextWidth(const Control& control, const std::string& text)
{
    return QFontMetrics(control.Widget()->font()).horizontalAdvance(QString::fromStdString(text));
}

TEST(AfsSensitivityLook, CaptionsFitAndNothingLeavesTheWindow)
{
    ScriptedServices services;
    SharedStateReset reset;
    FrmEditAfsThr window;
    const QRect inside = window.rect();
    for (int i = 0; i < 4; ++i) {
        const Label& label = window.Label1[i];
        EXPECT_GE(label.Widget()->width(), TextWidth(label, label.Caption())) << label.Caption();
        const QWidget* list = window.Combo1[i].Widget();
        EXPECT_GE(list->width(), list->sizeHint().width()) << i;
        EXPECT_LE(label.Widget()->geometry().right(), list->geometry().left()) << "label and list overlap";
        EXPECT_TRUE(inside.contains(list->geometry())) << i;
        EXPECT_TRUE(inside.contains(label.Widget()->geometry())) << i;
    }
    for (int k = 0; k < 2; ++k) {
        const CommandButton& button = window.Command1[k];
        EXPECT_TRUE(inside.contains(button.Widget()->geometry())) << k;
        EXPECT_GE(button.Widget()->width(), TextWidth(button, button.Caption())) << k;
    }
}

} // namespace
