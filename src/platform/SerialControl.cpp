#include "platform/SerialControl.h"

#include "link/LinkTiming.h"
#include "platform/InProcessSerial.h"
#include "platform/LocalWait.h"
#include "platform/PortMap.h"
#include "platform/QtSerialBackend.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>

Q_LOGGING_CATEGORY(lcSerial, "qmk.serial")

namespace {
// How long a close waits for the output queues to empty beyond the wire time of what was
// written: a port that does not send (a stalled device) cannot hang it.
constexpr int kQueueBoundMs = 2000;
// How often a wait for the queues looks at them again.
constexpr int kQueuePollMs = 2;
} // namespace

SerialControl::SerialControl(QObject *parent) : QObject(parent)
{
    m_line = *parseSettings(m_settings);
    m_clock.start();
    m_waiter = [](const std::function<bool()> &done, QDeadlineTimer deadline) { LocalWait::until(done, deadline); };
}

SerialControl::~SerialControl()
{
    if (m_backend)
        m_backend->close();
}

std::optional<LineSettings> SerialControl::parseSettings(const QString &text, QString *reason)
{
    auto refuse = [&](const QString &why) -> std::optional<LineSettings> {
        if (reason)
            *reason = QStringLiteral("settings \"%1\": %2").arg(text, why);
        return std::nullopt;
    };
    QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return refuse(QStringLiteral("expected baud,parity,data bits,stop bits"));
    bool ok = false;
    LineSettings s;
    s.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || s.baud <= 0)
        return refuse(QStringLiteral("invalid baud rate"));
    QString p = parts[1].trimmed().toLower();
    if (p != u"n" && p != u"e" && p != u"o")
        return refuse(QStringLiteral("invalid parity"));
    s.parity = p[0].toLatin1();
    s.dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || s.dataBits < 5 || s.dataBits > 8)
        return refuse(QStringLiteral("%1 data bits are not supported (5 to 8)").arg(parts[2].trimmed()));
    QString stop = parts[3].trimmed();
    if (stop == u"1")
        s.stopBits = 1;
    else if (stop == u"2")
        s.stopBits = 2;
    else
        return refuse(QStringLiteral("%1 stop bits are not supported (1 or 2)").arg(stop));
    return s;
}

SerialControl::OpenError SerialControl::setCommPort(int port)
{
    if (PortOpen())
        return OpenError::AlreadyOpen;
    if (port < 1 || port > 16)
        return OpenError::InvalidPortNumber;
    m_commPort = port;
    return OpenError::None;
}

SerialControl::OpenError SerialControl::setSettings(const QString &settings)
{
    QString reason;
    auto parsed = parseSettings(settings, &reason);
    if (!parsed) {
        m_lastError = reason;
        return OpenError::BadSettings;
    }
    // A change on an open port lets what was written leave the line first.
    if (PortOpen() && !(*parsed == m_line))
        waitForLineIdle();
    if (PortOpen() && !m_backend->applySettings(*parsed, &reason)) {
        // The device refused the new format: it is not left running at the old one.
        m_backend->close();
        m_lastError = reason;
        return OpenError::BadSettings;
    }
    m_settings = settings;
    m_line = *parsed;
    return OpenError::None;
}

bool SerialControl::PortOpen() const
{
    return m_backend && m_backend->isOpen();
}

std::unique_ptr<SerialBackend> SerialControl::makeBackend(const QString &device)
{
    if (device.startsWith(QStringLiteral("inproc:")))
        return std::make_unique<InProcessBackend>();
    return std::make_unique<QtSerialBackend>();
}

SerialControl::OpenError SerialControl::setPortOpen(bool open, OpenReport report)
{
    if (!open) {
        if (PortOpen())
            waitForLineIdle();
        if (m_backend)
            m_backend->close();
        m_lineIdleNs = 0;
        return OpenError::None;
    }
    if (PortOpen())
        return OpenError::AlreadyOpen;
    return openDevice(report);
}

SerialControl::OpenError SerialControl::openDevice(OpenReport report)
{
    m_device = PortMap::deviceFor(m_commPort);
    if (m_device.isEmpty()) {
        const QString reason = QStringLiteral("no serial device is mapped to this number");
        m_lastError = QStringLiteral("COM%1: %2").arg(m_commPort).arg(reason);
        if (report == OpenReport::Print)
            printOpenFailure(reason);
        return OpenError::NoSuchDevice;
    }
    if (!m_backend || (dynamic_cast<InProcessBackend *>(m_backend.get()) != nullptr) != m_device.startsWith(QStringLiteral("inproc:"))) {
        m_backend = makeBackend(m_device);
        connect(m_backend.get(), &SerialBackend::readyRead, this, &SerialControl::OnComm);
        connect(m_backend.get(), &SerialBackend::hungUp, this, [this](const QString &reason) {
            m_lastError = reason;
            m_lineIdleNs = 0; // nothing more leaves through a vanished device
            emit portLost(reason);
        });
    }
    QString reason;
    if (!m_backend->open(m_device, m_line, &reason)) {
        m_lastError = QStringLiteral("%1: %2").arg(m_device, reason);
        if (report == OpenReport::Print)
            printOpenFailure(reason);
        return OpenError::OpenFailed;
    }
    m_lastError.clear();
    return OpenError::None;
}

