#include "ui/label.h"

#include "ui/ansi.h"
#include "ui/color.h"
#include "ui/device_pixels.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>

#include <functional>

namespace {

// Tells the facade when the font changes, set on the label itself or taken over from a parent,
// and draws the border.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onFontChange;

    // The text keeps the place a one-pixel frame gives it: inside the border, and as far from a
    // side it is aligned to as half an "x".
    void SetBordered(bool bordered)
    {
        if (bordered == bordered_)
            return;
        bordered_ = bordered;
        setContentsMargins(QMargins() + (bordered ? 1 : 0));
        setIndent(bordered ? HalfAnX() : -1);
        update();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            if (bordered_)
                setIndent(HalfAnX());
            if (onFontChange)
                onFontChange();
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (bordered_)
            DrawBorder();
    }

private:
    int HalfAnX() const { return fontMetrics().horizontalAdvance(u'x') / 2; }

    // Drawn on whole device pixels: a frame's own lines, at a ratio such as 1.25, fall between
    // them and lose its right and bottom sides.
    void DrawBorder()
    {
        QPainter painter(this);
        const auto [size, ratio] = DrawInDevicePixels(painter, this->size());
        const int line = BorderLineWidth(1, ratio);
        QStyleOption option;
        option.initFrom(this);
        const QColor colour = option.palette.color(foregroundRole());
        painter.fillRect(0, 0, size.width(), line, colour);
        painter.fillRect(0, size.height() - line, size.width(), line, colour);
        painter.fillRect(0, 0, line, size.height(), colour);
        painter.fillRect(size.width() - line, 0, line, size.height(), colour);
    }

    bool bordered_ = false;
};

// A label takes "&&" for one ampersand and a single "&" as the mark of an access key.
QString LabelText(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                shown.append(u'&');
                ++i;
            }
            continue;
        }
        shown.append(caption[i]);
    }
    return shown;
}

// Runs of several blanks between words are padding that pushes the next word onto a new line of
// a narrow label; wrapped as they stand they scatter the words. Such a caption is shown as those
// words on lines of their own, so a centred label centres them as one block.
QString PaddedLinesText(const QString& caption)
{
    static const QRegularExpression padding(QStringLiteral(" {3,}"));
    const QString trimmed = caption.trimmed();
    if (!trimmed.contains(padding))
        return caption;
    return trimmed.split(padding).join(u'\n');
}

// The caption as it is when it fits on one line of the label, else its padded runs line by line.
QString ShownCaption(const QString& text, const QLabel& label)
{
    const QString lines = PaddedLinesText(text);
    if (lines == text || label.fontMetrics().horizontalAdvance(text) <= label.contentsRect().width())
        return text;
    return lines;
}

} // namespace

Label::Label(QWidget* parent)
    : Control(new CaptionLabel(parent), vbButtonText, vbButtonFace, MouseRouting::EventsAndClicks)
{
    label()->setWordWrap(true);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static_cast<CaptionLabel*>(label())->onFontChange = [this] { ShowCaption(); };
}

Label::~Label()
{
    if (Widget())
        static_cast<CaptionLabel*>(label())->onFontChange = nullptr;
}

QLabel* Label::label() const { return static_cast<QLabel*>(Widget()); }

void Label::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption();
}

void Label::ShowCaption()
{
    if (Widget())
        label()->setText(ShownCaption(LabelText(FromAnsi(caption_)), *label()));
}

QString Label::ShownText() const { return Widget() ? label()->text() : QString(); }

void Label::SetAlignment(int16_t alignment)
{
    if (alignment < 0 || alignment > 2)
        throw InvalidPropertyValue("Alignment");
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (Widget())
        label()->setAlignment(horizontal | Qt::AlignTop);
}

void Label::SetBorderStyle(int16_t borderStyle)
{
    if (borderStyle != 0 && borderStyle != 1)
        throw InvalidPropertyValue("BorderStyle");
    borderStyle_ = borderStyle;
    if (Widget())
        static_cast<CaptionLabel*>(label())->SetBordered(borderStyle == 1);
}

void Label::SetBackStyle(int16_t backStyle)
{
    if (backStyle != 0 && backStyle != 1)
        throw InvalidPropertyValue("BackStyle");
    backStyle_ = backStyle;
    ApplyColors();
}
