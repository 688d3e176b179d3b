#pragma once
// An in-process serial wire: the tool's SerialControl opens "inproc:NAME" and talks to a peer
// object in the same process (the tests' simulated chip, board or monitor). Bytes cross through
// the event loop, as a real port's would. When the two ends' line settings differ, bytes arrive
// garbled, as on a real line at the wrong baud or parity.
//
// A paced wire (setPaced) is a line with a real UART at the tool's end: the bytes the tool writes
// occupy the line for their wire time at the tool's settings (start, data, parity and stop bits),
// one after the other, and reach the peer as each one's last bit would. A close of the tool's
// port, or a change of its settings, while bytes are still on the line hands the peer the rest
// garbled (they went out at other settings), and counts them (cutBytes). An unpaced wire hands
// every byte on at once.
//
// A paced wire with the system queue on (setSystemQueue) also models the output queue of the
// system beneath a real port: a byte the tool wrote whose first bit has not begun to cross the
// line is still queued. queuedOutput() counts such bytes and clearOutput() drops them (they
// never reach the peer; counted in droppedBytes). The byte already on the line stays there
// through a clear. With the queue off the line holds every byte written: nothing is queued, and
// a clear does nothing.

#include "platform/SerialBackend.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>

class InProcessBackend;

// The peer's end of a wire. Create one with a name, point a COM number at "inproc:NAME".
class InProcessWire : public QObject
{
    Q_OBJECT
public:
    explicit InProcessWire(const QString &name, QObject *parent = nullptr);
    ~InProcessWire() override;

    static InProcessWire *find(const QString &name);
    QString name() const { return m_name; }

    // The peer's own line settings; bytes are garbled while the tool's differ.
    void setPeerSettings(const LineSettings &s) { m_peerSettings = s; m_peerSettingsSet = true; }
    // The tool side's current state.
    bool toolOpen() const;
    LineSettings toolSettings() const;

    // Peer to tool.
    void send(const QByteArray &bytes);
    // The peer goes away: the tool's port reports a lost device and closes.
    void hangUp();
    // Refuse the next opens (a busy or missing device).
    void setRefuseOpen(bool refuse) { m_refuseOpen = refuse; }

    // The tool's bytes take their wire time (see above).
    void setPaced(bool paced) { m_paced = paced; }
    bool paced() const { return m_paced; }
    // Bytes the tool wrote that were still on the line when it closed its port or changed its
    // settings, over the wire's life.
    qint64 cutBytes() const { return m_cutBytes; }
    // The system's output queue on a paced wire (see above).
    void setSystemQueue(bool on) { m_systemQueue = on; }
    bool systemQueue() const { return m_systemQueue; }
    // Bytes the tool wrote that a clear dropped from the queue before they began, over the
    // wire's life.
    qint64 droppedBytes() const { return m_droppedBytes; }

signals:
    // Tool to peer, as the tool wrote them (after garbling on a settings mismatch).
    void received(const QByteArray &bytes);
    void toolOpened();
    void toolClosed();

private:
    friend class InProcessBackend;
    QByteArray garble(const QByteArray &bytes) const;
    bool mismatch() const;

    QString m_name;
    QPointer<InProcessBackend> m_tool;
    LineSettings m_peerSettings;
    bool m_peerSettingsSet = false;
    bool m_refuseOpen = false;
    bool m_paced = false;
    bool m_systemQueue = false;
    qint64 m_cutBytes = 0;
    qint64 m_droppedBytes = 0;
};

class InProcessBackend : public SerialBackend
{
    Q_OBJECT
public:
    explicit InProcessBackend(QObject *parent = nullptr);
    ~InProcessBackend() override;

    bool open(const QString &device, const LineSettings &settings, QString *reason) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool applySettings(const LineSettings &settings, QString *reason) override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    qint64 bytesAvailable() const override { return m_in.size(); }
    qint64 bytesToWrite() const override { return 0; }
    // Without the system queue, written bytes go onto the line at once (the line paces them).
    qint64 queuedOutput() const override;
    void clearInput() override { m_in.clear(); }
    void clearOutput() override;

    LineSettings settings() const { return m_settings; }

private:
    friend class InProcessWire;
    void deliver(const QByteArray &bytes);
    void lose();
    // Tool to peer through the event loop.
    void handOn(const QByteArray &bytes);
    // Hands on the bytes whose last bit has crossed the line.
    void releaseSent();
    // The tool's line changes under the bytes still on it: they reach the peer garbled.
    void cutLine();
    void armRelease();
    // Whether a byte waits in the system's queue until its first bit begins to cross.
    bool queues() const;
    // The index in m_line of the first byte still queued at `now` (the size when none is): the
    // queued bytes are the last ones, whose first bit begins after `now`.
    std::size_t queuedFrom(qint64 now) const;

    struct LineByte {
        qint64 startNs; // when its first bit begins to cross the line (m_clock)
        qint64 endNs;   // when its last bit has crossed the line
        char byte;
    };

    QPointer<InProcessWire> m_wire;
    LineSettings m_settings;
    QByteArray m_in;
    bool m_open = false;
    QElapsedTimer m_clock;
    std::deque<LineByte> m_line;
    qint64 m_lineEndNs = 0;
    QTimer m_release;
};
