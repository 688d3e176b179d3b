/*
 * Implements both ends of the in-process wire. A name registry maps each wire name to its live
 * InProcessWire, and InProcessBackend::open finds the wire by the text after the colon and
 * attaches itself as the wire's tool. Bytes from the peer go through send, a queued deliver, m_in
 * and readyRead. Bytes from the tool go through write, either straight to handOn or onto the
 * m_line deque timed by m_clock and released by the single-shot m_release timer, then through the
 * queued received signal. Close, lose and the wire's destructor detach the two ends from each
 * other.
 */
#include "platform/InProcessSerial.h"

#include <QMetaObject>
#include <algorithm>
#include <map>

namespace {
// A function-local static is built on first use, whatever the order of static initialisation. It
// holds one entry per name, and a later wire of the same name replaces the earlier entry.
std::map<QString, InProcessWire *> &registry()
{
    static std::map<QString, InProcessWire *> r;
    return r;
}
} // namespace

InProcessWire::InProcessWire(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    registry()[name] = this;
}

InProcessWire::~InProcessWire()
{
    // The entry is erased only while it still points to this wire, because a newer wire of the
    // same name may own it.
    auto it = registry().find(m_name);
    if (it != registry().end() && it->second == this)
        registry().erase(it);
    if (m_tool)
        m_tool->lose();
}

