// The serial-port component: the program's one route to the unit.
//
// One port at a time, opened by a name "COM<n>" (see link/ComPortPath.h for
// how the name becomes a device), 8 data bits, no parity, one stop bit, no
// flow control. A transaction writes one 13-byte frame and waits for a 13-byte
// reply, blocking the calling thread: it never runs the event loop.
//
// The reply is not checked, so a reply that comes after its request has timed
// out would pass for the next request's and shift every reply after it. After
// a time-out the next transaction therefore first waits out the late reply:
// it reads and drops what arrives until the missing bytes are in or the line
// has been quiet for the guard (the timed-out request's own time-out, at least
// half a second). Only that next transaction pays the wait.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QDeadlineTimer;
class QObject;
class QSerialPort;

// Results of SerialOpen and SerialTransact; 0 is success, anything else fails.
constexpr int32_t SerialOk = 0;
constexpr int32_t SerialBadArgument = 1;   // bad frame length, port name or number
constexpr int32_t SerialNoDevice = 2;      // the name stands for no device
constexpr int32_t SerialOpenFailed = 3;    // the device would not open or take the settings
constexpr int32_t SerialNotOpen = 4;       // no port is open
constexpr int32_t SerialWriteFailed = 5;
constexpr int32_t SerialTimedOut = 6;      // no full reply within the time-out
constexpr int32_t SerialDeviceLost = 7;    // the device went away

class SerialLib {
public:
    SerialLib();
    ~SerialLib();
    SerialLib(const SerialLib&) = delete;
    SerialLib& operator=(const SerialLib&) = delete;

    // Frame length (13) and the highest port number a name may carry (32).
    // Returns 0 when the component can work with them.
    int32_t SerialInit(int32_t frameLength, int32_t portCount);
    // Opens "COM<n>" at `baud`; 0 = open. A port already open is closed first.
    // A device that another port holds open, in this program or another, does
    // not open (SerialOpenFailed).
    int32_t SerialOpen(const std::string& portName, int32_t baud);
    // Waits out a late reply (see above), drops stale input, writes the frame
    // and waits up to `timeoutMs` (times the time-out scale) from the end of
    // the write for 13 reply bytes, which then replace the frame. 0 only when
    // all 13 came; the reply's content is not checked. The two flags and the
    // mode make no difference here. A failed transaction leaves nothing of its
    // request to go out later; one that finds the device gone closes the port.
    int32_t SerialTransact(std::array<uint8_t, 13>& frame, int32_t timeoutMs, int16_t flagA,
                           int16_t flagB, int32_t mode);
    void SerialClose();
    // True (-1) while a port is open, else False (0). A port whose device
    // went away is closed by the transaction that finds it gone, or by the
    // event loop once the port has met the hang-up between transactions.
    int16_t SerialIsOpen() const;

    // The folder searched for "COM<n>" links: the program's folder (empty,
    // the default, is the current folder).
    void SetAppFolder(const std::string& folder) { appFolder_ = folder; }
    // Every transaction time-out is multiplied by this (tests scale it down).
    // Scaling down never takes a time-out below MinScaledTimeoutMs (nor above
    // its own length): a loaded machine needs that long to answer at all.
    void SetTimeoutScale(double scale) { timeoutScale_ = scale; }
    static constexpr int32_t MinScaledTimeoutMs = 1000;
    // The least guard after a time-out, before scaling.
    static constexpr int32_t LateReplyGuardMs = 500;
    // The time-out and mode of the last transaction, as passed.
    int32_t LastTimeoutMs() const { return lastTimeoutMs_; }
    int32_t LastMode() const { return lastMode_; }
    // The path the open port was opened by, the device a "COM<n>" link leads
    // to ("/dev/pts/3", "/dev/ttyUSB0"); empty while none is open.
    std::string OpenPortPath() const;

private:
    int ScaledTimeout(int32_t timeoutMs) const;
    void WatchLine();
    int32_t Exchange(std::array<uint8_t, 13>& frame, int32_t timeoutMs);
    void EndFailedExchange();
    int32_t WriteFrame(const std::array<uint8_t, 13>& frame, int waitMs);
    int32_t ReadReply(std::array<uint8_t, 13>& frame, const QDeadlineTimer& deadline);
    void NoteTimeOut(int32_t timeoutMs);
    bool WaitOutLateReply();

    // The receiver of the port's line watch (see WatchLine); it outlives every port.
    std::unique_ptr<QObject> watch_;
    std::unique_ptr<QSerialPort> port_;
    std::string portPath_;
    std::string appFolder_;
    double timeoutScale_ = 1.0;
    int32_t portCount_ = 32;
    int32_t lastTimeoutMs_ = 0;
    int32_t lastMode_ = 0;
    // Reply bytes that a timed-out request may still send, and how long to wait for them.
    int64_t owedBytes_ = 0;
    int guardMs_ = 0;
};
