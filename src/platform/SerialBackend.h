#pragma once
// The device beneath SerialControl: a real serial port or an in-process wire to a test peer.

#include <QByteArray>
#include <QObject>
#include <QString>

struct LineSettings {
    qint32 baud = 9600;
    char parity = 'n'; // 'n', 'e' or 'o'
    int dataBits = 8;
    int stopBits = 1;
    bool operator==(const LineSettings &) const = default;
};

class SerialBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialBackend() override = default;

    // Opens the device at the given settings; on failure `reason` holds the system's reason.
    virtual bool open(const QString &device, const LineSettings &settings, QString *reason) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Changes the settings of an open device (the backend may reopen it to do so).
    virtual bool applySettings(const LineSettings &settings, QString *reason) = 0;
    virtual qint64 write(const QByteArray &bytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual qint64 bytesToWrite() const = 0;
    // Bytes written that have not reached the line yet: the port's own buffer and the system's
    // output queue. A wait for them to go runs the event loop (SerialControl::drainOutput).
    virtual qint64 queuedOutput() const = 0;
    virtual void clearInput() = 0;
    virtual void clearOutput() = 0;

signals:
    void readyRead();
    // The device went away (unplugged, peer hung up); the port is closed afterwards.
    void hungUp(const QString &reason);
};
