/*
 * Builds a fixed-size dialog of 28 fader columns, each a slot, a draggable knob image, a read-only
 * dB box and a frequency caption, plus five buttons, all placed in twips. The constructor calls
 * Build, then Wire, centres the window, and Load shows ToneLevel. While editing, each box's text
 * is its fader's state. Drags and arrow keys rewrite it, and Confirm and Save read positions back
 * through FaderOfBox. Confirm stores levels in ToneLevel and its data file; Save and Load carry
 * raw fader positions through a user-chosen file.
 */
#include "analyser/qt/FrmEqTone.h"

#include "analyser/tone_faders.h"
#include "analyser/tone_level.h"
#include "app/datafiles.h"
#include "app/numtext.h"
#include "app/qt/file_messages.h"
#include "app/state.h"
#include "app/tables.h"
#include "panel/qt/panel_pictures.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <filesystem>

namespace {

// A column holds its band's widest caption ("12.5k") and box text ("-9.5") in the window's font
// with room to spare between neighbours; the scale's "+10" and "-10" stand left of the first.
constexpr double ColumnLeft = 480;
constexpr double ColumnPitch = 540;
constexpr double SlotWidth = 60;
constexpr double KnobWidth = 360;
constexpr double KnobHeight = 195;
constexpr double LineHeight = 240;  // a line of text in the window's font
constexpr double BoxTop = 1860;
constexpr double CaptionTop = 2190;
constexpr double ButtonTop = 2640;
// 480 + 28 x 540 + 240 = 15840 twips.
constexpr double WindowWidth = ColumnLeft + 28 * ColumnPitch + 240;
constexpr double WindowHeight = 3420;

const char* const ToneFileFilter = "Level tone equalizer (*.lte)|*.lte";

std::string ColumnCaption(double hz)
{
    // For example, 12500 Hz is shown as DoubleText(12.5) followed by "k". Bands below 1000 Hz show
    // plain hertz.
    if (hz >= 1000) return DoubleText(hz / 1000, DecimalComma == 1) + "k";
    return DoubleText(hz, DecimalComma == 1);
}

FileDialogRequest ToneFileRequest()
{
    // The filter is in "description|pattern" form, and the dialog starts in the "preset" folder
    // under AppFolder.
    return {ToneFileFilter, (std::filesystem::path(AppFolder) / "preset").string(), "", ""};
}

}  // namespace

FrmEqTone::FrmEqTone(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("FrmEqTone");
    setWindowTitle("Level tone equalizer");
    setFixedSize(TwipsToPixels(WindowWidth), TwipsToPixels(WindowHeight));
    Build();
    Wire();
    // With no primary screen the window keeps the position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Load();
}

void FrmEqTone::Build()
{
    // Each scale legend level with its end of the faders' travel, beside the first slot.
    auto addLegend = [this](double knobTop, const std::string& caption) {
        auto legend = std::make_unique<Label>(this);
        // Centres a text line on the knob at that end. The line is 45 twips taller than the knob,
        // so it starts 22.5 twips above the knob's top.
        legend->Move(0, knobTop + (KnobHeight - LineHeight) / 2, ColumnLeft - 60, LineHeight);
        legend->SetAlignment(1);
        legend->SetCaption(caption);
        decoration_.push_back(std::move(legend));
    };
    addLegend(ToneKnobTopMin, "+10");
    addLegend(ToneKnobTopMax, "-10");
    for (int band = 0; band < ToneBandCount; ++band) {
        const double left = ColumnLeft + band * ColumnPitch;
        auto slot = std::make_unique<Frame>(this);
        // The slot is centred in the column and spans the whole travel plus one knob height, so
        // the knob at its lowest top still lies on it.
        slot->Move(left + (ColumnPitch - SlotWidth) / 2, ToneKnobTopMin, SlotWidth,
                   ToneKnobTopMax - ToneKnobTopMin + KnobHeight);
        slot->SetBackColor(RGB(64, 64, 64));
        decoration_.push_back(std::move(slot));

        Image& knob = Image3.Add(band, this);
        knob.Move(left + (ColumnPitch - KnobWidth) / 2, ToneKnobTopMin, KnobWidth, KnobHeight);
        knob.SetStretch(true);
        knob.SetPicture(KnobPicture(false));

        TextBox& box = Text1.Add(band, this);
        box.Move(left + 15, BoxTop, ColumnPitch - 30, 285);
        // The box's widget is used as a QLineEdit to make it read-only and centred.
        static_cast<QLineEdit*>(box.Widget())->setReadOnly(true);
        static_cast<QLineEdit*>(box.Widget())->setAlignment(Qt::AlignCenter);

        Label& caption = Label1.Add(band, this);
        caption.Move(left, CaptionTop, ColumnPitch, LineHeight);
        caption.SetAlignment(2);
        caption.SetCaption(ColumnCaption(GeqFreq[band]));
    }
    const char* const captions[] = {"Confirm", "Cancel", "Flat", "Save", "Load"};
    for (int i = 0; i < 5; ++i) {
        CommandButton& button = Command1.Add(i, this);
        button.Move(ColumnLeft + i * 1560, ButtonTop, 1335, 435);
        button.SetCaption(captions[i]);
    }
}

