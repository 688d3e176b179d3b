#pragma once
// DemoPeer: the user-side ISP program of a chip's application (the "ISP demo"), written from the
// demo protocol as the tool must see it. Commands and answers begin 5A A5 and end with a 16-bit
// sum and 0x16; a command with a bad sum or end byte is recorded and ignored.
//
//   InProcessTransport wire("demo"); DemoPeer demo(wire);
//   demo.config().modelCode = 0x0003;  // read-info answer bytes 6, 7
//   ... run the tool ...; demo.chips() holds the memory of every chip programmed
//
// WHAT IT DOES
//   0xB0 connect    answered (5A A5 00 0A B0 00 00 sum 16) once `connectsBeforeAnswer` have come.
//   0xB5 read info  answered with bytes 6, 7 the model code and byte 8 `optionByte`.
//   0xB2 erase      the current chip's memory to 0xFF, answered.
//   0xB4, 0xB3      block frames: 5A A5 L(2) cmd address(4) N(2) data sum(2) 16; the data go to
//                   memory (overwrite) and the answer carries the block's 16-bit data sum in
//                   bytes 5 and 6.
//   0xB1            program end: not answered; the next connect starts a fresh chip (the
//                   finished one stays in chips()).
// The line: the wire's settings as the tool set them (the in-process wire garbles bytes while
// the peer's settings differ, as a real line would).
// MISBEHAVIOUR  addFault({.kind = DemoPeer::Fault::Silent, .command = 0xB4, .occurrence = 3}):
// Silent, BadSum, DropByte, WrongSum (a block answer with another sum), Vanish.

#include "peers/FaultSchedule.h"
#include "peers/PeerTransport.h"

#include <QByteArray>
#include <QObject>

#include <map>
#include <vector>

class DemoPeer : public QObject
{
    Q_OBJECT
public:
    struct Config {
        quint16 modelCode = 0x0003;
        quint8 optionByte = 0xF7;
        int connectsBeforeAnswer = 0;
    };
    struct Fault {
        enum Kind { Silent, BadSum, DropByte, WrongSum, Vanish } kind = Silent;
        int command = 0xB0;
        int occurrence = 1;
        int times = 1;
    };
    struct CommandRecord {
        QByteArray frame;
        int code = -1;
        bool intact = false;
    };

    explicit DemoPeer(PeerTransport &transport, QObject *parent = nullptr);

    Config &config() { return m_config; }
    void addFault(const Fault &f) { m_faults.add(f); }

    // Every chip's memory (0x10000 bytes, 0x00 before its erase); the last is the current one.
    const std::vector<QByteArray> &chips() const { return m_chips; }
    const std::vector<CommandRecord> &commands() const { return m_commands; }
    int count(int code) const;
    // Bytes that arrived outside any demo frame (a user command, for example).
    const QByteArray &received() const { return m_received; }

signals:
    void commandReceived(const DemoPeer::CommandRecord &record);

private:
    void onBytes(const QByteArray &bytes);
    void handle(const QByteArray &command);
    void answer(int code, const QByteArray &body);

    PeerTransport &m_transport;
    Config m_config;
    QByteArray m_pending, m_received;
    std::vector<QByteArray> m_chips;
    bool m_finished = false;
    int m_connects = 0;
    bool m_vanished = false;
    FaultSchedule<Fault> m_faults;
    std::vector<CommandRecord> m_commands;
};
