// The serial-port component: the program's one route to the unit.
//
// One port at a time, opened by a name "COM<n>" (see link/ComPortPath.h for
// how the name becomes a device), 8 data bits, no parity, one stop bit, no
// flow control. A transaction writes one 13-byte frame and waits for a 13-byte
// reply, blocking the calling thread: it never runs the event loop.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QDeadlineTimer;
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
    int32_t SerialOpen(const std::string& portName, int32_t baud);
    // Drops stale input, writes the frame and waits up to `timeoutMs` (times
    // the time-out scale) for 13 reply bytes, which then replace the frame.
    // 0 only when all 13 came; the reply's content is not checked. The two
    // flags and the mode make no difference here.
    int32_t SerialTransact(std::array<uint8_t, 13>& frame, int32_t timeoutMs, int16_t flagA,
                           int16_t flagB, int32_t mode);
    void SerialClose();
    // True (-1) while a port is open, else False (0). A port whose device
    // went away stays open until SerialClose or the next SerialOpen.
    int16_t SerialIsOpen() const;

    // The folder searched for "COM<n>" links: the program's folder (empty,
    // the default, is the current folder).
    void SetAppFolder(const std::string& folder) { appFolder_ = folder; }
    // Every transaction time-out is multiplied by this (tests scale it down).
    void SetTimeoutScale(double scale) { timeoutScale_ = scale; }
    // The path the open port was opened by (".../COM5", "/dev/ttyUSB0");
    // empty while none is open.
    std::string OpenPortPath() const;

private:
    int ScaledTimeout(int32_t timeoutMs) const;
    int32_t ReadReply(std::array<uint8_t, 13>& frame, const QDeadlineTimer& deadline);

    std::unique_ptr<QSerialPort> port_;
    std::string portPath_;
    std::string appFolder_;
    double timeoutScale_ = 1.0;
    int32_t portCount_ = 32;
};
