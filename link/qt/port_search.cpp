/*
 * Searches COM1..COM32 for a unit: each port is opened at 57600 baud and probed twice, and the
 * first port whose second probe answers stays open and is registered as unit 0. The bar steps once
 * per port tried.
 */
#include "link/qt/port_search.h"

#include "app/state.h"
#include "link/qt/SerialLib.h"
#include "link/qt/transaction.h"
#include "ui/label.h"
#include "ui/progress_bar.h"

#include <string>

namespace {

constexpr int16_t ComPortCount = 32;
constexpr int32_t LinkBaud = 57600;

void ClosePort()
{
    // Closes only when the component exists and reports the port open.
    if (SerialComponent && SerialComponent->SerialIsOpen() != 0)
        SerialComponent->SerialClose();
}

bool OpenPort(int16_t n)
{
    // Closing first releases the previous port tried before the next one is opened.
    ClosePort();
    return SerialComponent && SerialComponent->SerialOpen("COM" + std::to_string(n), LinkBaud) == 0;
}

// Two all-zero probes; the first answer is not trusted.
bool UnitAnswers()
{
    ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0);
    return ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0) == True;
}

void ShowTrying(Label& status, ProgressBar& progress)
{
    status.SetCaption("buscando COM. Por favor espere...");
    status.Refresh();
    progress.SetValue(progress.Value() + 1);
    progress.Refresh();
}

void TakeUnitZero()
{
    FoundDevices[0].Id = 0;
    FoundDevices[0].Found = 1;
    DeviceList[0] = FoundDevices[0].Id;
}

}  // namespace

bool FindUnitPort(Label& status, ProgressBar& progress)
{
    Offline = False;
    progress.SetValue(0);
    progress.SetMax(ComPortCount);
    progress.SetVisible(true);
    for (int16_t n = 1; n <= ComPortCount; ++n) {
        ComPortNumber = n;
        ShowTrying(status, progress);
        // Cleared on each pass so that the NothingToSend check in ProbeDevice lets the probe
        // through.
        SuspendSend = False;
        PortOpen = True;
        if (!OpenPort(n) || !UnitAnswers())
            continue;
        // Jumps to the maximum, so a unit found on an early port still shows a full bar.
        progress.SetValue(ComPortCount);
        TakeUnitZero();
        return true;
    }
    // The last port tried would otherwise stay held with no unit behind it.
    ClosePort();
    return false;
}
