#pragma once
// ChipPeer: a simulated chip with its factory boot loader, on the far end of the tool's serial
// port (an InProcessTransport or a PtyTransport). Written from the protocol as the chip sees it.
//
// SET-UP
//   ChipConfig cfg = ChipConfig::forChipId(3, "F200");   // family (device table block), chip ID
//   ChipConfig cfg = ChipConfig::forModel("QMK49C8343"); // or by model name (blocks 0..7)
//   cfg.clockHz = 11059200; cfg.startBaud = 9600; cfg.version = 0x36; ...  // then adjust fields
//   InProcessTransport wire("chip");                     // point COM n at wire.device()
//   ChipPeer chip(wire, cfg);                            // (LinkRig::pointCom(n, wire.device()))
//   ... run the tool ...
//   EXPECT_EQ(chip.flash(0, 0x3FF), image.left(0x400)); EXPECT_EQ(chip.baud(), 115200); ...
// Over a pseudo-terminal: PtyTransport pty; ChipPeer chip(pty, cfg); COM n names pty.device().
// forChipId/forModel copy the model's row: family, chip ID, model name, the command set
// (Protocol_GH), check width (Sum_16), parity (Parity_On, Parity_Even), Fixed_Options and the
// address ranges, and pick the family's usual series (0 A, 1 B, 2 C, 3 D, 4 E, 5 G, 6 H, 7 I).
// Every field may be changed afterwards (for example series 'F' on a family-5 model, or the
// chip ID of a "49C/LE81xx Series" chip). Change config() only while the chip waits for sync.
//
// WHAT IT DOES (all answers are IspReplyFrames 46 B9 68 00 L code data check 16, checked with
// the model's width; a command with a bad check or end byte is recorded and ignored)
//   waiting for sync  sync pairs 7F 7F at the start baud and the model's parity; after
//                     syncPairsBeforeStatus pairs it sends its status frame (code statusCode):
//                     eight clock counts that encode clockHz by the tool's formula, version,
//                     series, status byte, chip ID, feature byte, option bytes 26..31 by series,
//                     cut to statusLength (L; 0: full, through byte 31).
//   0x50 short        (46 B9 6A 00 06|07 50 ..) read-info answer, code readInfoCode (0x84): the
//                     option bytes at 13..18 by family (ChipFrames::readInfoBody), cut to
//                     readInfoDataBytes.
//   0x50 generic      (with family and parameter bytes, the G/H status request) answered
//                     ghStatusCode (0x8F) with the same body.
//   0x80 generic      connect: answered connectCode (0x80), no data.
//   0x8F, 0x8E        baud test / commit: the chip works out its new baud from H, L and its own
//                     clockHz (ChipFrames::baudFromReload; within baudTolerancePercent of a
//                     standard baud it runs at that baud, else at a speed no PC port matches),
//                     waits for the tool's post-send pause plus switchDelayMs, answers there
//                     (testCode / commitCode, both 0x84 by default, no data); after a test it
//                     goes back to its old baud once the answer is out, after a commit it stays.
//                     With awaitToolSwitch the answer also waits (at most 150 ms) until the
//                     tool's port runs at the new baud, so a late pause costs time, not a retry.
//   0x84 erase        the frame must have the length the series and version call for (long for
//                     series G or version 5.7 on) and, outside series D..H, six 0x33 bytes;
//                     otherwise it is recorded as malformed and not answered. Erases 0..apEnd
//                     (and the frame's range for D..H, else the data area) to erasedValue, then
//                     after eraseDelayMs answers: G/H set ghEraseCode (0x00), else eraseCode.
//   0x00, 0x30 block  stores the data at its address (flash semantics: stored = old AND new)
//                     after flashDelayMs; answers G/H set: 0x00 + data sum; else 0x80 + data
//                     sum, or the short acknowledgement 46 B9 68 00 06 80 .. with shortBlockAck.
//   0x8D option write stores the bytes by the family's layout (ChipFrames::applyOptionWrite);
//                     answers: G/H set (families 3..6) 0x50 with the read-info body (bytes 11 to
//                     18 as copy_option_bytes_from_frame takes them); else optionCode (0x80).
//                     For 0x81 ("busy, send again"): addFault({.kind = ChipPeer::Fault::WrongCode,
//                     .command = 0x8D, .times = -1, .code = 0x81}) (times -1: for ever).
//   0x69 generic      program end: answered programEndCode (0x8D).
//   0x82              (the FE FE FE FE prefixed frame) the chip leaves its boot loader: no
//                     answer; everything after it is recorded and ignored.
//   other codes       recorded, not answered.
// Reply codes that no protocol rule names (statusCode, connectCode, eraseCode, optionCode) are
// fields, so no test may rely on their values.
//
// LINE  The chip's line is set on the in-process wire (setPeerSettings), which garbles bytes
// while the tool's baud, parity or data bits differ. Over a pseudo-terminal the chip compares
// the terminal's baud with its own (a terminal keeps no parity) and garbles both ways itself.
// setPaced(true) paces every byte both ways at the line's bit time (10 bits, 11 with parity):
// the chip's answers through BytePacer, the tool's bytes by the in-process line itself (at the
// tool's settings, behind the system's output queue; a close or a settings change cuts what is
// still on it, a clear of the output drops what is still queued, see InProcessWire) or,
// over a pseudo-terminal, through BytePacer; worstLatenessNs() tells how late the pacers ran, totalLatenessNs() what their
// lateness added up to (each write's last byte). setAnswersInOnePiece(true): a paced answer goes
// out whole when its last byte would have crossed the line.
//
// MISBEHAVIOUR  addFault({.kind = ChipPeer::Fault::Silent, .command = 0x00, .occurrence = 3}):
// from the occurrence-th intact command with that code (1-based, counted over the peer's life;
// kStatus for the status frame), for `times` answers (1 by default; -1: for ever):
//   Silent       the chip acts but its answer is lost      BadCheck   check byte(s) corrupted
//   DropByte     one byte in the middle is lost            Late       answer lateMs later
//   Vanish       the port goes away instead of answering (hang-up; reopens are refused)
//   WrongChipId  (kStatus only) the status frame carries `chipId`
//   WrongCode    the answer carries `code`
//
// RECORDS  commands() (every command cut from the stream, with the chip's baud and parity, its
// intact flag and the chip it went to), erases(), blocks(), optionWrites(), baudRequests(),
// flash() (the chip's memory, 0x20000 bytes), options() (the chip's option bytes 0..16),
// baud(), state(). Signals commandReceived and stateChanged let a test wait for a step.
//
// POWER-ON  powerOnAfter(ms): the chip is unpowered for `ms` from now, as when the operator
// switches it on after pressing Download: what reaches it on the line meanwhile is lost (the
// bytes still take their time on the wire), nothing is answered; then it waits for sync.
//
// REPEATED DOWNLOADS  setFreshChipAfterClose(true): once the chip has left its boot loader
// (0x82), the next close of the tool's port (in-process) or the next sync pairs at the start
// baud (pseudo-terminal) power a fresh chip: memory and options as configured, start baud,
// waiting for sync; the old chip's memory and records move to retiredChips(). powerCycle() does
// the same at any time.

