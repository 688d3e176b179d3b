#pragma once
// A simulated far side: records every byte the tool sent, cuts the tool's commands out of the
// stream, answers each intact one from a script (a command with a bad check is recorded and
// ignored, as the far side does), and misbehaves on command.

#include "peers/PeerFrames.h"
#include "peers/PeerTransport.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

class ScriptedPeer : public QObject
{
    Q_OBJECT
public:
    enum class Protocol { Isp, Demo, Monitor };
    enum class Fault {
        None,
        Silent,       // no answer
        CorruptCheck, // the answer's check byte is wrong
        DropByte,     // the answer loses one byte in the middle
        Late,         // the answer comes lateMs after the command
        HangUp,       // the peer goes away instead of answering
    };
    // The answer to one command, or nothing.
    using Script = std::function<std::optional<QByteArray>(const QByteArray &command)>;

    ScriptedPeer(PeerTransport &transport, Protocol protocol, QObject *parent = nullptr);

    void setScript(Script script) { m_script = std::move(script); }
    // The check a boot loader expects on its commands (its model's; 8-bit sum by default).
    void setCommandCheck(PeerFrames::Check check) { m_commandCheck = check; }
    // The fault applies to the next `times` answers (-1: all of them).
    void setFault(Fault fault, int times = -1, int lateMs = 0);
    // Answers go out in pieces of this many bytes, each through the event loop (0: whole).
    void setChunkSize(int bytes) { m_chunk = bytes; }

    // Sends bytes now, unasked (a monitor frame, noise).
    void sendRaw(const QByteArray &bytes);

    const QByteArray &received() const { return m_received; }
    const std::vector<QByteArray> &commands() const { return m_commands; }

signals:
    void commandReceived(const QByteArray &command);

private:
    void onBytes(const QByteArray &bytes);
    void answer(const QByteArray &command);
    std::optional<QByteArray> take();
    bool intact(const QByteArray &command) const;

    PeerTransport &m_transport;
    Protocol m_protocol;
    Script m_script;
    PeerFrames::Check m_commandCheck = PeerFrames::Check::Sum8;
    Fault m_fault = Fault::None;
    int m_faultTimes = 0;
    int m_lateMs = 0;
    int m_chunk = 0;
    QByteArray m_received;
    QByteArray m_pending;
    std::vector<QByteArray> m_commands;
};
