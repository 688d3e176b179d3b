#pragma once
// The one serial port of the window, with the property set the link layer uses: port number,
// settings text such as "9600,e,8,1", open/closed, bytes waiting in and out, binary input and
// output, and a receive signal. Port numbers 1..16 map to system devices through PortMap.

#include "platform/SerialBackend.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class SerialControl : public QObject
{
    Q_OBJECT
public:
    enum class OpenError { None, InvalidPortNumber, AlreadyOpen, NoSuchDevice, OpenFailed, BadSettings };

    explicit SerialControl(QObject *parent = nullptr);
    ~SerialControl() override;

    int CommPort() const { return m_commPort; }
    // Fails with AlreadyOpen while the port is open: the number names the device that is open.
    OpenError setCommPort(int port);

    QString Settings() const { return m_settings; }
    // Parses "baud,p,d,s"; applied at once when the port is open. BadSettings for a text or a
    // line format the port cannot take (4 data bits, 1.5 stop bits, a baud the device refuses),
    // with the reason in lastErrorText(); the settings stay as they were, and an open port that
    // refuses the new format is closed rather than left at the old one.
    OpenError setSettings(const QString &settings);

    // Whether a failed open is printed on standard error.
    enum class OpenReport { Print, Quiet };

    bool PortOpen() const;
    // Opens or closes the port; the system's reason of a failed open is in lastErrorText(). A
    // failed open prints one line on standard error when it fails, "cannot open COMn: <device>:
    // <reason>", unless `report` is Quiet (an open that is only a side step of its caller).
    OpenError setPortOpen(bool open, OpenReport report = OpenReport::Print);
    QString lastErrorText() const { return m_lastError; }

    qint64 InBufferCount() const;
    qint64 OutBufferCount() const;
    void clearInBuffer();
    void clearOutBuffer();

    // How a wait for written bytes ended.
    enum class DrainEnd {
        Drained,  // nothing written is left in the output queues (or the port is closed)
        Cut,      // cutLine() during the wait: what was queued is dropped
        PortGone, // the port was closed or lost during the wait
        Bound,    // `msecs` passed with bytes still queued (a device that does not send)
    };
    // Waits, with the event loop running, until what was written has left the output queues
    // (the port's buffer and the system's queue), at most `msecs`: as a flush before discarding
    // the buffers should. A cut or the port's close or loss ends the wait at once.
    DrainEnd drainOutput(int msecs);
    // Whether a wait's end took the line from its caller: a cut, or the port closed or lost.
    static bool lineGone(DrainEnd end) { return end == DrainEnd::Cut || end == DrainEnd::PortGone; }

    QByteArray Input();
    qint64 Output(const QByteArray &bytes);

    // What was written is cut where it is: what the port's buffer and the system's output queue
    // hold is dropped (as clearOutBuffer() drops it), a wait for the line ends, and the next close
    // or settings change goes at once; only the byte already on the line may still finish.
    void cutLine();
    // Whether bytes written may still be on their way out (their wire time has not passed, or a
    // queue still holds some).
    bool lineBusy() const;

    // How a wait for the line runs the event loop (by default a local loop); the window puts in
    // one that keeps it from being unloaded under the wait.
    using EventWaiter = std::function<void(const std::function<bool()> &done, QDeadlineTimer deadline)>;
    void setEventWaiter(EventWaiter waiter) { m_waiter = std::move(waiter); }

    static std::optional<LineSettings> parseSettings(const QString &text, QString *reason = nullptr);

signals:
    // Bytes arrived (the receive event).
    void OnComm();
    // The device vanished while open.
    void portLost(const QString &reason);

private:
    std::unique_ptr<SerialBackend> makeBackend(const QString &device);
    OpenError openDevice(OpenReport report);
    void printOpenFailure(const QString &reason) const;
    // Waits until lineBusy() no longer holds, a cut, or the port's loss.
    void waitForLineIdle();
    // Runs the event loop until `idle` holds, a cut, the port's close or loss, or `bound`. It
    // sleeps until `dueNs` (m_clock), when `idle` is expected to hold, then looks again every few
    // milliseconds: nothing raises an event when the system's queue empties.
    DrainEnd waitForLine(const std::function<bool()> &idle, qint64 dueNs, QDeadlineTimer bound);

    int m_commPort = 1;
    QString m_settings = QStringLiteral("9600,n,8,1");
    LineSettings m_line;
    QString m_device;
    QString m_lastError;
    std::unique_ptr<SerialBackend> m_backend;
    EventWaiter m_waiter;
    QElapsedTimer m_clock;
    qint64 m_lineIdleNs = 0; // when the last byte written has crossed the line (m_clock)
    quint64 m_cuts = 0;
};
