#pragma once
// Paces a byte stream at the line's speed: each byte is handed on when its last bit would have
// crossed the line (10 bit times a byte, 11 with a parity bit), one after the other. Deadlines
// are absolute (taken from a monotonic clock when the byte is queued behind the bytes still in
// flight), so a late timer does not push later bytes further back; how late the pacer handed a
// byte on is recorded, so a test can tell a slow machine from a fault.
//
// Used for both directions of a simulated far side: bytes it writes (sink: the transport's send)
// and bytes it receives (sink: its own parser), so both ends of a link see a real line's timing.
//
//   BytePacer out([&](const QByteArray &b) { transport.send(b); });
//   out.setLine(9600, false);          // 1.04 ms a byte
//   out.write(frame, [] { ... });      // `done` runs once the frame's last byte is out
//
// A pacer at baud 0 hands everything on at once (no pacing).

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class BytePacer : public QObject
{
    Q_OBJECT
public:
    using Sink = std::function<void(const QByteArray &bytes)>;

    explicit BytePacer(Sink sink, QObject *parent = nullptr);

    // The line's speed for bytes written from now on; bytes already queued keep their deadlines.
    void setLine(int baud, bool parity);
    int baud() const { return m_baud; }
    // Nanoseconds one byte takes at this baud and parity (start, 8 data, [parity,] stop bit).
    static qint64 byteTimeNs(int baud, bool parity);

    // Queues bytes behind those still in flight; `done` runs after the last of them was handed on
    // (at once when unpaced).
    void write(const QByteArray &bytes, std::function<void()> done = {});
    // Drops what is still queued (their `done` callbacks do not run).
    void clear();
    // Bytes still waiting for their deadline.
    qsizetype pending() const;

    // The largest delay, in nanoseconds, between a byte's deadline and the moment it was handed
    // on, over the pacer's life; and that of the bytes handed on since the last reset.
    qint64 worstLatenessNs() const { return m_worstLateness; }
    void resetLateness() { m_worstLateness = 0; }
    // Over the pacer's life: how late the last byte of each write was handed on, summed (the
    // delay the pacer itself added to whatever waits for a whole write).
    qint64 totalLatenessNs() const { return m_totalLateness; }

    // Hands each write on in one piece when its last byte's deadline comes (a far side that
    // writes a whole answer at once), instead of byte by byte.
    void setWholeWrites(bool whole) { m_whole = whole; }

private:
    struct Item {
        qint64 deadline; // ns on m_clock
        char byte;
        bool carriesByte;           // false: a marker that only ends an empty write
        bool last = false;          // the last item of a write
        std::function<void()> done; // set on the last item of a write
    };
    void release();
    void arm();

    Sink m_sink;
    int m_baud = 0;
    bool m_parity = false;
    QElapsedTimer m_clock;
    qint64 m_lastDeadline = 0;
    std::deque<Item> m_queue;
    QTimer m_timer;
    qint64 m_worstLateness = 0;
    qint64 m_totalLateness = 0;
    bool m_whole = false;
};
