/*
 * Drives the analyser's 56-band strip. Bands below TargetStrip (28) are graphic-EQ bands: each
 * slider position becomes a code that is stored in ImageBuffer and UnitGeqCodes and sent to both
 * inputs. Bands 28..55 edit the TargetEdit curve and move its markers on the graph. Knob release,
 * slider change, double-click and Enter in a box all end in SendWizardEqBand, which routes by
 * band; dragging moves knob, slider value and box together. Target edits stay in TargetEdit until
 * ConfirmTargetCurve copies them into TargetCurve and writes the ini file, and the load and save
 * buttons move TargetEdit through file dialogs.
 */
#include "analyser/qt/band_editor.h"

#include "analyser/analyser_levels.h"
#include "analyser/qt/box_entry.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "analyser/target_file.h"
#include "app/datafiles.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/qt/file_messages.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/snapping.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/color.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr int TargetStrip = 28;

bool IsEqBand(int band) { return band < TargetStrip; }
int Positions(int band) { return IsEqBand(band) ? EqBandPositions : TargetBandPositions; }
double BandDbOf(int band, int position) { return IsEqBand(band) ? EqBandDb(position) : TargetBandDb(position); }
// EQ boxes accept -12..+12 dB, target boxes -4..+4 dB; each strip also has its own position count
// and dB mapping.
BoxRange BandBoxRange(int band) { return IsEqBand(band) ? BoxRange{-12, 12} : BoxRange{-4, 4}; }

void PlaceBandKnob(FrmRTAWizard& w, int band)
{
    // The knob's top is derived from the slider value, so the slider is the source and the knob
    // follows it.
    w.Image3[band].SetTop(KnobTop(w.Slider3[band].Value(), BandKnobTopMin, BandKnobTopMax, Positions(band)));
}

void ShowBandBox(FrmRTAWizard& w, int band, double db)
{
    w.Text3[band].SetText(DoubleText(db, DecimalComma == 1));
    w.Text3[band].Refresh();
}

bool GraphX1(FrmRTAWizard& w) { return w.Option6[0].Value(); }

void ApplyEqBand(FrmRTAWizard& w, int b)
{
    const int position = w.Slider3[b].Value();
    ShowBandBox(w, b, EqBandDb(position));
    // Codes count downwards from the top: position 0 becomes code EqBandPositions, and the highest
    // position becomes 0.
    const auto code = static_cast<uint8_t>(EqBandPositions - position);
    // The working image takes the code before anything is sent, so it holds the new value even
    // when a send fails.
    ImageBuffer.ParamBlock[GeqIdx[b]] = code;
    for (uint8_t input = 0; input < 2; ++input) {
        // Input 0 is sent first, then input 1. A nonzero result returns at once, so UnitGeqCodes
        // records only the inputs whose send succeeded, and the knob is not moved.
        if (SendCurrentUnitCommand(CmdSetGeqBand, {input, uint8_t(b), 0, 0, 0, 0, 0, code}) != 0) return;
        UnitGeqCodes[GeqBandsPerInput * input + b] = code;
    }
    PlaceBandKnob(w, b);
}

void BandDrag(FrmRTAWizard& w, int band, float y)
{
    // The knob follows the mouse's offset from where the press began (DragStartY), kept on the
    // knob track. The slider position is then derived from the knob top, the reverse of
    // PlaceBandKnob.
    double top = w.Image3[band].Top() + y - DragStartY;
    top = std::min(top, BandKnobTopMax);
    top = std::max(top, BandKnobTopMin);
    w.Image3[band].SetTop(top);
    const int position = KnobPosition(top, BandKnobTopMin, BandKnobTopMax, Positions(band));
    w.Slider3[band].SetValue(position);
    ShowBandBox(w, band, BandDbOf(band, position));
}

void ZeroBand(FrmRTAWizard& w, int band)
{
    // A double-click during a programmatic update is ignored.
    if (UpdatingControls == True) return;
    // Half the position count is the 0 dB centre of either strip.
    w.Slider3[band].SetValue(Positions(band) / 2);
    SendWizardEqBand(w, band);
}

void BandKeyPress(FrmRTAWizard& w, int band, int16_t& key)
{
    const auto typed = EnteredBoxNumber(w.Text3[band], BandBoxRange(band), key);
    if (!typed) return;
    const double v = IsEqBand(band) ? SnapEqGain(*typed) : SnapTargetGain(*typed);
    ShowBandBox(w, band, v);
    // Two positions per dB, and higher gain means a lower position: +3 dB gives Positions(band)/2
    // - 6.
    w.Slider3[band].SetValue(static_cast<int>(Positions(band) / 2 - 2 * v));
    SendWizardEqBand(w, band);
}

