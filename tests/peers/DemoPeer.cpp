/*
 * Simulates the ISP-demo program on the far end of a transport. Incoming bytes are buffered and
 * split into demo frames, and every frame is recorded, but only intact ones are acted on. handle
 * updates the current chip's memory and the connect and finish state, then answer builds the
 * reply. Before the reply reaches the transport, the fault schedule may drop it, corrupt it or
 * hang up.
 */
#include "peers/DemoPeer.h"

#include "peers/PeerFrames.h"

DemoPeer::DemoPeer(PeerTransport &transport, QObject *parent) : QObject(parent), m_transport(transport)
{
    // The first chip image exists from the start, so m_chips.back() is valid before any connect.
    m_chips.emplace_back(0x10000, '\0');
    connect(&m_transport, &PeerTransport::received, this, &DemoPeer::onBytes);
}

int DemoPeer::count(int code) const
{
    int n = 0;
    for (const auto &c : m_commands)
        n += c.intact && c.code == code;
    return n;
}

void DemoPeer::onBytes(const QByteArray &bytes)
{
    // After a Vanish fault every later byte is ignored, because the line has been hung up.
    if (m_vanished)
        return;
    // m_received keeps every incoming byte, while the splitter consumes m_pending and leaves a
    // partial frame there for the next arrival.
    m_received += bytes;
    m_pending += bytes;
    while (auto cmd = PeerFrames::takeDemoCommand(m_pending))
        handle(*cmd);
}

void DemoPeer::handle(const QByteArray &command)
{
    // The code is byte 4, after 5A A5 and the two length bytes; a frame too short to have one is
    // recorded with -1.
    CommandRecord rec{command, command.size() > 4 ? quint8(command[4]) : -1,
                      PeerFrames::demoCommandIntact(command)};
    m_commands.push_back(rec);
    emit commandReceived(rec);
    if (!rec.intact)
        return;
    const char code = char(rec.code);
    switch (rec.code) {
    case 0xB0:
        if (m_finished) {
            m_finished = false;
            m_chips.emplace_back(0x10000, '\0');
        }
        // m_connects counts over the peer's life, not per chip: with connectsBeforeAnswer 2, the
        // first two connects go unanswered and the third is answered.
        if (++m_connects > m_config.connectsBeforeAnswer)
            answer(0xB0, QByteArray(1, code) + QByteArray(2, '\0'));
        return;
    case 0xB5: {
        QByteArray body(1, code);
        body.append('\0').append(char(m_config.modelCode >> 8)).append(char(m_config.modelCode & 0xFF));
        body.append(char(m_config.optionByte));
        answer(0xB5, body);
        return;
    }
    case 0xB2:
        m_chips.back().fill(char(0xFF));
        answer(0xB2, QByteArray(1, code) + QByteArray(2, '\0'));
        return;
    case 0xB3:
    case 0xB4: {
        if (command.size() < 15)
            return;
        const quint32 address = quint32(quint8(command[5])) << 24 | quint32(quint8(command[6])) << 16 |
                                quint32(quint8(command[7])) << 8 | quint8(command[8]);
        const int n = quint8(command[9]) << 8 | quint8(command[10]);
        // Framing takes 14 bytes, so a block with N = 4 must be exactly 18 bytes long; any other
        // size is dropped unanswered.
        if (command.size() != n + 14)
            return;
        const QByteArray data = command.mid(11, n);
        QByteArray &mem = m_chips.back();
        // Bytes that would land past the end of the 0x10000-byte image are skipped.
        for (int i = 0; i < n && address + i < quint32(mem.size()); ++i)
            mem[address + i] = data[i];
        const quint16 s = PeerFrames::sum16(data);
        QByteArray body(1, code);
        body.append(char(s >> 8)).append(char(s & 0xFF));
        answer(rec.code, body);
        return;
    }
    case 0xB1:
        m_finished = true;
        return;
    default:
        return;
    }
}

void DemoPeer::answer(int code, const QByteArray &body)
{
    if (const Fault *fault = m_faults.next(code)) {
        QByteArray reply = PeerFrames::demoReply(body);
        switch (fault->kind) {
        case Fault::Silent:
            return;
        case Fault::Vanish:
            m_vanished = true;
            m_transport.hangUp();
            return;
        case Fault::BadSum:
            // A reply ends with the sum high byte, the sum low byte and 0x16, so this flips bits
            // of the low sum byte and the frame no longer checks.
            reply[reply.size() - 2] = char(quint8(reply[reply.size() - 2]) ^ 0x5A);
            break;
        case Fault::DropByte:
            // Removing a middle byte leaves the length field one larger than the frame.
            reply.remove(reply.size() / 2, 1);
            break;
        case Fault::WrongSum: {
            QByteArray b = body;
            // In a block answer (code, sum high, sum low) this changes the data sum's low byte,
            // and demoReply recomputes the frame sum, so the frame stays valid but reports another
            // data sum.
            if (b.size() > 2)
                b[2] = char(quint8(b[2]) ^ 0x01);
            reply = PeerFrames::demoReply(b);
            break;
        }
        }
        m_transport.send(reply);
        return;
    }
    m_transport.send(PeerFrames::demoReply(body));
}
