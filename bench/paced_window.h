// The control window of slot 0 as the panel benchmarks drive it: set up offline in the paced
// unit's folder, loaded with its poll timer stopped, then the unit connected.
#pragma once

#include "bench/paced_unit.h"

#include "app/state.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"

class PacedControlWindow {
public:
    explicit PacedControlWindow(PacedUnit& paced) : slot_(TakeOfflineSlot(paced))
    {
        ControlWindows[0] = &window;
        window.Load();
        window.Timer1.SetEnabled(false);
        paced.Connect();
    }

private:
    static bool TakeOfflineSlot(const PacedUnit& paced)
    {
        AppFolder = paced.folder;
        Offline = True;
        InitDefaultDevice();
        return TakeDeviceSlot(0);
    }

    bool slot_;  // taken before the window is made

public:
    FrmCtrl window;
};
