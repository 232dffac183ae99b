/*
 * Helpers that give the preset capture and list windows their shared look: a fixed-size titled
 * dialog, a small condensed font, a grey background with white text, and framed groups, dark value
 * fields and white captions. StylePresetWindow applies FixPresetDialog and UseCompactFont and then
 * the palette. Sizes and positions are in twips, and only the fixed window size is converted to
 * pixels here. FitButtonCaption shrinks a button's font to fit its caption.
 */
#include "presets/qt/preset_window_style.h"

#include <QFont>
#include <QFontMetrics>
#include <QPalette>

void FixPresetDialog(QDialog& window, const std::string& title, double width, double height)
{
    window.setWindowTitle(QString::fromStdString(title));
    // Only the title and close hints are given, so the frame shows no minimise or maximise button.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    // Fixed size: the user cannot resize the window.
    window.setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void UseCompactFont(QDialog& window)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8);
    window.setFont(font);
}

void FitButtonCaption(CommandButton& button)
{
    constexpr int Margin = 8;  // pixels the button's frame and padding take
    constexpr double SmallestPoints = 6;
    QWidget* widget = button.Widget();
    const QString caption = QString::fromStdString(button.Caption());
    QFont font = widget->font();
    // Room in pixels for the caption: the button's width in twips, converted, less an 8-pixel
    // margin.
    const int room = TwipsToPixels(button.Width()) - Margin;
    // Shrinks in half-point steps and stops at 6 points even if the caption still overflows; a
    // font that already fits is never enlarged.
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    widget->setFont(font);
}

void StylePresetWindow(QDialog& window, const std::string& title, double width, double height)
{
    FixPresetDialog(window, title, width, height);
    UseCompactFont(window);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(PresetWindowColour));
    palette.setColor(QPalette::WindowText, ToQColor(vbWhite));
    window.setPalette(palette);
    // Without auto-fill the palette's grey would not paint the window's background.
    window.setAutoFillBackground(true);
}

void StylePresetGroup(Frame& group, const std::string& caption, double left, double top, double width,
                      double height)
{
    group.Move(left, top, width, height);
    group.SetCaption(caption);
    group.SetBackColor(PresetWindowColour);
    group.SetForeColor(vbWhite);
}

void StylePresetField(Label& field, double left, double top, double width, double height)
{
    field.Move(left, top, width, height);
    field.SetAlignment(2);
    field.SetBackColor(PresetFieldColour);
    field.SetForeColor(vbWhite);
}

Label& AddPresetCaption(std::vector<std::unique_ptr<Label>>& owner, QWidget* parent, const std::string& text,
                        double left, double top, double width, double height)
{
    // The vector owns each caption, and a unique_ptr's Label does not move when the vector grows,
    // so the returned reference stays valid.
    Label& caption = *owner.emplace_back(std::make_unique<Label>(parent));
    caption.Move(left, top, width, height);
    caption.SetCaption(text);
    caption.SetBackStyle(0);
    caption.SetForeColor(vbWhite);
    return caption;
}
