#include "link/qt/SerialLib.h"

#include "link/ComPortPath.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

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

// An error that the port's notifiers report on their own: the line may be gone.
bool LineError(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError
           || error == QSerialPort::WriteError;
}

// Closes the port with its device still held until the port's lock file is gone. The port removes
// the lock only after closing its descriptor, and a pseudo-terminal's number is handed out again
// as soon as its last descriptor closes: in between, another program's new terminal of that number
// would meet the lock and not open.
void CloseHolding(QSerialPort& port)
{
    const int held = ::fcntl(static_cast<int>(port.handle()), F_DUPFD_CLOEXEC, 0);
    port.close();
    if (held >= 0)
        ::close(held);
}

// The terminal was hung up or its device removed.
bool LineGone(const QSerialPort& port)
{
    pollfd line{static_cast<int>(port.handle()), 0, 0};
    return ::poll(&line, 1, 0) == 1 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

SerialLib::SerialLib() : watch_(std::make_unique<QObject>()) {}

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
        CloseHolding(*port);
        return SerialOpenFailed;
    }
    port_ = std::move(port);
    portPath_ = device;
    owedBytes_ = 0;
    WatchLine();
    return SerialOk;
}

// A device that goes away while no transaction runs is met by the port's read notifier, which
// would then report it on every pass of the event loop. Once the notifier's call has returned,
// the port is closed if its line is gone.
void SerialLib::WatchLine()
{
    QSerialPort* watched = port_.get();
    const auto closeIfGone = [this, watched] {
        if (port_.get() == watched && LineGone(*port_))
            SerialClose();
    };
    QObject::connect(watched, &QSerialPort::errorOccurred, watch_.get(),
                     [this, closeIfGone](QSerialPort::SerialPortError error) {
                         if (LineError(error))
                             QMetaObject::invokeMethod(watch_.get(), closeIfGone, Qt::QueuedConnection);
                     });
}

int32_t SerialLib::SerialTransact(std::array<uint8_t, 13>& frame, int32_t timeoutMs,
                                  int16_t /*flagA*/, int16_t /*flagB*/, int32_t mode)
{
    lastTimeoutMs_ = timeoutMs;
    lastMode_ = mode;
    if (!port_ || !port_->isOpen())
        return SerialNotOpen;
    const int32_t result = Exchange(frame, timeoutMs);
    if (result != SerialOk)
        EndFailedExchange();
    return result;
}

int32_t SerialLib::Exchange(std::array<uint8_t, 13>& frame, int32_t timeoutMs)
{
    port_->clearError();
    if (owedBytes_ > 0 && !WaitOutLateReply())
        return SerialDeviceLost;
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

// Nothing of a failed request may go out later: the port would send its unwritten bytes as soon
// as the line takes them, after the failure was reported. A port whose device went away is
// closed: its notifier would retry those bytes for ever on the dead line, and the port would keep
// its lock; the next SerialOpen opens it anew.
void SerialLib::EndFailedExchange()
{
    if (PortBroke(*port_)) {
        SerialClose();
        return;
    }
    port_->clear(QSerialPort::Output);
    port_->clearError();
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
// given up on after a few guards. False when the port broke meanwhile.
bool SerialLib::WaitOutLateReply()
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
            return false;
    }
    return true;
}

void SerialLib::SerialClose()
{
    if (port_) {
        CloseHolding(*port_);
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
