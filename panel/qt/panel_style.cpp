/*
 * Builds the control window's palette and fonts and styles, makes and places its controls. Colours
 * come from the Panel colour constants through ToQColor. Control objects take twips through Move,
 * while the plain Qt widgets made here (legends and knob tracks) are sized with TwipsToPixels.
 */
#include "panel/qt/panel_style.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

QColor Colour(uint32_t colour) { return ToQColor(colour); }

} // namespace

QPalette PanelPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Colour(PanelWindowColour));
    palette.setColor(QPalette::WindowText, Colour(PanelTextColour));
    palette.setColor(QPalette::Base, Colour(PanelFieldColour));
    palette.setColor(QPalette::AlternateBase, Colour(PanelGroupColour));
    palette.setColor(QPalette::Text, Colour(PanelTextColour));
    palette.setColor(QPalette::Button, QColor(78, 88, 95));
    palette.setColor(QPalette::ButtonText, Colour(PanelTextColour));
    palette.setColor(QPalette::Light, QColor(110, 122, 130));
    palette.setColor(QPalette::Midlight, QColor(90, 100, 108));
    palette.setColor(QPalette::Mid, QColor(60, 67, 72));
    palette.setColor(QPalette::Dark, QColor(30, 34, 37));
    palette.setColor(QPalette::Shadow, QColor(12, 14, 16));
    palette.setColor(QPalette::Highlight, Colour(PanelAccentColour));
    palette.setColor(QPalette::HighlightedText, QColor(20, 20, 20));
    palette.setColor(QPalette::ToolTipBase, QColor(250, 240, 200));
    palette.setColor(QPalette::ToolTipText, QColor(20, 20, 20));
    // Disabled text roles get a mid grey, so disabled controls read dim against the dark fields.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 128, 134));
    return palette;
}

QFont PanelFont(double points, bool bold)
{
    // A fixed family name; Qt's font matching picks a substitute when it is not installed.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void PlaceControl(Control& control, QWidget* parent, double left, double top, double width,
                  double height)
{
    // In Qt, setParent hides the widget, so its visibility is set again from the control's own
    // Visible flag after the move.
    QWidget* widget = control.Widget();
    widget->setParent(parent);
    control.Move(left, top, width, height);
    widget->setVisible(control.Visible());
}

void StyleCaption(Label& label, bool bold, double points)
{
    label.SetBackStyle(0);
    label.SetForeColor(PanelTextColour);
    label.Widget()->setFont(PanelFont(points, bold));
}

void StyleDimCaption(Label& label, double points)
{
    label.SetBackStyle(0);
    label.SetForeColor(PanelDimTextColour);
    label.Widget()->setFont(PanelFont(points));
}

void StyleEntryBox(TextBox& box)
{
    // Assumes the TextBox's widget is a QLineEdit.
    auto* edit = static_cast<QLineEdit*>(box.Widget());
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    edit->setFont(PanelFont(7.5));
    box.SetBackColor(PanelFieldColour);
    box.SetForeColor(PanelTextColour);
}

void StyleGroup(Frame& frame, const std::string& caption)
{
    frame.SetCaption(caption);
    frame.SetBackColor(PanelGroupColour);
    frame.SetForeColor(PanelTextColour);
    frame.Widget()->setFont(PanelFont(8.0, true));
}

QWidget* AddStyledGroup(std::vector<std::unique_ptr<Frame>>& groups, QWidget* parent,
                        const std::string& caption, double left, double top, double width, double height)
{
    // The vector owns the frame; the widget pointer returned stays valid as the vector grows,
    // because the unique_ptr keeps the frame's address.
    groups.push_back(std::make_unique<Frame>(parent));
    Frame& group = *groups.back();
    StyleGroup(group, caption);
    group.Move(left, top, width, height);
    return group.Widget();
}

void StyleList(ComboBox& list)
{
    list.SetBackColor(PanelFieldColour);
    list.SetForeColor(PanelTextColour);
    list.Widget()->setFont(PanelFont(7.5));
}

QLabel* AddLegend(QWidget* parent, double left, double top, double width, double height,
                   const QString& text, Qt::Alignment alignment, double points)
{
    // The parent owns the label through Qt's parent-child deletion.
    auto* legend = new QLabel(text, parent);
    legend->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    legend->setAlignment(alignment);
    legend->setFont(PanelFont(points));
    QPalette palette = legend->palette();
    palette.setColor(QPalette::WindowText, Colour(PanelDimTextColour));
    legend->setPalette(palette);
    // Clicks pass through the legend to any control under it.
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    legend->show();
    return legend;
}

void AddKnobTrack(QWidget* parent, double centreX, double top, double bottom)
{
    auto* track = new QWidget(parent);
    const int x = TwipsToPixels(centreX);
    // A 4-pixel groove centred on centreX: with x at 100 pixels it covers 98..102, running from
    // top down to bottom.
    track->setGeometry(x - 2, TwipsToPixels(top), 4, TwipsToPixels(bottom - top));
    track->setAutoFillBackground(true);
    QPalette palette = track->palette();
    palette.setColor(QPalette::Window, QColor(14, 16, 18));
    track->setPalette(palette);
    track->setAttribute(Qt::WA_TransparentForMouseEvents);
    // show() is needed because a child added to a parent that is already visible stays hidden
    // otherwise.
    track->show();
}
