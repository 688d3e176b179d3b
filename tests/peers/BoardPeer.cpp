/*
 * Simulates the board end of the link. Bytes from the transport pass, paced or not, into a buffer
 * that is split into ISP command frames. Each frame is recorded and, when its CRC holds, handled
 * by its code against the board's memory and its 24C512 store. Answers are built in answer(),
 * which may alter or withhold them as the fault schedule says, and leave through lineOut, paced or
 * not. After a Vanish fault both directions are dropped for good. setPaced replaces both pacers,
 * so it belongs before traffic starts.
 */
#include "peers/BoardPeer.h"

#include "peers/PeerFrames.h"

#include <QTimer>

BoardPeer::BoardPeer(PeerTransport &transport, QObject *parent)
    : QObject(parent), m_transport(transport), m_memory(0x10000, '\0'), m_store(0x10000, '\0')
{
    connect(&m_transport, &PeerTransport::received, this, &BoardPeer::onRaw);
}

BoardPeer::~BoardPeer() = default;

void BoardPeer::setPaced(bool paced)
{
    m_paced = paced;
    if (!paced) {
        m_transport.paceToolBytes(false);
        m_in.reset();
        m_out.reset();
        return;
    }
    // Replacing a pacer destroys the earlier one together with any bytes it still held.
    m_in = std::make_unique<BytePacer>([this](const QByteArray &b) { onBytes(b); });
    m_out = std::make_unique<BytePacer>([this](const QByteArray &b) { m_transport.send(b); });
    // Where the line carries the tool's bytes at their pace already, they are taken as they come.
    m_in->setLine(m_transport.paceToolBytes(true) ? 0 : 115200, false);
    // At 115200 without parity a byte takes 10 bit times, 86805 ns.
    m_out->setLine(115200, false);
}

qint64 BoardPeer::worstLatenessNs() const
{
    // A direction without a pacer counts as 0.
    return std::max(m_in ? m_in->worstLatenessNs() : 0, m_out ? m_out->worstLatenessNs() : 0);
}

std::vector<BoardPeer::CommandRecord> BoardPeer::commandsWith(int code) const
{
    std::vector<CommandRecord> r;
    for (const auto &c : m_commands)
        if (c.code == code)
            r.push_back(c);
    return r;
}

void BoardPeer::onRaw(const QByteArray &bytes)
{
    if (m_vanished)
        return;
    if (m_in)
        m_in->write(bytes);
    else
        onBytes(bytes);
}

void BoardPeer::onBytes(const QByteArray &bytes)
{
    m_pending += bytes;
    for (;;) {
        // A wake-up byte stands alone between frames.
        while (!m_pending.isEmpty() && quint8(m_pending[0]) == 0xAA) {
            ++m_wakeBytes;
            m_pending.remove(0, 1);
        }
        // An incomplete frame stays in m_pending until more bytes arrive. Only 0xAA bytes at the
        // front of the buffer are counted as wake-ups.
        auto cmd = PeerFrames::takeIspCommand(m_pending);
        if (!cmd)
            return;
        handle(*cmd);
    }
}

void BoardPeer::lineOut(const QByteArray &bytes)
{
    if (m_vanished)
        return;
    if (m_out)
        m_out->write(bytes);
    else
        m_transport.send(bytes);
}

void BoardPeer::handle(const QByteArray &command)
{
    CommandRecord rec;
    rec.frame = command;
    // A frame of five bytes or fewer gets code -1 and so falls to the default case.
    rec.code = command.size() > 5 ? quint8(command[5]) : -1;
    rec.intact = PeerFrames::ispCommandIntact(command, PeerFrames::Check::Crc16);
    if (command.size() == 13) {
        rec.family = quint8(command[6]);
        rec.parameter = quint8(command[7]);
    }
    // Every frame is recorded and signalled before the CRC test, so tests see damaged commands
    // too.
    m_commands.push_back(rec);
    emit commandReceived(rec);
    if (!rec.intact)
        return;
    switch (rec.code) {
    case 0x80:
        // Only intact connects are counted. With the default of 3, the fourth connect and every
        // later one are answered.
        if (++m_connects > m_config.wakeUpsBeforeAnswer)
            answer(0x80, 0x80, {});
        return;
    case 0x0C:
        answer(0x0C, 0x0C, QByteArray(1, char(m_config.firmware)));
        return;
    case 0x0E: {
        QByteArray d;
        d.append(char(m_config.extended ? 1 : 0)).append(char(m_config.capacityKB));
        answer(0x0E, 0x0E, d);
        return;
    }
    case 0x84:
        ++m_erases;
        m_memory.fill(char(0xFF));
        answer(0x84, 0x84, {}, m_config.eraseDelayMs);
        return;
    case 0x86:
        ++m_erases;
        answer(0x86, 0x86, {});
        return;
    case 0x00:
    case 0x30: {
        if (command.size() < 15)
            return;
        // The address is bytes 8 and 9 and the count is bytes 10 and 11, both high byte first. The
        // frame must be exactly 15 bytes longer than its data, or it is ignored without an answer.
        const quint32 address = quint8(command[8]) << 8 | quint8(command[9]);
        const int n = quint8(command[10]) << 8 | quint8(command[11]);
        if (command.size() != n + 15)
            return;
        const QByteArray data = command.mid(12, n);
        m_blocks.push_back({address, data, rec.code == 0x30});
        // Writes are clipped at the end of memory: a 32-byte block at 0xFFF0 stores 16 bytes,
        // though the block record keeps all 32.
        for (int i = 0; i < n && address + i < 0x10000; ++i)
            m_memory[address + i] = data[i];
        // Both write codes are answered 0x80, but the fault schedule is keyed by the command's own
        // code.
        answer(rec.code, 0x80, {});
        return;
    }
    case 0x53: {
        if (command.size() != 11)
            return;
        const int address = quint8(command[6]) << 8 | quint8(command[7]);
        QByteArray d(2, '\0');
        // mid returns only what is left near the end, so a read at 0xFFC0 carries 64 store bytes,
        // not 128.
        d += m_store.mid(address, 128);
        answer(0x53, 0x53, d);
        return;
    }
    default:
        return;
    }
}

void BoardPeer::answer(int code, quint8 replyCode, const QByteArray &data, int delayMs)
{
    // The schedule is consulted only here, once per answer about to go out. Connects still being
    // ignored and rejected writes never reach it.
    const Fault *fault = m_faults.next(code);
    QByteArray reply = PeerFrames::ispReply(replyCode, data, PeerFrames::Check::Crc16);
    if (fault) {
        switch (fault->kind) {
        case Fault::Silent:
            return;
        case Fault::Vanish:
            m_vanished = true;
            m_transport.hangUp();
            return;
        case Fault::BadCheck:
            // Corrupts the second-to-last byte by XOR with 0x5A.
            reply[reply.size() - 2] = char(quint8(reply[reply.size() - 2]) ^ 0x5A);
            break;
        case Fault::DropByte:
            // Drops the middle byte, e.g. index 3 of a 7-byte reply.
            reply.remove(reply.size() / 2, 1);
            break;
        case Fault::WrongCode:
            reply = PeerFrames::ispReply(fault->code, data, PeerFrames::Check::Crc16);
            break;
        case Fault::Short:
            reply = PeerFrames::ispReply(replyCode, {}, PeerFrames::Check::Crc16);
            break;
        }
    }
    if (delayMs > 0)
        QTimer::singleShot(delayMs, this, [this, reply] { lineOut(reply); });
    else
        lineOut(reply);
}