void FrmEqTone::Wire()
{
    for (int band = 0; band < ToneBandCount; ++band) {
        Image3[band].onMouseDown = [this, band](int16_t, int16_t, float, float y) {
            // The drag state is shared by all knobs. Focusing the band's box lets later key-downs
            // act on this band.
            Dragging = True;
            DragStartY = y;
            Text1[band].SetFocus();
        };
        Image3[band].onMouseMove = [this, band](int16_t, int16_t, float, float y) {
            if (Dragging == True) Drag(band, y);
        };
        // A mouse-up on any knob ends the drag.
        Image3[band].onMouseUp = [](int16_t, int16_t, float, float) { Dragging = False; };
        Text1[band].onKeyDown = [this, band](int16_t& keyCode, int16_t) { BoxKeyDown(band, keyCode); };
        // The boxes only show values.
        Text1[band].onKeyPress = [](int16_t& key) { key = 0; };
    }
    Command1[0].onClick = [this] { Confirm(); };
    // Cancel leaves ToneLevel as it is, unless "Flat" already changed it.
    Command1[1].onClick = [this] { done(Rejected); };
    Command1[2].onClick = [this] { Flat(); };
    Command1[3].onClick = [this] { SaveAdjToneGain(); };
    Command1[4].onClick = [this] { LoadAdjToneGain(); };
}

void FrmEqTone::Load()
{
    for (int band = 0; band < ToneBandCount; ++band)
        ShowFader(band, ToneFaderOfLevel(HeldToneValue(ToneLevel[band])));
}

void FrmEqTone::ShowFader(int band, int position)
{
    Text1[band].SetText(DoubleText(ToneFaderDb(position), DecimalComma == 1));
    Image3[band].SetTop(ToneKnobTop(position));
}

int FrmEqTone::FaderOfBox(int band) const
{
    // Box text that does not parse is taken as 0 dB.
    return ToneFaderOfDb(NumberOfText(Text1[band].Text(), DecimalComma == 1).value_or(0));
}

void FrmEqTone::Drag(int band, float y)
{
    // The offset from the press point is applied to the knob's current top. The knob stays at the
    // dragged top, while the box shows the dB of the position that top falls on.
    const double top = DraggedToneKnobTop(Image3[band].Top(), y - DragStartY);
    Image3[band].SetTop(top);
    Text1[band].SetText(DoubleText(ToneFaderDb(ToneFaderOfKnobTop(top)), DecimalComma == 1));
}

void FrmEqTone::BoxKeyDown(int band, int16_t keyCode)
{
    // Keys that do not move the fader return nothing, and the fader is left unchanged.
    if (const auto moved = ToneFaderAfterKey(FaderOfBox(band), keyCode))
        ShowFader(band, *moved);
}

void FrmEqTone::Confirm()
{
    for (int band = 0; band < ToneBandCount; ++band)
        ToneLevel[band] = static_cast<int16_t>(ToneLevelOfFader(FaderOfBox(band)));
    const std::string path = DataFilePath(ToneFileName);
    // On a write failure the path is reported and the dialog stays open, with ToneLevel already
    // holding the new values.
    if (!WriteToneValues(path, ToneLevel)) {
        ReportFileUnsaved(path);
        return;
    }
    done(Accepted);
}

void FrmEqTone::Flat()
{
    // Integer division gives the middle level.
    constexpr int Middle = ToneLevelMax / 2;
    for (int band = 0; band < ToneBandCount; ++band) {
        // Unlike drags and keys, "Flat" writes ToneLevel at once.
        ToneLevel[band] = Middle;
        ShowFader(band, ToneFaderOfLevel(Middle));
    }
}

void FrmEqTone::SaveAdjToneGain()
{
    const auto path = ShowSaveDialog(ToneFileRequest());
    if (!path) return;
    ToneValues positions{};
    // This file holds fader positions, while Confirm's data file holds levels. LoadAdjToneGain
    // passes the read values straight to ShowFader as positions.
    for (int band = 0; band < ToneBandCount; ++band) positions[band] = static_cast<int16_t>(FaderOfBox(band));
    if (!WriteToneValues(*path, positions)) ReportFileUnsaved(*path);
}

void FrmEqTone::LoadAdjToneGain()
{
    const auto path = ShowOpenDialog(ToneFileRequest());
    if (!path) return;
    // The pointer is set back to default on both the read and the failure branch.
    SetMousePointer(this, vbHourglass);
    if (const auto positions = ReadToneValues(*path))
        for (int band = 0; band < ToneBandCount; ++band) ShowFader(band, (*positions)[band]);
    else
        ReportFileMissingOrUnread(*path);
    SetMousePointer(this, vbDefault);
}