void TakeKnobPicture(FrmRTAWizard& w, int band, int item)
{
    // Panel item 0 gives the focused knob picture and item 1 the unfocused one. Without a panel or
    // that item, the picture stays as it was.
    if (FrmCtrl* panel = CurrentPanel(); panel != nullptr && panel->Image28.Exists(item))
        w.Image3[band].SetPicture(panel->Image28[item].Picture());
}

void TargetMarkerOnLiveGraph(FrmRTAWizard& w, int k)
{
    w.Picture2[k].SetTop(TargetBarTop(TargetCurve[k], RtaBarScale));
    w.Picture2[k].ZOrder(0);
}

void WithHourglass(FrmRTAWizard& w, const std::function<void()>& action)
{
    SetMousePointer(&w, vbHourglass);
    action();
    SetMousePointer(&w, vbDefault);
}

}  // namespace

std::optional<StripBoxes> BandBoxNumbers(const FrmRTAWizard& w, int first, int last)
{
    StripBoxes numbers{};
    for (int band = first; band <= last; ++band) {
        const auto number = HeldBoxNumber(w.Text3[band], BandBoxRange(band));
        // The first refused box warns once and discards the whole read, including bands already
        // taken.
        if (!number) {
            WarnWrongValue();
            return std::nullopt;
        }
        numbers[band] = *number;
    }
    return numbers;
}

void SendWizardEqBand(FrmRTAWizard& w, int band)
{
    if (IsEqBand(band)) {
        ApplyEqBand(w, band);
        return;
    }
    ReadTargetSlider(w, band);
    DrawTargetMarker(w, band);
}

void ReadTargetSlider(FrmRTAWizard& w, int band)
{
    const int position = w.Slider3[band].Value();
    const double db = TargetBandDb(position);
    ShowBandBox(w, band, db);
    PlaceBandKnob(w, band);
    // The value stored is the box text as re-read after formatting, with the slider's dB as
    // fallback. Band 28 maps to TargetEdit[0].
    TargetEdit[band - TargetStrip] = NumberOfText(w.Text3[band].Text(), DecimalComma == 1).value_or(db);
}

void DrawTargetMarker(FrmRTAWizard& w, int band)
{
    const int k = band - TargetStrip;
    // RtaBarScale is refreshed from the graph range first, since TargetBarTop reads it.
    RtaBarScale = BarScale(GraphX1(w));
    w.Frame18[band].ZOrder(0);
    w.Frame12[band].ZOrder(0);
    const double top = TargetBarTop(TargetEdit[k], RtaBarScale);
    w.Frame12[band].SetTop(top);
    // Green when target index k lies inside the band range chosen in Combo5[0]..Combo5[1], grey
    // otherwise.
    const bool inRange = k >= w.Combo5[0].ListIndex() && k <= w.Combo5[1].ListIndex();
    w.Frame12[band].SetBackColor(inRange ? RGB(0, 255, 0) : RGB(192, 192, 192));
    w.Picture2[band].SetTop(top);
    w.Picture2[band].ZOrder(0);
}

void FlattenWizardEq(FrmRTAWizard& w)
{
    for (int b = 0; b < TargetStrip; ++b) {
        w.Slider3[b].SetValue(EqBandPositions / 2);
        SendWizardEqBand(w, b);
    }
}

void LoadTargetEdit(FrmRTAWizard& w)
{
    // Edits go to this copy; TargetCurve changes only on confirmation.
    TargetEdit = TargetCurve;
    ShowTargetEdit(w);
}

void ShowTargetEdit(FrmRTAWizard& w)
{
    for (int k = 0; k < TargetBandCount; ++k) {
        const int band = TargetStrip + k;
        // ReadTargetSlider then rewrites TargetEdit[k] from the box, so a stored value between
        // positions is replaced by the value its position shows.
        w.Slider3[band].SetValue(TargetPosition(TargetEdit[k]));
        ReadTargetSlider(w, band);
        DrawTargetMarker(w, band);
    }
}

void FlattenTargetEdit(FrmRTAWizard& w)
{
    for (int k = 0; k < TargetBandCount; ++k) {
        const int band = TargetStrip + k;
        w.Slider3[band].SetValue(TargetBandPositions / 2);
        ReadTargetSlider(w, band);
        DrawTargetMarker(w, band);
    }
}

