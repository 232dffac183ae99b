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
    return SerialOk;
}

int32_t SerialLib::SerialTransact(std::array<uint8_t, 13>& frame, int32_t timeoutMs,
                                  int16_t /*flagA*/, int16_t /*flagB*/, int32_t /*mode*/)
{
    if (!port_ || !port_->isOpen())
        return SerialNotOpen;
    const QDeadlineTimer deadline(ScaledTimeout(timeoutMs));
    port_->clearError();
    // A reply that came after an earlier time-out must not pass for this one.
    port_->clear(QSerialPort::Input);
    port_->clearError();

    if (port_->write(reinterpret_cast<const char*>(frame.data()), FrameLength) != FrameLength)
        return SerialWriteFailed;
    while (port_->bytesToWrite() > 0) {
        if (deadline.hasExpired())
            return SerialTimedOut;
        if (!port_->waitForBytesWritten(RemainingMs(deadline)) && PortBroke(*port_))
            return SerialWriteFailed;
    }
    return ReadReply(frame, deadline);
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
    return static_cast<int>(std::clamp(scaled, 0.0, 2147483647.0));
}
