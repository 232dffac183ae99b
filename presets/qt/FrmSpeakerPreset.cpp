/*
 * Builds a fixed dialog that shows how one output of the current unit is set and saves it as a
 * speaker preset file. The constructor lays out every control in twips, disables the frame holding
 * the three boxes, then fills each field from the unit's parameter image for PresetChannel and
 * keeps a captured record of that image. "Guardar" asks for a file, completes the record with the
 * typed name and the level choice, writes it, and closes the dialog as accepted only once the file
 * is written; "Salir" closes it as rejected. Build must run before the capture, because the
 * capture sets captions on control-array entries that Build adds.
 */
#include "presets/qt/FrmSpeakerPreset.h"

#include "app/qt/file_messages.h"
#include "app/state.h"
#include "presets/preset_capture.h"
#include "presets/preset_display.h"
#include "presets/preset_files.h"
#include "presets/qt/preset_window_style.h"

#include <filesystem>

namespace {

// Size in twips of most value fields; the delay and level fields set their own widths.
constexpr double FieldWidth = 855;
constexpr double FieldHeight = 255;
// Left edges of the three EQ section headings; the first two sit 120 twips right of their columns,
// so "Filter 1" starts at 1560 over the column at 1440.
constexpr std::array<double, 3> ColumnHeadingLeft = {1560, 2760, 3840};
// Left edges of the three EQ section columns; with FieldWidth 855, column 0 spans 1440 to 2295,
// clear of column 1 at 2640.
constexpr std::array<double, 3> ColumnLeft = {1440, 2640, 3840};

// The first parametric section of output channel c in the record's tables.
int FirstSection(int channel) { return 3 * (channel - 2); }

// The box's text stands left of the box.
void TextLeftOfBox(CheckBox& box) { box.Widget()->setLayoutDirection(Qt::RightToLeft); }

}  // namespace

FrmSpeakerPreset::FrmSpeakerPreset(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmSpeakerPreset");
    Build();
    // The disabled frame keeps the bypass and phase boxes from being changed here; they only show
    // the captured state.
    BoxesFrame.SetEnabled(false);
    // Runs after Build, because it writes into the control-array entries that Build creates.
    CaptureSpeakerPreset();
}