void ConfirmTargetCurve(FrmRTAWizard& w)
{
    TargetCurve = TargetEdit;
    // Moves Picture2[0..27], the markers beside the live analyser bars, onto the confirmed curve.
    for (int k = 0; k < TargetBandCount; ++k) TargetMarkerOnLiveGraph(w, k);
    MsgBox("Confirmar nueva curva", vbOKOnly + vbExclamation, "Nueva curva");
    // The confirmation box is shown before the write; a failed write is reported separately and
    // TargetCurve keeps the new values either way.
    const std::string path = DataFilePath(TargetIniName);
    if (!WriteTargetIni(path, TargetCurve)) ReportFileUnsaved(path);
}

void OpenTargetPage(FrmRTAWizard& w)
{
    SetMousePointer(&w, vbHourglass);
    // Records the current range before Option6[1] is forced on for the target page.
    SavedGraphX1 = w.Option6[0].Value() ? True : False;
    w.Option6[1].SetValue(true);
    w.Option6[0].SetValue(false);
    LoadTargetEdit(w);
    w.Frame3[2].ZOrder(0);
    SetMousePointer(&w, vbDefault);
}

void AskFlattenWizardEq(FrmRTAWizard& w)
{
    if (MsgBox("               Esta seguro?", vbYesNo, "Eq Flat") != vbYes) return;
    WithHourglass(w, [&w] { FlattenWizardEq(w); });
}

void FrmRTAWizard::SaveTarget()
{
    // The dialog starts in the targets folder under AppFolder; a cancelled dialog returns nothing
    // and nothing is written.
    const auto path = ShowSaveDialog({TargetFileFilter, (std::filesystem::path(AppFolder) / TargetFolderName).string(), "", ""});
    if (!path) return;
    if (!WriteTargetCurveFile(*path, TargetEdit)) ReportFileUnsaved(*path);
}

void FrmRTAWizard::LoadTarget()
{
    const auto path = ShowOpenDialog({TargetFileFilter, (std::filesystem::path(AppFolder) / TargetFolderName).string(), "", ""});
    if (!path) return;
    SetMousePointer(this, vbHourglass);
    // The strip is redrawn only when the file was read.
    if (ReadTargetCurveFile(*path, TargetEdit))
        ShowTargetEdit(*this);
    else
        ReportFileMissingOrUnread(*path);
    SetMousePointer(this, vbDefault);
}

void WireBandEditor(FrmRTAWizard& w)
{
    FrmRTAWizard* p = &w;
    // Each handler captures its band by value and the window by pointer, so the window must
    // outlive these handlers.
    for (auto& [index, knob] : w.Image3) {
        const int band = index;
        knob->onMouseDown = [p, band](int16_t, int16_t, float, float y) {
            // Dragging and DragStartY are shared by every knob, so only one drag is tracked at a
            // time. Focusing the slider also swaps the knob picture through onGotFocus.
            Dragging = True;
            DragStartY = y;
            p->Slider3[band].SetFocus();
        };
        knob->onMouseMove = [p, band](int16_t, int16_t, float, float y) {
            if (Dragging == True) BandDrag(*p, band, y);
        };
        knob->onMouseUp = [p, band](int16_t, int16_t, float, float) {
            Dragging = False;
            // The band is sent once, at the position where the knob was released.
            SendWizardEqBand(*p, band);
        };
        knob->onDblClick = [p, band] { ZeroBand(*p, band); };
        Slider& slider = w.Slider3[band];
        slider.onChange = [p, band] {
            // Slider changes made while UpdatingControls is set are not sent.
            if (UpdatingControls != True) SendWizardEqBand(*p, band);
        };
        slider.onGotFocus = [p, band] { TakeKnobPicture(*p, band, 0); };
        slider.onLostFocus = [p, band] { TakeKnobPicture(*p, band, 1); };
        w.Text3[band].onKeyPress = [p, band](int16_t& key) { BandKeyPress(*p, band, key); };
    }
    w.Label8.onClick = [p] { OpenTargetPage(*p); };
    w.Label399.onClick = [p] { AskFlattenWizardEq(*p); };
    // Label400 items 0..3 load, save, confirm and flatten the target, each under the hourglass.
    for (int i = 0; i < 4; ++i) {
        w.Label400[i].onClick = [p, i] {
            WithHourglass(*p, [p, i] {
                switch (i) {
                case 0: p->LoadTarget(); break;
                case 1: p->SaveTarget(); break;
                case 2: ConfirmTargetCurve(*p); break;
                default: FlattenTargetEdit(*p); break;
                }
            });
        };
    }
    for (int i = 0; i < 2; ++i)
        w.Option5[i].onClick = [p] {
            p->ProgressBar3.SetValue(0);
            p->ProgressBar3.SetMax(20);
            p->ProgressBar3.SetVisible(true);
        };
}
