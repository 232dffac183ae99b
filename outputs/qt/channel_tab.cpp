/*
 * Repaints the current control window's tab strip to mark one page as selected, and records that
 * page in CurrentTab.
 */
#include "outputs/qt/channel_tab.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"

void SelectChannelTab(int16_t tab)
{
    FrmCtrl* window = CurrentPanel();
    if (window != nullptr) {
        // Nine tabs: 0..7 are the channel strips and 8 is Global.
        for (int i = 0; i <= 8; ++i) {
            if (i != tab) {
                window->Label8[i].SetForeColor(0xC0C0C0);
                window->Image26[i].SetPicture(window->Image27[0].Picture());
            } else if (tab != CurrentTab) {
                window->Label8[i].SetForeColor(0xFFFFFF);
                window->Image26[i].SetPicture(window->Image27[1].Picture());
                window->Frame230[i].ZOrder(0);
            }
        }
    }
    CurrentTab = tab;
}
