// The texts of a window that a person cannot read whole where they stand.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <string>
#include <vector>

// Label texts that need more than one line of their label, or more width or height than it has.
inline std::vector<std::string> CutLabels(const QWidget& window)
{
    std::vector<std::string> cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        if (label->text().contains(u'\n') || metrics.horizontalAdvance(label->text()) > area.width()
            || metrics.height() > area.height())
            cut.push_back(label->text().toStdString());
    }
    return cut;
}

// Check box and option texts that do not fit beside their box in the control's width.
inline std::vector<std::string> CutBoxTexts(const QWidget& window)
{
    std::vector<std::string> cut;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if ((qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
            && button->sizeHint().width() > button->width())
            cut.push_back(button->text().toStdString());
    return cut;
}
