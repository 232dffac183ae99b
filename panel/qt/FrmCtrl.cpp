// The control window's life: load, activation, the fixed size and the closing question.
#include "panel/qt/FrmCtrl.h"

#include "panel/qt/FrmCtrl_build.h"
#include "panel/qt/crossover_controls.h"
#include "panel/qt/delay_controls.h"
#include "panel/qt/generator_controls.h"
#include "panel/qt/indicators.h"
#include "panel/qt/channel_switches.h"
#include "panel/qt/feedback_controls.h"
#include "panel/qt/knob_handlers.h"
#include "panel/qt/peq_section_controls.h"
#include "panel/qt/limiter_controls.h"
#include "panel/qt/phase_mute_controls.h"
#include "panel/qt/side_menu.h"
#include "panel/qt/sub_harmonic_controls.h"
#include "panel/qt/status_poll.h"

#include "analyser/tone_level.h"
#include "app/flag_bracket.h"
#include "app/numtext.h"
#include "app/state.h"
#include "app/tables.h"
#include "graph/qt/plotting.h"
#include "link/commands.h"
#include "link/memory_names.h"
#include "link/qt/SerialLib.h"
#include "link/qt/transaction.h"
#include "link/unit_state.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/refresh.h"
#include "ui/ansi.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

inline constexpr const char* ExitQuestion = "                Esta seguro?";
inline constexpr const char* ExitTitle = "Salir";

// Earlier items are cleared first, so a repeated fill does not double the list; the texts use the
// user's decimal separator.
void FillWithBandFrequencies(ComboBox& list)
{
    list.Clear();
    for (double hz : GeqFreq)
        list.AddItem(DoubleText(hz, DecimalComma == 1));
}

// The slot whose recorded window is `window`, searched 0..10; CurrentSlot is left alone when none is.
void TakeSlotOf(const FrmCtrl* window)
{
    for (int16_t slot = 0; slot < SlotCount; ++slot) {
        if (SlotWindowHandles[slot] == window) {
            CurrentSlot = slot;
            return;
        }
    }
}

} // namespace

// Timer1 starts disabled and is enabled only near the end of Load, so no status tick runs before
// the window has shown its image.
FrmCtrl::FrmCtrl(QWidget* parent) : QWidget(parent)
{
    BuildWindow();
    Frame29.SetVisible(false);
    Timer1.SetEnabled(false);
    Timer1.onTimer = [this] { StatusPollTick(*this); };
    WireGraphView();
    WireSideMenu(*this);
    WireKnobControls(*this);
    WirePeqSectionControls(*this);
    WireChannelSwitches(*this);
    WireFeedbackControls(*this);
    WirePhaseAndMute(*this);
    WireSubHarmonicControls(*this);
    WireGeneratorControls(*this);
    WireCrossoverControls(*this);
    WireDelayControls(*this);
    WireLimiterControls(*this);
    LinkLostHook = ShowConnectionState;
}

FrmCtrl::~FrmCtrl()
{
    // The timer's handler captures this, so it is dropped first; then every table entry pointing
    // here is nulled, so CurrentPanel and the slot search never reach a destroyed window.
    Timer1.onTimer = nullptr;
    for (auto& window : ControlWindows)
        if (window == this)
            window = nullptr;
    for (auto& window : SlotWindowHandles)
        if (window == this)
            window = nullptr;
}

void FrmCtrl::Load()
{
    if (loaded_)
        return;
    loaded_ = true;

    // Only the first panel loaded hides its frame during the load; ShowControlWindowHook shows it
    // again after Load returns.
    if (FirstPanelLoad == True)
        Host()->setVisible(false);
    FlagBracket paused(PollPaused);
    ReportLinkErrors = True;
    ProgressBar1.SetVisible(false);
    // CurrentSlot must be set before anything reads it, CurrentPanel and the refresh included; .at
    // throws when OpeningSlot is outside the slot table.
    CurrentSlot = OpeningSlot;
    SlotWindowHandles.at(CurrentSlot) = this;
    SetHeight(WindowHeightTwips);
    SetWidth(WindowWidthTwips);
    Shape3[27].SetFillColor(RGB(63, 72, 77));
    CurrentTab = 8;

    FillWithBandFrequencies(Combo11[0]);
    Combo11[0].SetListIndex(15);
    Combo10[0].SetListIndex(0);
    FillWithBandFrequencies(Combo9[0]);

    ServiceMode = False;
    Frame29.SetVisible(false);

    // The refresh sends nothing to the unit. Afterwards the eight channel graphs 0..7 are drawn
    // with NoPlot 0.
    RefreshWindowQuietly();
    NoPlot = 0;
    for (int16_t ch = 0; ch < 8; ++ch)
        DrawChannelResponse(ch);

    // Lock and user-key state are shown before ApplyLockState acts on them. FirstPanelLoad is
    // cleared only after, so later windows keep their frame visible while they load.
    ShowLockState();
    ShowUserKeyState();
    ApplyLockState();
    FirstPanelLoad = False;

    for (int i = 6; i <= 10; ++i)
        Command2[i].SetVisible(false);
    Command8.SetVisible(false);

    Timer1.SetInterval(2000);
    Timer1.SetEnabled(true);
    LinkOk = True;

    SetCaption(CaptionForMemory(DeviceRecords.at(CurrentDevice()).CurrentMemoryName));
    for (int16_t ch = 0; ch < 8; ++ch)
        LoadLabelGraph(ch);
    ReadToneLevels();

    CurrentTab = 0;
    SelectChannelTab(8);
    Connected = 0;
    ShowConnectionState();
}

