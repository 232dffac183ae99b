// The look the two preset capture windows share: a fixed grey dialog, white captions, and value
// fields of centred white text on dark grey.
#pragma once

#include "ui/controls.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

constexpr uint32_t PresetWindowColour = RGB(128, 128, 128);
constexpr uint32_t PresetFieldColour = RGB(64, 64, 64);

// Title and fixed size in twips; no minimise or maximise button, no taskbar entry.
void FixPresetDialog(QDialog& window, const std::string& title, double width, double height);

// The narrow small font of the list and capture windows, whose buttons, columns and fields are
// tight for their texts.
void UseCompactFont(QDialog& window);

// Shrinks the button's font, if need be, until its caption fits its width.
void FitButtonCaption(CommandButton& button);

// As FixPresetDialog, in the compact font on a grey background with white captions.
void StylePresetWindow(QDialog& window, const std::string& title, double width, double height);

// A group frame with a white caption on the window's grey.
void StylePresetGroup(Frame& group, const std::string& caption, double left, double top, double width,
                      double height);

// A value field: centred white text on dark grey.
void StylePresetField(Label& field, double left, double top, double width, double height);

// A white caption placed in `parent`, kept alive by `owner`.
Label& AddPresetCaption(std::vector<std::unique_ptr<Label>>& owner, QWidget* parent, const std::string& text,
                        double left, double top, double width = 1300, double height = 255);