#include "peers/BytePacer.h"
#include "peers/ChipConfig.h"
#include "peers/ChipFrames.h"
#include "peers/PeerFrames.h"
#include "peers/PeerTransport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ChipPeer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStatus = 0x100; // "command" code of the status frame (sync pairs)
    static constexpr int kFlashSize = 0x20000;

    enum class State { WaitingForSync, InBootLoader, Left, Vanished };

    struct Fault {
        enum Kind { Silent, BadCheck, DropByte, Late, Vanish, WrongChipId, WrongCode } kind = Silent;
        int command = kStatus; // command code, or kStatus
        int occurrence = 1;    // the first occurrence it hits (1-based)
        int times = 1;         // answers it hits from there (-1: all)
        int lateMs = 0;        // Late
        quint8 code = 0;       // WrongCode
        QString chipId{};      // WrongChipId
    };

    struct CommandRecord {
        QByteArray frame; // as cut from the stream (from 46; a preamble is not kept)
        int code = -1;    // byte 5, or kStatus for a sync pair
        int baud = 0;     // the chip's baud and parity when it arrived
        char parity = 'n';
        bool intact = false;
        int chip = 0;     // index of the chip powered (0 first)
        qint64 atMs = 0;  // since the peer was made
    };
    struct EraseRecord {
        bool wellFormed = false; // the length and range bytes the series and version call for
        bool longFrame = false;
        quint8 blockCount = 0;
        quint32 first = 0, last = 0; // the frame's range (0x333333 when none)
        int baud = 0;
    };
    struct BlockRecord {
        quint32 address = 0;
        QByteArray data;
        bool repeat = false; // command 0x30
        int baud = 0;
    };
    struct OptionWriteRecord {
        QByteArray parameters;
        ChipFrames::OptionWrite applied;
    };
    struct BaudRequest {
        bool commit = false;  // 0x8E (else a 0x8F test)
        quint8 H = 0, L = 0;
        double actualBaud = 0; // what the chip's timer makes of the pair
        int lineBaud = 0;      // what it runs at (a standard baud, or a mismatch)
        int fromBaud = 0;
    };
    // What a chip held when a fresh one replaced it.
    struct ChipImage {
        QByteArray flash;
        ChipFrames::OptionBytes options{};
        std::vector<EraseRecord> erases;
        std::vector<BlockRecord> blocks;
        std::vector<OptionWriteRecord> optionWrites;
    };

    ChipPeer(PeerTransport &transport, ChipConfig config, QObject *parent = nullptr);
    ~ChipPeer() override;

    ChipConfig &config() { return m_config; }
    const ChipConfig &config() const { return m_config; }

    void setPaced(bool paced);
    void setAnswersInOnePiece(bool whole) { m_out->setWholeWrites(whole); }
    void setFreshChipAfterClose(bool on) { m_freshAfterClose = on; }
    void addFault(const Fault &fault) { m_faults.push_back({fault, 0}); }
    void clearFaults() { m_faults.clear(); }
    // A fresh chip, waiting for sync at the start baud (records of the old one retired).
    void powerCycle();
    // No power for `ms` from now: bytes arriving meanwhile are lost.
    void powerOnAfter(int ms);
    bool powered() const;
    // In-process only: a vanished port accepts opens again and a fresh chip waits there.
    void plugBackIn();

    State state() const { return m_state; }
    int baud() const { return m_baud; }
    int chipsPowered() const { return m_chip + 1; }
    const std::vector<CommandRecord> &commands() const { return m_commands; }
    std::vector<CommandRecord> commandsWith(int code) const;
    const QByteArray &flash() const { return m_image.flash; }
    QByteArray flash(quint32 from, quint32 to) const { return m_image.flash.mid(from, to - from + 1); }
    const ChipFrames::OptionBytes &options() const { return m_image.options; }
    const std::vector<EraseRecord> &erases() const { return m_image.erases; }
    const std::vector<BlockRecord> &blocks() const { return m_image.blocks; }
    const std::vector<OptionWriteRecord> &optionWrites() const { return m_image.optionWrites; }
    const std::vector<BaudRequest> &baudRequests() const { return m_baudRequests; }
    const std::vector<ChipImage> &retiredChips() const { return m_retired; }
    qint64 worstLatenessNs() const;
    qint64 totalLatenessNs() const { return m_in->totalLatenessNs() + m_out->totalLatenessNs(); }

