// The texts of a window that a person cannot read whole where they stand, or not apart from
// their neighbours.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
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

// Button captions wider than their button, beside the room the style keeps at its edges.
inline std::vector<std::string> CutButtonTexts(const QWidget& window)
{
    std::vector<std::string> cut;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        const QString shown = QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (metrics.horizontalAdvance(shown) + 4 > button->width())
            cut.push_back(button->text().toStdString());
    }
    return cut;
}

// Entry box texts wider than the room inside the box: its width less the frame and the margin a
// line edit keeps on each side of its text (two pixels, fixed inside Qt).
inline std::vector<std::string> CutEntryTexts(const QWidget& window)
{
    constexpr int EditMargin = 2;
    std::vector<std::string> cut;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const QMargins margins = edit->textMargins();
        const int room = edit->width() - 2 * (frame + EditMargin) - margins.left() - margins.right();
        if (QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > room)
            cut.push_back(edit->text().toStdString());
    }
    return cut;
}

// Where the text of a label stands, in the coordinates of `window`: the text laid out in the
// label's contents as the label aligns (and wraps) it; one line is reduced to the rectangle its
// letters cover.
inline QRect TextInk(const QLabel& label, const QWidget& window)
{
    const QFontMetrics metrics(label.font());
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect laid = metrics.boundingRect(label.contentsRect(), flags, label.text());
    const bool oneLine = laid.height() < 2 * metrics.lineSpacing();
    const QRect ink =
        oneLine ? metrics.tightBoundingRect(label.text()).translated(laid.left(), laid.top() + metrics.ascent()) : laid;
    return ink.translated(label.mapTo(&window, QPoint(0, 0)));
}

// Pairs of label texts shown in `window` that a reader cannot tell apart: side by side with no
// more than a blank of the label's font between their letters (as the words of one caption are
// spaced), or one above the other with no row of pixels between them. Each pair as "left | right"
// or "upper | lower".
inline std::vector<std::string> TouchingLabels(const QWidget& window)
{
    std::vector<const QLabel*> shown;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().trimmed().isEmpty() && label->isVisibleTo(&window))
            shown.push_back(label);
    std::vector<std::string> touching;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect a = TextInk(*shown[i], window);
        const int blank = QFontMetrics(shown[i]->font()).horizontalAdvance(u' ');
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QRect b = TextInk(*shown[j], window);
            const bool sideBySide = a.top() <= b.bottom() && b.top() <= a.bottom();
            const QRect reach = sideBySide ? a.adjusted(-blank - 1, 0, blank + 1, 0) : a.adjusted(0, -1, 0, 1);
            if (!reach.intersects(b))
                continue;
            const bool aFirst = sideBySide ? a.left() <= b.left() : a.top() <= b.top();
            const QLabel* first = aFirst ? shown[i] : shown[j];
            const QLabel* second = aFirst ? shown[j] : shown[i];
            touching.push_back(first->text().toStdString() + " | " + second->text().toStdString());
        }
    }
    return touching;
}
