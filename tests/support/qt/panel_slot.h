// Window slot 0 taken for unit 0, with a control window built (not loaded)
// as the slot's window, so that CurrentDevice() is 0 and CurrentPanel() is
// that window. Destruction frees the slot's entry and the window.
//
//   PanelSlot slot;
//   slot.Window().Label20[7].Caption();
#pragma once

#include <memory>

class FrmCtrl;

class PanelSlot {
public:
    PanelSlot();
    ~PanelSlot();
    PanelSlot(const PanelSlot&) = delete;
    PanelSlot& operator=(const PanelSlot&) = delete;

    FrmCtrl& Window() { return *window_; }

private:
    std::unique_ptr<FrmCtrl> window_;
};