signals:
    void commandReceived(const ChipPeer::CommandRecord &record);
    void stateChanged(ChipPeer::State state);

private:
    void onRaw(const QByteArray &bytes);
    void onBytes(const QByteArray &bytes);
    void onToolClosed();
    void handle(const QByteArray &command, qint64 startNs);
    void record(const QByteArray &frame, int code, bool intact);
    void setState(State s);
    void setLine(int baud);
    int toolBaud() const;
    void sendLine(const QByteArray &bytes, std::function<void()> done = {});
    void lineOut(const QByteArray &bytes);

    // An answer after `delayMs`, with the faults aimed at this occurrence applied. `before` runs
    // just before it goes out (a baud change), `after` once it is out (or lost).
    void answer(int code, quint8 replyCode, const QByteArray &data, int delayMs, std::function<void()> before = {},
                std::function<void()> after = {});
    void deliver(const Fault *fault, quint8 replyCode, const QByteArray &data, int delayMs, std::function<void()> before,
                 std::function<void()> after);
    const Fault *faultFor(int code);
    void later(int ms, std::function<void()> f);
    void whenToolAt(int baud, qint64 untilNs, std::function<void()> f);
    static constexpr qint64 kStallNs = 5'000'000;
    static constexpr int kStallGraceMs = 150;

    void sendStatus();
    void readInfo(int code, quint8 replyCode);
    void baudChange(const QByteArray &command, bool commit, qint64 startNs);
    void erase(const QByteArray &command);
    void block(const QByteArray &command);
    void writeOptions(const QByteArray &command);
    QByteArray reply(quint8 code, const QByteArray &data) const;

    PeerTransport &m_transport;
    class PtyTransport *m_pty = nullptr;
    class InProcessTransport *m_inProcess = nullptr;
    ChipConfig m_config;
    State m_state = State::WaitingForSync;
    int m_baud = 0;
    int m_chip = 0;
    quint64 m_generation = 0; // a power cycle drops answers still scheduled
    bool m_freshAfterClose = false;
    bool m_paced = false;
    bool m_lineCarriesToolBytes = false; // the in-process line paces the tool's bytes
    QElapsedTimer m_clock;
    QByteArray m_pending;
    int m_syncPairs = 0;
    qint64 m_powerOnNs = 0; // on m_clock
    std::unique_ptr<BytePacer> m_in;
    std::unique_ptr<BytePacer> m_out;
    struct ArmedFault {
        Fault fault;
        int seen;
    };
    std::vector<ArmedFault> m_faults;
    std::map<int, int> m_occurrences;
    ChipImage m_image;
    std::vector<ChipImage> m_retired;
    std::vector<CommandRecord> m_commands;
    std::vector<BaudRequest> m_baudRequests;
};
