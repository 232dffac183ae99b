#include "presets/qt/preset_window_style.h"

#include <QPalette>

void StylePresetWindow(QDialog& window, const std::string& title, double width, double height)
{
    window.setWindowTitle(QString::fromStdString(title));
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(PresetWindowColour));
    palette.setColor(QPalette::WindowText, ToQColor(vbWhite));
    window.setPalette(palette);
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
    Label& caption = *owner.emplace_back(std::make_unique<Label>(parent));
    caption.Move(left, top, width, height);
    caption.SetCaption(text);
    caption.SetBackStyle(0);
    caption.SetForeColor(vbWhite);
    return caption;
}
