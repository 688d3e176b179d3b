#include "platform/SerialControl.h"

#include "platform/InProcessSerial.h"
#include "platform/PortMap.h"
#include "platform/QtSerialBackend.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcSerial, "qmk.serial")

SerialControl::SerialControl(QObject *parent) : QObject(parent)
{
    m_line = *parseSettings(m_settings);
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
        if (m_backend)
            m_backend->close();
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
    if (m_backend)
        m_backend->clearOutput();
}

void SerialControl::drainOutput(int msecs)
{
    if (m_backend)
        m_backend->drain(msecs);
}

QByteArray SerialControl::Input()
{
    return PortOpen() ? m_backend->readAll() : QByteArray();
}

qint64 SerialControl::Output(const QByteArray &bytes)
{
    return PortOpen() ? m_backend->write(bytes) : -1;
}
