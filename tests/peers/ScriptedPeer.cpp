/*
 * Bytes from the transport pile up in a pending buffer, and the protocol's PeerFrames function
 * cuts whole commands from it. Each command is recorded and signalled, and only intact ones go to
 * the script. The current fault may then alter, delay or withhold the script's reply before
 * sendRaw writes it out, either whole or in timed pieces.
 */
#include "peers/ScriptedPeer.h"

#include "peers/PeerFrames.h"

#include <QPointer>
#include <QTimer>

ScriptedPeer::ScriptedPeer(PeerTransport &transport, Protocol protocol, QObject *parent)
    : QObject(parent), m_transport(transport), m_protocol(protocol)
{
    connect(&transport, &PeerTransport::received, this, &ScriptedPeer::onBytes);
}

void ScriptedPeer::setFault(Fault fault, int times, int lateMs)
{
    m_fault = fault;
    m_faultTimes = times;
    m_lateMs = lateMs;
}

void ScriptedPeer::sendRaw(const QByteArray &bytes)
{
    // A chunk size of zero or less sends everything in one write.
    if (m_chunk <= 0) {
        m_transport.send(bytes);
        return;
    }
    // Each piece is its own write, a turn of the event loop apart.
    QPointer<PeerTransport> t(&m_transport);
    // Piece i is scheduled i ms later, so the pieces keep their order: 10 bytes with a chunk of 4
    // go out as 4, 4 and 2 bytes at 0, 1 and 2 ms.
    for (qsizetype at = 0, i = 0; at < bytes.size(); at += m_chunk, ++i) {
        QByteArray piece = bytes.mid(at, m_chunk);
        QTimer::singleShot(static_cast<int>(i), this, [t, piece] {
            if (t)
                t->send(piece);
        });
    }
}

std::optional<QByteArray> ScriptedPeer::take()
{
    switch (m_protocol) {
    case Protocol::Isp:
        return PeerFrames::takeIspCommand(m_pending);
    case Protocol::Demo:
        return PeerFrames::takeDemoCommand(m_pending);
    case Protocol::Monitor:
        return PeerFrames::takeMonitorCommand(m_pending);
    }
    return std::nullopt;
}

bool ScriptedPeer::intact(const QByteArray &command) const
{
    switch (m_protocol) {
    case Protocol::Isp:
        return PeerFrames::ispCommandIntact(command, m_commandCheck);
    case Protocol::Demo:
        return PeerFrames::demoCommandIntact(command);
    case Protocol::Monitor:
        return PeerFrames::monitorCommandIntact(command);
    }
    return false;
}

void ScriptedPeer::onBytes(const QByteArray &bytes)
{
    m_received += bytes;
    m_pending += bytes;
    // Loops until take yields nothing, so several commands arriving in one read each get answered.
    while (auto command = take()) {
        m_commands.push_back(*command);
        emit commandReceived(*command);
        if (intact(*command))
            answer(*command);
    }
}

void ScriptedPeer::answer(const QByteArray &command)
{
    if (!m_script)
        return;
    std::optional<QByteArray> reply = m_script(command);
    if (!reply)
        return;
    // A count of 0 means no fault, and -1 keeps the fault forever because only positive counts are
    // decremented. Silent, Late and HangUp also use up a count.
    Fault fault = m_faultTimes != 0 ? m_fault : Fault::None;
    if (m_faultTimes > 0)
        --m_faultTimes;
    QByteArray bytes = *reply;
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Silent:
        return;
    case Fault::CorruptCheck:
        // The check is the byte before the end byte, or the last byte of a monitor frame.
        if (!bytes.isEmpty()) {
            // A 10-byte reply has byte 8 flipped, or byte 9 for a monitor frame.
            const qsizetype at = bytes.size() - (m_protocol == Protocol::Monitor ? 1 : 2);
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        }
        break;
    case Fault::DropByte:
        // A 10-byte reply loses index 5.
        bytes.remove(bytes.size() / 2, 1);
        break;
    case Fault::Late:
        QTimer::singleShot(m_lateMs, this, [this, bytes] { sendRaw(bytes); });
        return;
    case Fault::HangUp:
        m_transport.hangUp();
        return;
    }
    sendRaw(bytes);
}