void FrmSpeakerPreset::Build()
{
    // The window is 5145 by 7050 twips, and each frame below is placed inside that area.
    StylePresetWindow(*this, "Preset Bafle infos", 5145, 7050);

    StylePresetGroup(NameFrame, "Nombre Preset Bafle", 120, 0, 4935, 735);
    Text1.Move(1680, 360, 3015, 285);
    // Caps the typed name at PresetNameLength, the length the preset record keeps for a name.
    Text1.SetMaxLength(PresetNameLength);
    Text1.Widget()->setStyleSheet("QLineEdit { border: none; }");
    Text1.Widget()->setProperty("alignment", int(Qt::AlignCenter));
    AddPresetCaption(captions_, NameFrame.Widget(), "(max 15 characters)", 2400, 120, 2000, 240);

    StylePresetGroup(HighPassFrame, "High Pass filter", 120, 840, 2415, 975);
    // Index 0 is the high-pass entry of Slope and Frequency, and 50 passes 1 for the low-pass
    // entry.
    BuildFilterGroup(HighPassFrame, 0);
    StylePresetGroup(LowPassFrame, "Low Pass filter", 2640, 840, 2415, 975);
    BuildFilterGroup(LowPassFrame, 1);
    BuildEqGroup();

    BoxesFrame.Move(2640, 4200, 2415, 1575);
    BoxesFrame.SetBackColor(PresetWindowColour);
    BoxesFrame.Widget()->setStyleSheet("QGroupBox { border: none; }");
    // The inner group fills the borderless outer frame exactly, at 0,0 and the same size, so the
    // boxes take their look from StylePresetGroup.
    StylePresetGroup(BoxesInner, "", 0, 0, 2415, 1575);
    const std::pair<CheckBox*, const char*> boxes[] = {
        {&BypassEq, "Bypass EQ"}, {&BypassLimiter, "Bypass Limiter"}, {&Phase180, "Phase 180 '"}};
    for (int i = 0; i < 3; ++i) {
        // Rows 360 twips apart: the boxes stand at 240, 600 and 960.
        boxes[i].first->Move(120, 240 + 360 * i, 2055, 255);
        boxes[i].first->SetCaption(boxes[i].second);
        boxes[i].first->SetBackColor(PresetWindowColour);
        boxes[i].first->SetForeColor(vbWhite);
        TextLeftOfBox(*boxes[i].first);
    }

    StylePresetGroup(LimiterFrame, "Peak Limiter", 120, 4200, 2415, 1455);
    const std::pair<Label*, const char*> limiter[] = {
        {&Threshold, "Threshold [dBu]"}, {&Release, "Release [sec]"}, {&Attack, "Attack [ms]"}};
    for (int i = 0; i < 3; ++i) {
        AddPresetCaption(captions_, LimiterFrame.Widget(), limiter[i].second, 120, 360 + 360 * i);
        // Each limiter field shares its row with its caption: 360, 720 and 1080.
        StylePresetField(*limiter[i].first, 1440, 360 + 360 * i, FieldWidth, FieldHeight);
    }

    StylePresetGroup(DelayFrame, "Delay", 120, 5760, 2415, 735);
    StylePresetField(DelayMs, 120, 240, 975, FieldHeight);
    StylePresetField(DelayMeters, 1320, 240, 975, FieldHeight);
    // Alignment 2 is the value StylePresetField uses for centred text, so each unit caption
    // centres under its 975-twip field.
    AddPresetCaption(captions_, DelayFrame.Widget(), "ms", 120, 500, 975, 200).SetAlignment(2);
    AddPresetCaption(captions_, DelayFrame.Widget(), "meter", 1320, 500, 975, 200).SetAlignment(2);

    StylePresetGroup(LevelFrame, "Level [dBu]", 2640, 5760, 2415, 735);
    StylePresetField(Level, 120, 360, 615, FieldHeight);
    // Wider than the designed 1215 twips: the box and "Include level" need 1335 in our font.
    Check1.Move(960, 360, 1335, 195);
    Check1.SetCaption("Include level");
    Check1.SetBackColor(PresetWindowColour);
    Check1.SetForeColor(vbWhite);

    // The index given to Add is the one Click receives: 1 is "Salir" on the left and 0 is
    // "Guardar" on the right.
    Command1.Add(1, this).Move(120, 6600, 1215, 375);
    Command1[1].SetCaption("Salir");
    Command1[1].onClick = [this] { Click(1); };
    Command1.Add(0, this).Move(3840, 6600, 1215, 375);
    Command1[0].SetCaption("Guardar");
    Command1[0].onClick = [this] { Click(0); };
}

void FrmSpeakerPreset::BuildFilterGroup(Frame& group, int f)
{
    AddPresetCaption(captions_, group.Widget(), "Slope", 120, 240, 480);
    // Add creates entry f inside the group and returns it for placement.
    StylePresetField(Slope.Add(f, group.Widget()), 600, 240, 1695, FieldHeight);
    AddPresetCaption(captions_, group.Widget(), "Frequency [Hz]", 120, 600);
    StylePresetField(Frequency.Add(f, group.Widget()), 1440, 600, FieldWidth, FieldHeight);
}

void FrmSpeakerPreset::BuildEqGroup()
{
    StylePresetGroup(EqFrame, "EQ", 120, 1920, 4935, 2175);
    QWidget* eq = EqFrame.Widget();
    for (int s = 0; s < 3; ++s)
        AddPresetCaption(captions_, eq, "Filter " + std::to_string(s + 1), ColumnHeadingLeft[s], 120, 1000);
    const std::pair<ControlArray<Label>*, const char*> rows[] = {{&PeqType, "Type"},
                                                                  {&PeqGain, "Gain [dB]"},
                                                                  {&PeqFrequency, "Freqquency [Hz]"},
                                                                  {&PeqQ, "Q factor"},
                                                                  {&PeqBypass, "Bypass"}};
    // Five rows of three fields, 360 twips apart; the last row (r = 4) has its top at 1800, inside
    // the frame's 2175 height.
    for (int r = 0; r < 5; ++r) {
        const double top = 360 + 360 * r;
        AddPresetCaption(captions_, eq, rows[r].second, 120, top);
        for (int s = 0; s < 3; ++s)
            StylePresetField(rows[r].first->Add(s, eq), ColumnLeft[s], top, FieldWidth, FieldHeight);
    }
}

