/*
 * Runs the connect window. The constructor lays it out and starts a timer, and the timer's first
 * tick searches the ports; on success it reads unit 0 and refreshes the control window, then the
 * dialog closes itself. Connected is set before the read and Offline after a failed search, and
 * FirstPanelLoad is cleared only after a complete read.
 */
#include "link/qt/FrmConnect.h"

#include "app/state.h"
#include "link/memory_names.h"
#include "link/qt/connect_read.h"
#include "link/qt/port_search.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/indicators.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int32_t SearchDelayMs = 200;
constexpr const char* UpdatingText = "Actualizando controles. Por favor espere...";
}  // namespace

FrmConnect::FrmConnect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("FrmConnect");
    setFixedSize(TwipsToPixels(4680), TwipsToPixels(825));
    Label1.Move(120, 120, 4455, 255);
    Label1.SetBackStyle(0);
    ProgressBar1.Move(120, 480, 4455, 255);
    Timer1.SetEnabled(false);
    Timer1.onTimer = [this] {
        // The timer is disabled before the search, so each load runs the search once rather than
        // on every interval.
        Timer1.SetEnabled(false);
        SearchPort();
    };
    CentreOnScreen();
    Load();
}

void FrmConnect::Load()
{
    ProgressBar1.SetVisible(false);
    Timer1.SetInterval(SearchDelayMs);
    Timer1.SetEnabled(true);
}

void FrmConnect::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmConnect::ShowStatus(const char* text)
{
    Label1.SetCaption(text);
    // Repainted at once so the new text is visible before the step that follows it.
    Label1.Refresh();
}

void FrmConnect::SearchPort()
{
    if (FindUnitPort(Label1, ProgressBar1)) {
        ConnectUnit();
    } else {
        MsgBox("COM no encontrado", vbExclamation, "Buscar COM");
        Offline = True;
    }
    // Reached on both outcomes, including after a read that stopped early, so the modal call
    // always returns.
    done(0);
}

// Reads unit 0 into copies first: a read that stops at a failed request (which has already
// reported the lost link and gone offline) leaves the tables and the window as they were.
void FrmConnect::ConnectUnit()
{
    Connected = 1;
    ShowConnectionState();
    ShowStatus(UpdatingText);

    DeviceImage image = DeviceImages[0];
    DeviceRecord record = DeviceRecords[0];
    if (!ReadUnitState(image, record, ProgressBar1))
        return;
    DeviceImages[0] = image;
    DeviceRecords[0] = record;

    // The caption changes only when a control window exists.
    if (FrmCtrl* panel = CurrentPanel())
        panel->SetCaption(CaptionForMemory(DeviceRecords[0].CurrentMemoryName));
    ShowStatus(UpdatingText);
    ProgressBar1.SetValue(0);
    ProgressBar1.SetVisible(false);

    RefreshWindowQuietly();
    ShowLockState();
    ShowUserKeyState();
    ApplyLockState();
    FirstPanelLoad = False;
}
