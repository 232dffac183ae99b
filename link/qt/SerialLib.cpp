#include "link/qt/SerialLib.h"

#include "link/ComPortPath.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t FrameLength = 13;

std::vector<SerialPortEntry> MachineSerialPorts()
{
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString name = info.portName();
        const bool usb = info.hasVendorIdentifier() || name.startsWith(QLatin1String("ttyUSB"))
                         || name.startsWith(QLatin1String("ttyACM"));
        ports.push_back({name.toStdString(), info.systemLocation().toStdString(), usb});
    }
    SortSerialPorts(ports);
    return ports;
}

// The wait failed for another reason than running out of time.
bool PortBroke(const QSerialPort& port)
{
    return port.error() != QSerialPort::NoError && port.error() != QSerialPort::TimeoutError;
}

int RemainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
}

}  // namespace

SerialLib::SerialLib() = default;

SerialLib::~SerialLib()
{
    SerialClose();
}

int32_t SerialLib::SerialInit(int32_t frameLength, int32_t portCount)
{
    if (frameLength != FrameLength || portCount < 1)
        return SerialBadArgument;
    portCount_ = portCount;
    return SerialOk;
}

int32_t SerialLib::SerialOpen(const std::string& portName, int32_t baud)
{
    SerialClose();
    const int n = ComPortIndex(portName);
    if (n == 0 || n > portCount_ || baud <= 0)
        return SerialBadArgument;
    const std::string device = ResolveComPort(portName, appFolder_, MachineSerialPorts);
    if (device.empty())
        return SerialNoDevice;

    auto port = std::make_unique<QSerialPort>();
    port->setPortName(QString::fromStdString(device));
    if (!port->open(QIODevice::ReadWrite))
        return SerialOpenFailed;
    const bool configured = port->setBaudRate(baud) && port->setDataBits(QSerialPort::Data8)
                            && port->setParity(QSerialPort::NoParity)
                            && port->setStopBits(QSerialPort::OneStop)
                            && port->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        port->close();
        return SerialOpenFailed;
    }
    port_ = std::move(port);
    portPath_ = device;
    owedBytes_ = 0;
    return SerialOk;
}

int32_t SerialLib::SerialTransact(std::array<uint8_t, 13>& frame, int32_t timeoutMs,
                                  int16_t /*flagA*/, int16_t /*flagB*/, int32_t mode)
{
    lastTimeoutMs_ = timeoutMs;
    lastMode_ = mode;
    if (!port_ || !port_->isOpen())
        return SerialNotOpen;
    port_->clearError();
    if (owedBytes_ > 0)
        WaitOutLateReply();
    // A reply that came after an earlier time-out must not pass for this one.
    port_->clear(QSerialPort::Input);
    port_->clearError();

    const int waitMs = ScaledTimeout(timeoutMs);
    if (const int32_t written = WriteFrame(frame, waitMs); written != SerialOk)
        return written;
    // The wait for the reply starts once the request is on its way, so a busy program does not
    // spend the unit's time on its own write.
    const int32_t result = ReadReply(frame, QDeadlineTimer(waitMs));
    if (result == SerialTimedOut)
        NoteTimeOut(timeoutMs);
    return result;
}

int32_t SerialLib::WriteFrame(const std::array<uint8_t, 13>& frame, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    if (port_->write(reinterpret_cast<const char*>(frame.data()), FrameLength) != FrameLength)
        return SerialWriteFailed;
    // At least one attempt whatever the clock says: a thread that was held up before it could
    // write has not yet asked the unit anything.
    while (port_->bytesToWrite() > 0) {
        if (!port_->waitForBytesWritten(RemainingMs(deadline)) && PortBroke(*port_))
            return SerialWriteFailed;
        if (port_->bytesToWrite() > 0 && deadline.hasExpired())
            return SerialWriteFailed;
    }
    return SerialOk;
}

int32_t SerialLib::ReadReply(std::array<uint8_t, 13>& frame, const QDeadlineTimer& deadline)
{
    while (port_->bytesAvailable() < FrameLength) {
        if (deadline.hasExpired())
            return SerialTimedOut;
        if (!port_->waitForReadyRead(RemainingMs(deadline)) && PortBroke(*port_))
            return SerialDeviceLost;
    }
    port_->read(reinterpret_cast<char*>(frame.data()), FrameLength);
    return SerialOk;
}

// The unit may still send what it has not sent of this reply; the next transaction waits for it.
void SerialLib::NoteTimeOut(int32_t timeoutMs)
{
    owedBytes_ = FrameLength - std::min<qint64>(port_->bytesAvailable(), FrameLength);
    port_->readAll();
    guardMs_ = ScaledTimeout(std::max(timeoutMs, LateReplyGuardMs));
}

// Reads and drops the late reply's bytes until they are all in or the line has been quiet for
// the guard; a unit that stayed silent costs the guard once. A line that never goes quiet is
// given up on after a few guards.
void SerialLib::WaitOutLateReply()
{
    int64_t owed = owedBytes_;
    owedBytes_ = 0;
    QDeadlineTimer quiet(guardMs_);
    const QDeadlineTimer limit(4LL * guardMs_);
    while (owed > 0 && !quiet.hasExpired() && !limit.hasExpired()) {
        if (const qint64 got = port_->bytesAvailable(); got > 0) {
            owed -= got;
            port_->readAll();
            quiet.setRemainingTime(guardMs_);
            continue;
        }
        const int ms = static_cast<int>(std::min(quiet.remainingTime(), limit.remainingTime()));
        if (!port_->waitForReadyRead(std::max(1, ms)) && PortBroke(*port_))
            break;
    }
}

void SerialLib::SerialClose()
{
    if (port_) {
        port_->close();
        port_.reset();
    }
    portPath_.clear();
}

int16_t SerialLib::SerialIsOpen() const
{
    return port_ && port_->isOpen() ? -1 : 0;
}

std::string SerialLib::OpenPortPath() const
{
    return portPath_;
}

int SerialLib::ScaledTimeout(int32_t timeoutMs) const
{
    const double scaled = std::nearbyint(timeoutMs * timeoutScale_);
    const double least = std::min<double>(timeoutMs, MinScaledTimeoutMs);
    return static_cast<int>(std::clamp(std::max(scaled, least), 0.0, 2147483647.0));
}