InProcessWire *InProcessWire::find(const QString &name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

bool InProcessWire::toolOpen() const
{
    return m_tool && m_tool->isOpen();
}

LineSettings InProcessWire::toolSettings() const
{
    return m_tool ? m_tool->settings() : LineSettings{};
}

bool InProcessWire::mismatch() const
{
    // With no peer settings set, nothing is ever garbled. Stop bits are not compared, so a
    // stop-bit difference alone does not garble.
    if (!m_peerSettingsSet || !m_tool)
        return false;
    LineSettings t = m_tool->settings();
    return t.baud != m_peerSettings.baud || t.parity != m_peerSettings.parity || t.dataBits != m_peerSettings.dataBits;
}

namespace {
QByteArray garbled(QByteArray bytes)
{
    for (char &c : bytes)
        c = static_cast<char>(static_cast<quint8>(c) ^ 0xA5);
    return bytes;
}

// Nanoseconds one byte occupies the line: start bit, data bits, parity bit, stop bits.
qint64 byteNs(const LineSettings &s)
{
    // For example, 8 data bits, no parity and 1 stop bit make 10 bits; at 9600 baud, 10 × 10⁹ /
    // 9600 = 1,041,666 ns. A baud of 0 gives 0, so the bytes take no line time.
    const qint64 bits = 1 + s.dataBits + (s.parity == 'n' ? 0 : 1) + s.stopBits;
    return s.baud > 0 ? bits * 1'000'000'000LL / s.baud : 0;
}
} // namespace

QByteArray InProcessWire::garble(const QByteArray &bytes) const
{
    return mismatch() ? garbled(bytes) : bytes;
}

void InProcessWire::send(const QByteArray &bytes)
{
    // Garbling is judged when send is called. The QPointer drops the delivery if the backend is
    // gone before the event runs.
    QByteArray data = garble(bytes);
    QPointer<InProcessBackend> tool = m_tool;
    // Through the event loop, as a real port's receive event would come.
    QMetaObject::invokeMethod(
        this,
        [tool, data] {
            if (tool)
                tool->deliver(data);
        },
        Qt::QueuedConnection);
}

void InProcessWire::hangUp()
{
    QPointer<InProcessBackend> tool = m_tool;
    QMetaObject::invokeMethod(
        this,
        [tool] {
            if (tool)
                tool->lose();
        },
        Qt::QueuedConnection);
}

InProcessBackend::InProcessBackend(QObject *parent) : SerialBackend(parent)
{
    m_clock.start();
    m_release.setSingleShot(true);
    m_release.setTimerType(Qt::PreciseTimer);
    connect(&m_release, &QTimer::timeout, this, &InProcessBackend::releaseSent);
}

InProcessBackend::~InProcessBackend()
{
    close();
}

bool InProcessBackend::open(const QString &device, const LineSettings &settings, QString *reason)
{
    // Takes the text after the first ':', so "inproc:chip" gives "chip". With no colon, indexOf
    // returns -1 and the whole string is the name.
    QString name = device.mid(device.indexOf(u':') + 1);
    InProcessWire *wire = InProcessWire::find(name);
    if (!wire) {
        if (reason)
            *reason = QStringLiteral("No such device");
        return false;
    }
    // A backend may reopen on its own wire, and a tool that is attached but closed does not block
    // the open.
    if (wire->m_refuseOpen || (wire->m_tool && wire->m_tool != this && wire->m_tool->isOpen())) {
        if (reason)
            *reason = QStringLiteral("Device busy");
        return false;
    }
    m_wire = wire;
    m_settings = settings;
    m_in.clear();
    m_line.clear();
    m_lineEndNs = 0;
    m_open = true;
    wire->m_tool = this;
    // Emitted before open returns, synchronously.
    emit wire->toolOpened();
    return true;
}

void InProcessBackend::close()
{
    if (!m_open)
        return;
    // cutLine runs while m_wire is still set, so the cut bytes can still reach the peer.
    cutLine();
    m_open = false;
    m_in.clear();
    if (m_wire) {
        // Detach, so the wire neither reports this port open nor delivers to it once the port is
        // reopened on another wire.
        QPointer<InProcessWire> wire = m_wire;
        if (wire->m_tool == this)
            wire->m_tool = nullptr;
        m_wire = nullptr;
        emit wire->toolClosed();
    }
}

bool InProcessBackend::applySettings(const LineSettings &settings, QString *)
{
    // Unchanged settings leave the bytes on the line, and any change cuts them. The call always
    // succeeds.
    if (!(settings == m_settings))
        cutLine();
    m_settings = settings;
    return true;
}

qint64 InProcessBackend::write(const QByteArray &bytes)
{
    // Returns -1 when no port is open; otherwise it reports every byte as written.
    if (!m_open || !m_wire)
        return -1;
    if (!m_wire->m_paced) {
        handOn(m_wire->garble(bytes));
        return bytes.size();
    }
    // Each byte follows the one before it on the line.
    const qint64 step = byteNs(m_settings);
    // New bytes begin after the line's last byte or now, whichever is later. For example, on an
    // idle line at now = 5,000,000 with a step of 1,041,666, three bytes end at 6,041,666,
    // 7,083,332 and 8,124,998.
    qint64 end = std::max(m_lineEndNs, m_clock.nsecsElapsed());
    for (char c : bytes) {
        m_line.push_back({end, end + step, c});
        end += step;
    }
    m_lineEndNs = end;
    armRelease();
    return bytes.size();
}

void InProcessBackend::handOn(const QByteArray &bytes)
{
    // An empty batch, such as a release that found nothing crossed, emits nothing.
    if (bytes.isEmpty() || !m_wire)
        return;
    QPointer<InProcessWire> wire = m_wire;
    QMetaObject::invokeMethod(
        wire,
        [wire, bytes] {
            if (wire)
                emit wire->received(bytes);
        },
        Qt::QueuedConnection);
}

void InProcessBackend::armRelease()
{
    if (m_line.empty()) {
        m_release.stop();
        return;
    }
    // Whole milliseconds, rounded up: a byte is never handed on before it has crossed.
    const qint64 waitNs = m_line.front().endNs - m_clock.nsecsElapsed();
    // For example, 1,500,000 ns rounds up to 2 ms. A byte that has already crossed gives a
    // negative wait, which is clamped to 0.
    m_release.start(static_cast<int>(std::max<qint64>(0, (waitNs + 999'999) / 1'000'000)));
}

void InProcessBackend::releaseSent()
{
    const qint64 now = m_clock.nsecsElapsed();
    QByteArray sent;
    // The endNs values rise along the deque, so the first byte that has not yet crossed ends the
    // scan.
    while (!m_line.empty() && m_line.front().endNs <= now) {
        sent.append(m_line.front().byte);
        m_line.pop_front();
    }
    // At the settings they went out at: any change since would have cut them.
    if (m_wire)
        handOn(m_wire->garble(sent));
    armRelease();
}

void InProcessBackend::cutLine()
{
    // What has crossed by now arrives whole; the rest goes out at other settings.
    releaseSent();
    // If every byte had already crossed, nothing is counted as cut.
    if (m_line.empty())
        return;
    QByteArray rest;
    for (const LineByte &b : m_line)
        rest.append(b.byte);
    m_line.clear();
    m_release.stop();
    if (m_wire) {
        m_wire->m_cutBytes += rest.size();
        // The rest is garbled even when the new settings match the peer's.
        handOn(garbled(rest));
    }
}

bool InProcessBackend::queues() const
{
    return m_open && m_wire && m_wire->m_paced && m_wire->m_systemQueue;
}

std::size_t InProcessBackend::queuedFrom(qint64 now) const
{
    std::size_t i = m_line.size();
    // The startNs values rise along the deque, so the scan runs from the back. For example, with
    // starts at 5.0, 6.04 and 7.08 ms and now at 6.5 ms, i stops at 2 and one byte is queued.
    while (i > 0 && m_line[i - 1].startNs > now)
        --i;
    return i;
}

qint64 InProcessBackend::queuedOutput() const
{
    if (!queues())
        return 0;
    return static_cast<qint64>(m_line.size() - queuedFrom(m_clock.nsecsElapsed()));
}

void InProcessBackend::clearOutput()
{
    if (!queues())
        return;
    // The byte on the line and those that have crossed stay; the queued ones never go out.
    const std::size_t from = queuedFrom(m_clock.nsecsElapsed());
    m_wire->m_droppedBytes += static_cast<qint64>(m_line.size() - from);
    m_line.erase(m_line.begin() + static_cast<std::ptrdiff_t>(from), m_line.end());
    // When the line is empty, the next write starts at the current time; otherwise it starts after
    // the kept byte.
    m_lineEndNs = m_line.empty() ? 0 : m_line.back().endNs;
    armRelease();
}

QByteArray InProcessBackend::readAll()
{
    QByteArray out;
    out.swap(m_in);
    return out;
}

void InProcessBackend::deliver(const QByteArray &bytes)
{
    // Bytes that arrive for a closed port are dropped.
    if (!m_open)
        return;
    m_in += bytes;
    emit readyRead();
}

void InProcessBackend::lose()
{
    if (!m_open)
        return;
    // Unlike close, lose does not cut the line: the bytes still on it are discarded without
    // reaching the peer or being counted in cutBytes. It emits hungUp instead of toolClosed.
    m_open = false;
    m_in.clear();
    m_line.clear();
    m_release.stop();
    if (m_wire && m_wire->m_tool == this)
        m_wire->m_tool = nullptr;
    m_wire = nullptr;
    emit hungUp(QStringLiteral("Device went away"));
}