// A window coming to the front makes its own slot current, so CurrentPanel and everything reading
// CurrentSlot then act on it.
void FrmCtrl::Activate() { TakeSlotOf(this); }

// Holds the window to a fixed size, and leaves a minimized window alone. It works on CurrentPanel:
// this window when it holds a slot, otherwise whatever window the current slot already held.
void FrmCtrl::Resize()
{
    TakeSlotOf(this);
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || window->Minimized())
        return;
    // Compared in whole pixels, so a size that twips cannot hold exactly settles at once.
    if (window->height() != TwipsToPixels(WindowHeightTwips))
        window->SetHeight(WindowHeightTwips);
    if (window->width() != TwipsToPixels(WindowWidthTwips))
        window->SetWidth(WindowWidthTwips);
}

// Any answer but Yes cancels the close. When the end-of-session command fails, cancel stays False:
// the window still closes, but the port stays open and the program goes on.
void FrmCtrl::QueryUnload(int16_t& cancel)
{
    if (MsgBox(ExitQuestion, vbYesNo, ExitTitle) != vbYes) {
        cancel = True;
        return;
    }
    if (SendCommand(0, CmdEndSession, 0, 0, 0, 0, 0, 0, 0, 0) != 0)
        return;
    if (SerialComponent != nullptr && SerialComponent->SerialIsOpen() == True)
        SerialComponent->SerialClose();
    EndProgram();
}

std::string FrmCtrl::Caption() const { return caption_; }

// The caption keeps the bytes as given and converts only the title bar's copy, so Caption returns
// exactly what was set.
void FrmCtrl::SetCaption(const std::string& caption)
{
    caption_ = caption;
    setWindowTitle(FromAnsi(caption));
}

double FrmCtrl::Width() const { return PixelsToTwips(width()); }
double FrmCtrl::Height() const { return PixelsToTwips(height()); }

// Inside an MDI frame, the frame grows by the same pixel delta, so the content gets the whole
// change. For example, with content at 800 px and a new width of 850 px, the frame grows by 50 and
// the content becomes 850.
void FrmCtrl::SetWidth(double twips)
{
    const int delta = TwipsToPixels(twips) - width();
    QWidget* host = Host();
    if (host != this)
        host->resize(host->width() + delta, host->height());
    resize(TwipsToPixels(twips), height());
}

void FrmCtrl::SetHeight(double twips)
{
    const int delta = TwipsToPixels(twips) - height();
    QWidget* host = Host();
    if (host != this)
        host->resize(host->width(), host->height() + delta);
    resize(width(), TwipsToPixels(twips));
}

bool FrmCtrl::Minimized() const
{
    const QWidget* host = const_cast<FrmCtrl*>(this)->Host();
    return host->windowState() & Qt::WindowMinimized;
}

QWidget* FrmCtrl::Host()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return frame;
    return this;
}

void FrmCtrl::closeEvent(QCloseEvent* event)
{
    int16_t cancel = False;
    QueryUnload(cancel);
    if (cancel != False)
        event->ignore();
    else
        event->accept();
}

void FrmCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

void FrmCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Sizes set while the window is built are ignored. resizing_ stops the SetWidth and SetHeight
    // calls inside Resize from re-entering through this event.
    if (!loaded_ || resizing_)
        return;
    resizing_ = true;
    Resize();
    resizing_ = false;
}

FrmCtrl* CurrentPanel()
{
    if (CurrentSlot < 0 || CurrentSlot >= SlotCount)
        return nullptr;
    return ControlWindows[CurrentSlot];
}

void InstallControlWindowHooks(QMdiArea* area)
{
    // A created window goes into the MDI area hidden and unloaded; ShowControlWindowHook later
    // calls Load and shows it. Without an area the window stays a top-level widget.
    CreateControlWindowHook = [area](int16_t) -> FrmCtrl* {
        auto* window = new FrmCtrl;
        if (area != nullptr) {
            QMdiSubWindow* frame = area->addSubWindow(
                window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            // A click on what takes no focus (a label, a page, the frame) leaves the focus where
            // it is, or nowhere: Qt's frame would take it and hand it to the window's first control.
            frame->setFocusPolicy(Qt::TabFocus);
            frame->hide();
        }
        return window;
    };
    ShowControlWindowHook = [](int16_t slot) {
        FrmCtrl* window = ControlWindows.at(slot);
        if (window == nullptr)
            return;
        window->Load();
        window->show();
        window->Host()->show();
    };
    if (area != nullptr) {
        // MDI activation also makes the activated control window's slot current. A null frame
        // means no sub-window is active, and nothing changes.
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* frame) {
            if (frame == nullptr)
                return;
            if (auto* window = qobject_cast<FrmCtrl*>(frame->widget()))
                window->Activate();
        });
    }
}
