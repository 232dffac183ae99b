/*
 * Opens the channel-name editor modally over the current control window.
 */
#include "link/qt/edit_label.h"

#include "link/qt/FrmEditLabel.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/services.h"

void ShowEditLabel()
{
    // The window lives on this stack frame and is destroyed once ShowModal returns.
    FrmEditLabel window(CurrentPanel());
    ShowModal(window);
}
