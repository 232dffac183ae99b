#include "panel/qt/limiter_controls.h"

#include "app/state.h"
#include "outputs/qt/limiter.h"
#include "outputs/qt/meter_mode.h"
#include "panel/qt/FrmCtrl.h"

void WireLimiterControls(FrmCtrl& window)
{
    for (int16_t u = 0; u < 2; ++u)
        window.OptionLim[u].onClick = [u] {
            if (UpdatingControls == 0)
                SetLimiterUnit(u);
        };
    for (int16_t ch = 0; ch < ChannelCount; ++ch)
        window.Combo1[ch].onClick = [ch] {
            if (UpdatingControls != True)
                SendMeterMode(ch);
        };
}
