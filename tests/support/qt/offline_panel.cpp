/*
 * Resets the shared program state around a test. It also opens unit 0's control window offline, in
 * order: folder and offline flag, default device, slot, and the window registered in
 * ControlWindows before Load.
 */
#include "support/qt/offline_panel.h"

#include "app/image.h"
#include "app/state.h"
#include "link/unit_state.h"

SharedStateReset::SharedStateReset()
{
    ResetSharedState();
}

SharedStateReset::~SharedStateReset() { ResetSharedState(); }

std::unique_ptr<FrmCtrl> OpenOfflinePanel(const std::string& appFolder)
{
    AppFolder = appFolder;
    Offline = True;
    InitDefaultDevice();
    TakeDeviceSlot(0);
    auto window = std::make_unique<FrmCtrl>();
    ControlWindows[0] = window.get();
    window->Load();
    return window;
}
