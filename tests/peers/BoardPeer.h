#pragma once
// BoardPeer: a simulated offline download board on the far end of the tool's port, written from
// the board's command set as the tool must see it. Every command and answer carries a
// CRC-16/MODBUS; a command whose CRC or end byte is wrong is recorded and ignored.
//
//   InProcessTransport wire("board"); BoardPeer board(wire);
//   board.config().firmware = 0x17; board.config().capacityKB = 64; board.config().extended = false;
//   ... run the tool ...
//   EXPECT_EQ(board.memory().mid(0x4000, 0xB800), image.mid(0x4000, 0xB800));
//
// WHAT IT DOES
//   0x80 connect   (parameter F3 wake-up/confirm, F1 re-sync) ignored until `wakeUpsBeforeAnswer`
//                  connect frames have come (the board is still powered off), then answered 0x80.
//   0x0C version   answered 0x0C with byte 4 = `firmware`.
//   0x0E capacity  answered 0x0E with byte 4 = extended flag, byte 5 = `capacityKB`.
//   0x84 erase     the memory to 0xFF, answered after `eraseDelayMs`.
//   0x86 erase 2   answered (the memory is kept: the second part overwrites its range).
//   0x00, 0x30     block write: the data at its address in `memory()`, answered 0x80.
//   0x53 read      answered 0x53 with two bytes and the 128 bytes of `store()` (the 24C512) at
//                  the request's address.
//   a lone 0xAA    the wake-up byte: counted.
// LINE  setPaced(true): every byte both ways at 115200 (10 bits a byte): the board's answers
// through BytePacer, the tool's bytes by the in-process line (at the tool's settings) or, over a
// pseudo-terminal, through BytePacer.
// MISBEHAVIOUR  addFault({.kind = BoardPeer::Fault::Silent, .command = 0x53, .occurrence = 301,
// .times = -1}): from the occurrence-th intact command with that code (1-based), `times` answers
// (-1: for ever) are Silent, BadCheck (CRC corrupted), DropByte (one byte lost), WrongCode
// (`code` in byte 3), Short (a good reply cut to its code byte), or Vanish (the port goes away).

#include "peers/BytePacer.h"
#include "peers/FaultSchedule.h"
#include "peers/PeerTransport.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class BoardPeer : public QObject
{
    Q_OBJECT
public:
    struct Config {
        int wakeUpsBeforeAnswer = 3;
        quint8 firmware = 0x17;
        quint8 capacityKB = 64;
        bool extended = false;
        int eraseDelayMs = 0;
    };
    struct Fault {
        enum Kind { Silent, BadCheck, DropByte, WrongCode, Short, Vanish } kind = Silent;
        int command = 0x80;
        int occurrence = 1;
        int times = 1;
        quint8 code = 0;
    };
    struct CommandRecord {
        QByteArray frame;
        int code = -1;
        int parameter = -1; // byte 7 of a 13-byte command
        int family = -1;    // byte 6 of a 13-byte command
        bool intact = false;
    };
    struct BlockRecord {
        quint32 address = 0;
        QByteArray data;
        bool repeat = false;
    };

    explicit BoardPeer(PeerTransport &transport, QObject *parent = nullptr);
    ~BoardPeer() override;

    Config &config() { return m_config; }
    void setPaced(bool paced);
    void addFault(const Fault &f) { m_faults.add(f); }

    // What the board keeps (0x10000 bytes, 0x00 at power-up) and its 24C512 (0x10000 bytes).
    const QByteArray &memory() const { return m_memory; }
    QByteArray &store() { return m_store; }
    const std::vector<CommandRecord> &commands() const { return m_commands; }
    std::vector<CommandRecord> commandsWith(int code) const;
    const std::vector<BlockRecord> &blocks() const { return m_blocks; }
    int wakeUpBytes() const { return m_wakeBytes; }
    int erases() const { return m_erases; }
    qint64 worstLatenessNs() const;

signals:
    void commandReceived(const BoardPeer::CommandRecord &record);

private:
    void onRaw(const QByteArray &bytes);
    void onBytes(const QByteArray &bytes);
    void handle(const QByteArray &command);
    void answer(int code, quint8 replyCode, const QByteArray &data, int delayMs = 0);
    void lineOut(const QByteArray &bytes);

    PeerTransport &m_transport;
    Config m_config;
    bool m_paced = false;
    std::unique_ptr<BytePacer> m_in, m_out;
    QByteArray m_pending;
    QByteArray m_memory, m_store;
    int m_connects = 0;
    int m_wakeBytes = 0;
    int m_erases = 0;
    bool m_vanished = false;
    FaultSchedule<Fault> m_faults;
    std::vector<CommandRecord> m_commands;
    std::vector<BlockRecord> m_blocks;
};
