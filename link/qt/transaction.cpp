#include "link/qt/transaction.h"

#include <string>

#include "app/state.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "ui/services.h"

std::function<void()> LinkLostHook;

namespace {

constexpr int32_t LinkBaud = 57600;

inline constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
inline constexpr const char* LinkLostTitle = "Problema de comunicacion";

// The frame buffers are shared, so one request must end before the next begins. A message box
// or modal window opened while a request is in progress runs its own event loop, in which a
// timer or a click could start another one: that one is not sent.
bool RequestInProgress = false;
bool LastAnswered = false;

class RequestGuard {
public:
    RequestGuard() { RequestInProgress = true; }
    ~RequestGuard() { RequestInProgress = false; }
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;
};

bool NothingToSend()
{
    return Offline == True || PortOpen == False || SuspendSend == True;
}

// 0 when the reply came and replaced the frame; anything else is a failure, an error raised by
// the component included.
int32_t Transact(DeviceFrame& frame, int32_t timeoutMs, int32_t mode)
{
    if (SerialComponent == nullptr)
        return SerialNotOpen;
    try {
        return SerialComponent->SerialTransact(frame, timeoutMs, True, False, mode);
    } catch (...) {
        return SerialDeviceLost;
    }
}

// The program goes offline before the box shows: the box's own event loop runs the status
// poll, which must find nothing to send.
void ReportLostLink()
{
    Offline = True;
    Connected = 0;
    if (LinkLostHook)
        LinkLostHook();
    MsgBox(LinkLostText, vbOKOnly + vbExclamation, LinkLostTitle);
}

}  // namespace

bool LastRequestAnswered() { return LastAnswered; }

int16_t SendCommand(uint8_t device, uint8_t command, const CommandParams& params)
{
    LastAnswered = false;
    if (NothingToSend() || RequestInProgress)
        return 0;
    RequestGuard guard;

    LinkOk = False;
    RequestBuffer = BuildFrame(device, command, params);
    DeviceFrame working = RequestBuffer;
    const LinkTimeout timeout = CommandTimeout(command);
    if (Transact(working, timeout.Milliseconds, timeout.Mode) == 0) {
        ReplyBuffer = working;
        LinkOk = True;
        LastAnswered = true;
        return 0;
    }
    if (ReportLinkErrors != True)
        return 0;
    ReportLostLink();
    return -1;
}

int16_t SendUnitCommand(int16_t unit, uint8_t command, const CommandParams& params)
{
    return SendCommand(CommandDeviceByte(command, unit, CurrentSlot), command, params);
}

int16_t SendCurrentUnitCommand(uint8_t command, const CommandParams& params)
{
    return SendUnitCommand(CurrentDevice(), command, params);
}

int16_t SendCommand(uint8_t device, uint8_t command, uint8_t p1, uint8_t p2, uint8_t p3,
                    uint8_t p4, uint8_t p5, uint8_t p6, uint8_t p7, uint8_t p8)
{
    return SendCommand(device, command, CommandParams{p1, p2, p3, p4, p5, p6, p7, p8});
}

int16_t ProbeDevice(uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7,
                    uint8_t b8, uint8_t b9)
{
    if (NothingToSend() || RequestInProgress || SerialComponent == nullptr)
        return False;
    RequestGuard guard;

    RequestBuffer = BuildProbeFrame({b2, b3, b4, b5, b6, b7, b8, b9});
    DeviceFrame working = RequestBuffer;
    try {
        if (SerialComponent->SerialIsOpen() == False
            && SerialComponent->SerialOpen("COM" + std::to_string(ComPortNumber), LinkBaud) != 0)
            return False;
    } catch (...) {
        return False;
    }
    if (Transact(working, ProbeTimeoutMs, 0) != 0)
        return False;
    ReplyBuffer = working;
    return IsProbeAnswer(ReplyBuffer) ? True : False;
}