void FrmSpeakerPreset::CaptureSpeakerPreset()
{
    const int channel = PresetChannel;
    const int16_t unit = CurrentDevice();
    const ParamBlock& block = DeviceImages[unit].ParamBlock;
    // Every text shown comes from this one conversion of the image, with the decimal separator
    // chosen by DecimalComma.
    const SpeakerPresetDisplay shown = ShowSpeakerPreset(block, channel, DecimalComma == 1);

    BypassEq.SetValue(shown.BypassEq ? 1 : 0);
    // One byte in the output's block holds a bypass bit for each of its three sections. For
    // channel 4 the block is output 2 and the sections are 6, 7 and 8.
    const uint8_t bypassBits = block[OutputBlockAt(channel - 2) + PeqBypassOfs];
    for (int s = 0; s < 3; ++s)
        DeviceRecords[unit].PeqBypass[FirstSection(channel) + s] = MaskBit(bypassBits, s) ? 1.0 : 0.0;
    for (int s = 0; s < 3; ++s) {
        PeqBypass[s].SetCaption(shown.Sections[s].Bypass);
        PeqGain[s].SetCaption(shown.Sections[s].Gain);
        PeqFrequency[s].SetCaption(shown.Sections[s].Frequency);
        PeqQ[s].SetCaption(shown.Sections[s].Q);
        PeqType[s].SetCaption(shown.Sections[s].Type);
    }
    Level.SetCaption(shown.Level);
    Phase180.SetValue(shown.Phase180 ? 1 : 0);
    for (int f = 0; f < 2; ++f) {
        Frequency[f].SetCaption(shown.Frequency[f]);
        Slope[f].SetCaption(shown.Slope[f]);
    }
    DelayMs.SetCaption(shown.DelayMs);
    DelayMeters.SetCaption(shown.DelayMeters);
    BypassLimiter.SetValue(shown.BypassLimiter ? 1 : 0);
    Threshold.SetCaption(shown.Threshold);
    Release.SetCaption(shown.Release);
    Attack.SetCaption(shown.Attack);

    // Taken from the same block as the shown texts, so a save writes what the window showed.
    CapturedSpeakerPreset = CaptureSpeakerRecord(block, channel);
}

void FrmSpeakerPreset::SaveSpeakerPreset()
{
    // The dialog opens in the speaker preset folder under AppFolder and offers the typed name as
    // the file name.
    const auto path = ShowSaveDialog({SpeakerPresetFilter,
                                      (std::filesystem::path(AppFolder) / SpeakerPresetFolder).string(),
                                      Text1.Text(), ""});
    // When the dialog is cancelled nothing is written and PresetSaved keeps its value.
    if (!path) return;
    // The name and the level choice are put in at each save, so a change to either before another
    // save is written.
    CompleteSpeakerRecord(CapturedSpeakerPreset, Text1.Text(), Check1.Value() == 1);
    // On a failed write the file is reported and PresetSaved stays unset, so Click keeps the
    // dialog open.
    if (!WriteSpeakerPresetFile(*path, CapturedSpeakerPreset)) {
        ReportFileUnsaved(*path);
        return;
    }
    PresetSaved = true;
}

void FrmSpeakerPreset::Click(int index)
{
    if (index == 1) {
        done(Rejected);
        return;
    }
    // Cleared first so that a save from an earlier click cannot close the dialog after this save
    // was cancelled or failed.
    PresetSaved = false;
    SaveSpeakerPreset();
    if (PresetSaved) done(Accepted);
}
