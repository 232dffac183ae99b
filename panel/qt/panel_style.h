// The look of the control window: its colours, fonts and the helpers that make and place its
// controls. The window is designed at 15 twips a pixel; Px() turns design pixels into twips, so
// the layout scales with the screen like every other twips measure.
#pragma once

#include "ui/controls.h"

#include <QFont>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

class QWidget;

constexpr double Px(double pixels) { return pixels * 15.0; }

// The window's own colours (colour integers, ui/color.h).
constexpr uint32_t PanelWindowColour = RGB(40, 45, 49);    // behind everything
constexpr uint32_t PanelPageColour = RGB(63, 72, 77);      // the pages (Shape3(27) on "Global")
constexpr uint32_t PanelGroupColour = RGB(52, 59, 64);     // frames inside a page
constexpr uint32_t PanelFieldColour = RGB(24, 27, 30);     // entry boxes and lists
constexpr uint32_t PanelMenuColour = RGB(30, 34, 37);      // side-menu items
constexpr uint32_t PanelTextColour = RGB(232, 235, 238);
constexpr uint32_t PanelDimTextColour = RGB(168, 178, 186);
constexpr uint32_t PanelAccentColour = RGB(240, 150, 40);  // focus, selection
constexpr uint32_t PanelGreyText = RGB(192, 192, 192);     // &HC0C0C0, an unselected tab

QPalette PanelPalette();
QFont PanelFont(double points = 8.0, bool bold = false);

// Makes element `index` of `array` inside `parent` at (left, top, width, height) twips.
template <class T>
T& AddControl(ControlArray<T>& array, int index, QWidget* parent, double left, double top,
              double width, double height)
{
    T& control = array.Add(index, parent);
    control.Move(left, top, width, height);
    return control;
}

// Moves a control made with the window as parent into `parent` at the given twips.
void PlaceControl(Control& control, QWidget* parent, double left, double top, double width,
                  double height);

// Looks that the program never reads back.
void StyleCaption(Label& label, bool bold = false, double points = 8.0);  // transparent, light text
void StyleDimCaption(Label& label, double points = 7.0);                  // small grey legend
void StyleEntryBox(TextBox& box);                                         // dark, centred, no frame
void StyleGroup(Frame& frame, const std::string& caption);               // a captioned group
void StyleList(ComboBox& list);
// A new captioned group inside `parent` at the given twips, kept in `groups`; its widget, for
// the controls to go into.
QWidget* AddStyledGroup(std::vector<std::unique_ptr<Frame>>& groups, QWidget* parent,
                        const std::string& caption, double left, double top, double width, double height);
// A legend that is no control of the program (band frequencies, unit names).
class QLabel;
QLabel* AddLegend(QWidget* parent, double left, double top, double width, double height,
                   const QString& text, Qt::Alignment alignment = Qt::AlignCenter, double points = 7.0);
// The groove a knob slides in, drawn behind the knob pictures made after it.
void AddKnobTrack(QWidget* parent, double centreX, double top, double bottom);
