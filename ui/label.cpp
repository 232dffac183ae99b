#include "ui/label.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpression>

#include <functional>

namespace {

// Tells the facade when the font changes, set on the label itself or taken over from a parent.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onFontChange;

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange && onFontChange)
            onFontChange();
    }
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

void Label::SetBackStyle(int16_t backStyle)
{
    if (backStyle != 0 && backStyle != 1)
        throw InvalidPropertyValue("BackStyle");
    backStyle_ = backStyle;
    ApplyColors();
}
