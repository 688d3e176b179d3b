/*
 * Paces bytes toward a sink by giving each one an absolute deadline on a monotonic clock, queueing
 * it, and arming a single-shot precise timer for the front of the queue. release hands every due
 * byte on in one batch and runs each write's done callback right after that write's bytes. At baud
 * 0 with nothing queued, a write goes straight through; otherwise it waits behind the bytes still
 * queued.
 */
#include "peers/BytePacer.h"

#include <algorithm>

BytePacer::BytePacer(Sink sink, QObject *parent) : QObject(parent), m_sink(std::move(sink))
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BytePacer::release);
}

void BytePacer::setLine(int baud, bool parity)
{
    m_baud = baud;
    m_parity = parity;
}

qint64 BytePacer::byteTimeNs(int baud, bool parity)
{
    if (baud <= 0)
        return 0;
    const qint64 bits = parity ? 11 : 10;
    // At 9600 without parity this is 10e9/9600 = 1041666 ns, since the integer division rounds
    // down.
    return bits * 1'000'000'000LL / baud;
}

void BytePacer::write(const QByteArray &bytes, std::function<void()> done)
{
    // At baud 0 a write still queues while bytes are pending, with a zero step, so it cannot
    // overtake them.
    if (m_baud <= 0 && m_queue.empty()) {
        if (!bytes.isEmpty())
            m_sink(bytes);
        if (done)
            done();
        return;
    }
    const qint64 step = byteTimeNs(m_baud, m_parity);
    // Starting from the later of the last deadline and now keeps writes in order and restarts the
    // timing after an idle line. Three bytes at 115200 written when idle fall due at now + 86805,
    // 173610 and 260415 ns.
    qint64 deadline = std::max(m_lastDeadline, m_clock.nsecsElapsed());
    const qint64 end = deadline + step * bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        deadline += step;
        // In whole mode every byte gets the write's end deadline, so they are released together.
        m_queue.push_back({m_whole ? end : deadline, bytes[i], true, false, {}});
    }
    if (bytes.isEmpty())
        m_queue.push_back({deadline, 0, false, false, {}});
    m_queue.back().done = std::move(done);
    m_queue.back().last = true;
    m_lastDeadline = deadline;
    arm();
}

void BytePacer::clear()
{
    m_queue.clear();
    m_timer.stop();
    // Resetting the last deadline lets the next write start from now.
    m_lastDeadline = 0;
}

qsizetype BytePacer::pending() const
{
    return static_cast<qsizetype>(m_queue.size());
}

void BytePacer::arm()
{
    if (m_queue.empty()) {
        m_timer.stop();
        return;
    }
    const qint64 waitNs = m_queue.front().deadline - m_clock.nsecsElapsed();
    // Whole milliseconds, rounded down: an early tick releases nothing and re-arms.
    m_timer.start(static_cast<int>(std::max<qint64>(0, waitNs / 1'000'000)));
}

void BytePacer::release()
{
    const qint64 now = m_clock.nsecsElapsed();
    QByteArray out;
    while (!m_queue.empty() && m_queue.front().deadline <= now) {
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        if (item.carriesByte) {
            // Items are only released once due, so this lateness is never negative.
            m_worstLateness = std::max(m_worstLateness, now - item.deadline);
            out.append(item.byte);
        }
        if (item.last)
            m_totalLateness += now - item.deadline;
        if (item.done) {
            // A write ends here: its bytes go out before its callback, which may change the line
            // for the bytes after it.
            if (!out.isEmpty())
                m_sink(out);
            out.clear();
            item.done();
        }
    }
    if (!out.isEmpty())
        m_sink(out);
    arm();
}
