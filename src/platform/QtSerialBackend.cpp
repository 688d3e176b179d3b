#include "platform/QtSerialBackend.h"

#include <QMetaObject>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

QtSerialBackend::QtSerialBackend(QObject *parent) : SerialBackend(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialBackend::relayReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialBackend::onError);
}

void QtSerialBackend::relayReadyRead()
{
    // One relay waits at a time: the receive event it raises reads everything waiting then.
    if (m_relayPosted)
        return;
    m_relayPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_relayPosted = false;
            emit readyRead();
        },
        Qt::QueuedConnection);
}

bool QtSerialBackend::configure(const LineSettings &s)
{
    QSerialPort::Parity parity = s.parity == 'e' ? QSerialPort::EvenParity
                                 : s.parity == 'o' ? QSerialPort::OddParity
                                                   : QSerialPort::NoParity;
    return m_port.setBaudRate(s.baud) && m_port.setParity(parity)
           && m_port.setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits))
           && m_port.setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
           && m_port.setFlowControl(QSerialPort::NoFlowControl);
}

bool QtSerialBackend::open(const QString &device, const LineSettings &settings, QString *reason)
{
    m_device = device;
    m_settings = settings;
    m_port.setPortName(device);
    // Settings given before the open are applied by it: a format the device refuses fails the open.
    configure(settings);
    if (!m_port.open(QIODevice::ReadWrite)) {
        if (reason)
            *reason = m_port.errorString();
        m_port.clearError();
        return false;
    }
    return true;
}

void QtSerialBackend::close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QtSerialBackend::isOpen() const
{
    return m_port.isOpen();
}

bool QtSerialBackend::applySettings(const LineSettings &settings, QString *reason)
{
    if (settings == m_settings && m_port.isOpen())
        return true;
    if (!m_port.isOpen()) {
        m_settings = settings;
        return true;
    }
    if (settings.parity == m_settings.parity && settings.dataBits == m_settings.dataBits
        && settings.stopBits == m_settings.stopBits && m_port.setBaudRate(settings.baud)) {
        m_settings = settings;
        return true;
    }
    // Parity and frame changes: reopen at the new settings.
    m_port.close();
    return open(m_device, settings, reason);
}

qint64 QtSerialBackend::write(const QByteArray &bytes)
{
    if (!m_port.isOpen())
        return -1;
    qint64 n = m_port.write(bytes);
    m_port.flush();
    return n;
}

QByteArray QtSerialBackend::readAll()
{
    return m_port.isOpen() ? m_port.readAll() : QByteArray();
}

qint64 QtSerialBackend::bytesAvailable() const
{
    return m_port.isOpen() ? m_port.bytesAvailable() : 0;
}

qint64 QtSerialBackend::bytesToWrite() const
{
    return m_port.isOpen() ? m_port.bytesToWrite() : 0;
}

qint64 QtSerialBackend::queuedOutput() const
{
    return bytesToWrite() + systemQueued();
}

int QtSerialBackend::systemQueued() const
{
#ifdef Q_OS_UNIX
    int queued = 0;
    if (m_port.isOpen() && ::ioctl(static_cast<int>(m_port.handle()), TIOCOUTQ, &queued) == 0)
        return queued;
#endif
    return 0;
}

void QtSerialBackend::clearInput()
{
    if (m_port.isOpen()) {
        m_port.clear(QSerialPort::Input);
        m_port.readAll();
    }
}

void QtSerialBackend::clearOutput()
{
    // Only what is still waiting is discarded. A discard with nothing waiting is not harmless on
    // every device: on a pseudo-terminal it also drops bytes already written that the far end
    // has not taken in yet.
    if (m_port.isOpen() && (m_port.bytesToWrite() > 0 || systemQueued() > 0))
        m_port.clear(QSerialPort::Output);
}

void QtSerialBackend::onError(QSerialPort::SerialPortError e)
{
    if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError) {
        if (!m_port.isOpen())
            return;
        QString reason = m_port.errorString();
        m_port.close();
        m_port.clearError();
        emit hungUp(reason);
    }
}