void SerialControl::printOpenFailure(const QString &reason) const
{
    // The window's messages stay as each caller writes them; the port number tried, its device
    // and the system's reason are for whoever runs the program from a terminal.
    const QString device = m_device.isEmpty() ? QString() : m_device + QStringLiteral(": ");
    qCWarning(lcSerial).noquote() << QStringLiteral("cannot open COM%1: %2%3").arg(m_commPort).arg(device, reason);
}

qint64 SerialControl::InBufferCount() const
{
    return m_backend ? m_backend->bytesAvailable() : 0;
}

qint64 SerialControl::OutBufferCount() const
{
    return m_backend ? m_backend->bytesToWrite() : 0;
}

void SerialControl::clearInBuffer()
{
    if (m_backend)
        m_backend->clearInput();
}

void SerialControl::clearOutBuffer()
{
    if (!m_backend)
        return;
    // What the queues held never reaches the line.
    const qint64 discarded = m_backend->queuedOutput();
    m_backend->clearOutput();
    if (discarded > 0)
        m_lineIdleNs = std::max(m_clock.nsecsElapsed(), m_lineIdleNs - LinkTiming::wireNs(m_settings, discarded));
}

SerialControl::DrainEnd SerialControl::drainOutput(int msecs)
{
    if (!PortOpen() || m_backend->queuedOutput() <= 0)
        return DrainEnd::Drained;
    // The queues are empty once the last byte written has begun to cross the line.
    const qint64 lastByteBegins = m_lineIdleNs - LinkTiming::wireNs(m_settings, 1);
    return waitForLine([this] { return m_backend->queuedOutput() <= 0; }, lastByteBegins,
                       QDeadlineTimer(std::max(0, msecs), Qt::PreciseTimer));
}

QByteArray SerialControl::Input()
{
    return PortOpen() ? m_backend->readAll() : QByteArray();
}

qint64 SerialControl::Output(const QByteArray &bytes)
{
    if (!PortOpen())
        return -1;
    const qint64 written = m_backend->write(bytes);
    if (written > 0) {
        // The bytes follow those still on the line, at the settings in force now.
        const qint64 now = m_clock.nsecsElapsed();
        m_lineIdleNs = std::max(now, m_lineIdleNs) + LinkTiming::wireNs(m_settings, written);
    }
    return written;
}

void SerialControl::cutLine()
{
    ++m_cuts;
    // Nothing queued is left for a close to wait for.
    clearOutBuffer();
    m_lineIdleNs = 0;
}

bool SerialControl::lineBusy() const
{
    return PortOpen() && (m_clock.nsecsElapsed() < m_lineIdleNs || m_backend->queuedOutput() > 0);
}

void SerialControl::waitForLineIdle()
{
    if (!lineBusy())
        return;
    const qint64 wireLeftMs = std::max<qint64>(0, (m_lineIdleNs - m_clock.nsecsElapsed() + 999'999) / 1'000'000);
    waitForLine([this] { return !lineBusy(); }, m_lineIdleNs, QDeadlineTimer(wireLeftMs + kQueueBoundMs, Qt::PreciseTimer));
}

SerialControl::DrainEnd SerialControl::waitForLine(const std::function<bool()> &idle, qint64 dueNs, QDeadlineTimer bound)
{
    const quint64 cuts = m_cuts;
    auto end = [&]() -> std::optional<DrainEnd> {
        if (m_cuts != cuts)
            return DrainEnd::Cut;
        if (!PortOpen())
            return DrainEnd::PortGone;
        if (idle())
            return DrainEnd::Drained;
        return std::nullopt;
    };
    std::optional<DrainEnd> over = end();
    while (!over && !bound.hasExpired()) {
        // Until the bytes are due to be out; after that, a look every few milliseconds.
        // A queue still holding bytes after that (a slow reader at the far end) is looked at
        // again after about their own wire time.
        const qint64 queuedNs = m_backend ? LinkTiming::wireNs(m_settings, std::max<qint64>(0, m_backend->queuedOutput() - 1)) : 0;
        const qint64 leftNs = std::max(dueNs - m_clock.nsecsElapsed(), queuedNs);
        const qint64 stepMs = std::max<qint64>(kQueuePollMs, (leftNs + 999'999) / 1'000'000);
        m_waiter([&] { return end().has_value(); },
                 QDeadlineTimer(std::min(stepMs, std::max<qint64>(1, bound.remainingTime())), Qt::PreciseTimer));
        over = end();
    }
    return over.value_or(DrainEnd::Bound);
}
