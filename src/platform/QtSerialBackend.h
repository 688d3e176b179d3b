#pragma once
// SerialBackend on QSerialPort. Parity and baud are set before open(); a parity change on an
// open port reopens it (a pseudo-terminal rejects it otherwise). queuedOutput() also counts the
// system's own output queue, so a flush that waits for it does not cut off a frame still on its
// way. The port writes its own buffer from the event loop.
// readyRead is passed on from the event loop, never from inside the port's own signal: the port
// does not signal again while a slot of its readyRead runs, and the receive event runs the event
// loop (its pause at low baud, and the handlers that wait inside it).

#include "platform/SerialBackend.h"

#include <QSerialPort>

class QtSerialBackend : public SerialBackend
{
    Q_OBJECT
public:
    explicit QtSerialBackend(QObject *parent = nullptr);

    bool open(const QString &device, const LineSettings &settings, QString *reason) override;
    void close() override;
    bool isOpen() const override;
    bool applySettings(const LineSettings &settings, QString *reason) override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;
    qint64 queuedOutput() const override;
    void clearInput() override;
    void clearOutput() override;

private:
    bool configure(const LineSettings &s);
    void onError(QSerialPort::SerialPortError e);
    // Bytes written to the device that the system has not sent yet.
    int systemQueued() const;
    void relayReadyRead();

    QSerialPort m_port;
    QString m_device;
    LineSettings m_settings;
    bool m_relayPosted = false;
};
