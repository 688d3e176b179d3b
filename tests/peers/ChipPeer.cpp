/*
 * Simulates the chip at the far end of the tool's serial line. onRaw receives the transport's
 * bytes and garbles them when a terminal's baud differs from the chip's. It then passes them to
 * onBytes, either directly or through the m_in pacer. onBytes counts 7F 7F pairs until it sends
 * the status frame, then cuts ISP commands, which handle records and dispatches by code to
 * handlers that change m_image and call answer. answer takes an armed fault from faultFor, and
 * deliver applies it and schedules the reply with later. sendLine then sends the reply through
 * m_out or straight to lineOut. powerCycle bumps m_generation, which, like the Vanished state,
 * cancels callbacks still scheduled.
 */
#include "peers/ChipPeer.h"

#include "platform/InProcessSerial.h"

#include <QTimer>

#include <cmath>

namespace {

int checkSize(const ChipConfig &c)
{
    // This is the width of the check field: two bytes with the 16-bit sum, else one. Frame lengths
    // below add this width plus one end byte.
    return c.sum16 ? 2 : 1;
}

quint8 at(const QByteArray &b, qsizetype i)
{
    return static_cast<quint8>(b[i]);
}

QByteArray garbled(QByteArray bytes)
{
    // XOR with 0xA5 changes every byte, and applying it twice gives the input back.
    for (char &c : bytes)
        c = static_cast<char>(static_cast<quint8>(c) ^ 0xA5);
    return bytes;
}

} // namespace

ChipPeer::ChipPeer(PeerTransport &transport, ChipConfig config, QObject *parent)
    : QObject(parent), m_transport(transport), m_config(std::move(config))
{
    m_clock.start();
    m_pty = qobject_cast<PtyTransport *>(&transport);
    m_inProcess = qobject_cast<InProcessTransport *>(&transport);
    // The input pacer hands bytes to onBytes, and the output pacer hands them to lineOut.
    m_in = std::make_unique<BytePacer>([this](const QByteArray &b) { onBytes(b); });
    m_out = std::make_unique<BytePacer>([this](const QByteArray &b) { lineOut(b); });
    connect(&transport, &PeerTransport::received, this, &ChipPeer::onRaw);
    if (m_inProcess)
        connect(&m_inProcess->wire(), &InProcessWire::toolClosed, this, &ChipPeer::onToolClosed);
    m_image.flash = QByteArray(kFlashSize, static_cast<char>(m_config.priorFill));
    m_image.options = m_config.options;
    setLine(m_config.startBaud);
}

ChipPeer::~ChipPeer() = default;

void ChipPeer::setPaced(bool paced)
{
    m_paced = paced;
    // paceToolBytes is the left operand, so the transport always learns the setting. The line
    // carries the tool's bytes only when pacing is also on.
    m_lineCarriesToolBytes = m_transport.paceToolBytes(paced) && paced;
    setLine(m_baud);
}

qint64 ChipPeer::worstLatenessNs() const
{
    return std::max(m_in->worstLatenessNs(), m_out->worstLatenessNs());
}

std::vector<ChipPeer::CommandRecord> ChipPeer::commandsWith(int code) const
{
    std::vector<CommandRecord> out;
    for (const CommandRecord &r : m_commands)
        if (r.code == code)
            out.push_back(r);
    return out;
}

void ChipPeer::powerCycle()
{
    // The old image is moved out first, so retiredChips keeps its flash and records.
    m_retired.push_back(std::move(m_image));
    m_image = ChipImage{};
    m_image.flash = QByteArray(kFlashSize, static_cast<char>(m_config.priorFill));
    m_image.options = m_config.options;
    ++m_chip;
    // Callbacks from later and whenToolAt carry the old generation and do nothing once it changes.
    ++m_generation;
    m_in->clear();
    m_out->clear();
    // A half sync pair or a partial command from the old chip must not count toward the new one.
    m_pending.clear();
    m_syncPairs = 0;
    setLine(m_config.startBaud);
    setState(State::WaitingForSync);
}

void ChipPeer::powerOnAfter(int ms)
{
    // For example, 200 ms puts the power-on point 200000000 ns past now, and onBytes drops
    // everything until then.
    m_powerOnNs = m_clock.nsecsElapsed() + ms * 1'000'000LL;
}

bool ChipPeer::powered() const
{
    return m_clock.nsecsElapsed() >= m_powerOnNs;
}

void ChipPeer::plugBackIn()
{
    if (m_inProcess)
        m_inProcess->wire().setRefuseOpen(false);
    powerCycle();
}

void ChipPeer::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void ChipPeer::setLine(int baud)
{
    m_baud = baud;
    if (m_inProcess)
        m_inProcess->wire().setPeerSettings({baud, m_config.parity(), 8, 1});
    // A pacer rate of 0 passes bytes through at once.
    const int paced = m_paced ? baud : 0;
    // Where the line carries the tool's bytes at their pace already, they are taken as they come.
    m_in->setLine(m_lineCarriesToolBytes ? 0 : paced, m_config.parityOn);
    m_out->setLine(paced, m_config.parityOn);
}

int ChipPeer::toolBaud() const
{
    if (m_pty)
        return m_pty->baud();
    if (m_inProcess)
        return m_inProcess->wire().toolSettings().baud;
    return m_baud;
}

void ChipPeer::onToolClosed()
{
    // Only a chip that has left its boot loader is replaced. A close at any other time changes
    // nothing.
    if (m_freshAfterClose && m_state == State::Left)
        powerCycle();
}

void ChipPeer::onRaw(const QByteArray &raw)
{
    if (m_state == State::Vanished)
        return;
    QByteArray bytes = raw;
    if (m_pty) {
        // The terminal keeps the tool's baud; bytes at another baud reach the chip as noise.
        const int tool = m_pty->baud();
        // This check comes before the garble test. powerCycle sets the chip to the start baud,
        // which equals the tool's baud here, so these sync bytes arrive ungarbled and start the
        // new chip's sync.
        if (m_freshAfterClose && m_state == State::Left && tool == m_config.startBaud && raw.contains("\x7F\x7F"))
            powerCycle();
        if (tool != m_baud)
            bytes = garbled(bytes);
    }
    if (m_paced)
        m_in->write(bytes);
    else
        onBytes(bytes);
}

void ChipPeer::onBytes(const QByteArray &bytes)
{
    if (m_state == State::Vanished || !powered())
        return;
    m_pending += bytes;
    if (m_state == State::WaitingForSync) {
        qsizetype i = 0;
        // Take syncPairsBeforeStatus 2 and pending bytes 7F 7F 7F 7F 41. The pair at 0 counts one
        // and the pair at 2 counts two. Bytes 0 to 3 are removed, and 41 stays for command parsing
        // below.
        for (; i + 1 < m_pending.size(); ++i) {
            if (at(m_pending, i) != 0x7F || at(m_pending, i + 1) != 0x7F)
                continue;
            ++i;
            if (++m_syncPairs >= m_config.syncPairsBeforeStatus) {
                m_pending.remove(0, i + 1);
                record(QByteArray("\x7F\x7F", 2), kStatus, true);
                setState(State::InBootLoader);
                sendStatus();
                break;
            }
        }
        if (m_state == State::WaitingForSync) {
            // Keep a lone 7F at the end: its partner may be on the way.
            const bool half = !m_pending.isEmpty() && at(m_pending, m_pending.size() - 1) == 0x7F;
            m_pending = half ? QByteArray(1, char(0x7F)) : QByteArray();
            return;
        }
    }
    while (auto command = PeerFrames::takeIspCommand(m_pending)) {
        // When paced, the command took size * byte time to arrive, so subtracting that gives
        // roughly when the frame began. baudChange measures the tool's pause from that point.
        const qint64 frameNs = m_paced ? command->size() * BytePacer::byteTimeNs(m_baud, m_config.parityOn) : 0;
        handle(*command, m_clock.nsecsElapsed() - frameNs);
        if (m_state == State::WaitingForSync || m_state == State::Vanished)
            break; // a power cycle or a hang-up in between
    }
}

void ChipPeer::record(const QByteArray &frame, int code, bool intact)
{
    CommandRecord r{frame, code, m_baud, m_config.parity(), intact, m_chip, m_clock.elapsed()};
    m_commands.push_back(r);
    emit commandReceived(m_commands.back());
}

void ChipPeer::handle(const QByteArray &command, qint64 startNs)
{
    const bool intact = PeerFrames::ispCommandIntact(command, m_config.check());
    const int code = command.size() > 5 ? at(command, 5) : -1;
    record(command, code, intact);
    // Broken frames, and any frame outside the boot loader, are only recorded. They add no
    // occurrence and get no answer.
    if (!intact || m_state != State::InBootLoader)
        return;
    // This is counted before dispatch, so faultFor sees the command as its own occurrence, 1 for
    // the first.
    ++m_occurrences[code];
    // Parameters lie between the code byte and the check. An 8-byte frame with a one-byte check
    // has 8 - 6 - 1 - 1 = 0.
    const qsizetype parameters = command.size() - 6 - checkSize(m_config) - 1;
    switch (code) {
    case 0x50:
        if (parameters == 0)
            answer(code, m_config.readInfoCode,
                   ChipFrames::readInfoBody(m_config.family, m_config.version, m_config.series, m_image.options)
                       .left(m_config.readInfoDataBytes),
                   0);
        else
            answer(code, m_config.ghStatusCode,
                   ChipFrames::readInfoBody(m_config.family, m_config.version, m_config.series, m_image.options), 0);
        return;
    case 0x80:
        answer(code, m_config.connectCode, {}, 0);
        return;
    case 0x69:
        answer(code, m_config.programEndCode, {}, 0);
        return;
    case 0x8F:
    case 0x8E:
        baudChange(command, code == 0x8E, startNs);
        return;
    case 0x84:
        erase(command);
        return;
    case 0x00:
    case 0x30:
        block(command);
        return;
    case 0x8D:
        writeOptions(command);
        return;
    case 0x82:
        // Left is not InBootLoader, so every later command is recorded and ignored.
        setState(State::Left);
        return;
    default:
        return;
    }
}

QByteArray ChipPeer::reply(quint8 code, const QByteArray &data) const
{
    return PeerFrames::ispReply(code, data, m_config.check());
}

void ChipPeer::sendStatus()
{
    ++m_occurrences[kStatus];
    const Fault *fault = faultFor(kStatus);
    ChipFrames::StatusContent c;
    c.counts = ChipFrames::clockCounts(m_config.clockHz, m_config.startBaud);
    c.version = m_config.version;
    c.series = m_config.series;
    c.chipId = fault && fault->kind == Fault::WrongChipId ? fault->chipId : m_config.chipId;
    c.feature = m_config.feature;
    c.fixedOptions = m_config.fixedOptions;
    c.options = m_image.options;
    QByteArray data = ChipFrames::statusBody(c);
    if (m_config.statusLength > 0) {
        // The data size is statusLength minus four header bytes, the check and the end byte. With
        // a one-byte check, 20 gives 14 and cuts the body after seven counts, while a larger value
        // pads with zeros.
        const int bytes = std::max(0, m_config.statusLength - 4 - checkSize(m_config) - 1);
        data = data.leftJustified(bytes, char(0), true);
    }
    deliver(fault, m_config.statusCode, data, 0, {}, {});
}

void ChipPeer::baudChange(const QByteArray &command, bool commit, qint64 startNs)
{
    const qsizetype expected = (commit ? 11 : 12) + (m_config.sum16 ? 1 : 0);
    // The length field must be 12 for a test or 11 for a commit, plus one with the 16-bit check.
    // Any other frame gets no BaudRequest and no answer.
    if ((at(command, 3) << 8 | at(command, 4)) != expected)
        return;
    BaudRequest r;
    r.commit = commit;
    r.H = at(command, 6);
    r.L = at(command, 7);
    r.actualBaud = ChipFrames::baudFromReload(m_config.family, r.H, r.L, m_config.clockHz);
    r.lineBaud = ChipFrames::lineBaud(r.actualBaud, m_config.baudTolerancePercent);
    r.fromBaud = m_baud;
    m_baudRequests.push_back(r);
    // The tool pauses after sending, then switches its port: the chip answers after that.
    const qint64 pauseNs = ChipFrames::postSendPauseMs(m_config.family, m_config.startBaud, commit) * 1'000'000LL;
    const qint64 now = m_clock.nsecsElapsed();
    // Say the frame began at 0 ms, the pause is 20 ms, now is 5 ms and switchDelayMs is 0. Then
    // due is 20 ms and the timer waits 15 ms, rounded up so that it never fires before due.
    const qint64 due = std::max(now, startNs + pauseNs) + m_config.switchDelayMs * 1'000'000LL;
    const int delayMs = static_cast<int>((due - now + 999'999) / 1'000'000);
    const int newBaud = r.lineBaud;
    const int oldBaud = m_baud;
    const int code = commit ? 0x8E : 0x8F;
    const quint8 replyCode = commit ? m_config.commitCode : m_config.testCode;
    later(delayMs, [this, due, newBaud, oldBaud, code, replyCode, commit] {
        auto reply = [this, newBaud, oldBaud, code, replyCode, commit] {
            // before switches the line just as the answer leaves, so the answer goes out at the
            // new baud. After a test, after returns to the old baud once the answer is out.
            answer(code, replyCode, {}, 0, [this, newBaud] { setLine(newBaud); },
                   [this, commit, oldBaud] {
                       if (!commit)
                           setLine(oldBaud);
                   });
        };
        // The chip's timer and the tool's pause run on one event loop: when a stall made this
        // timer late, the tool's pause ran out in the same turn and its port switches next. Give
        // it that turn (at most kStallGraceMs); on time, the chip answers whatever the tool does.
        if (m_config.awaitToolSwitch || m_clock.nsecsElapsed() - due > kStallNs)
            whenToolAt(newBaud, m_clock.nsecsElapsed() + kStallGraceMs * 1'000'000LL, reply);
        else
            reply();
    });
}

void ChipPeer::whenToolAt(int baud, qint64 untilNs, std::function<void()> f)
{
    // f runs at once when the tool already matches or the deadline has passed. Otherwise the check
    // repeats every millisecond.
    if (toolBaud() == baud || m_clock.nsecsElapsed() >= untilNs) {
        f();
        return;
    }
    const quint64 generation = m_generation;
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this, generation, baud, untilNs, f = std::move(f)]() mutable {
        if (generation == m_generation && m_state != State::Vanished)
            whenToolAt(baud, untilNs, std::move(f));
    });
}

void ChipPeer::erase(const QByteArray &command)
{
    EraseRecord r;
    r.baud = m_baud;
    r.longFrame = ChipFrames::longEraseFrame(m_config.series, m_config.version);
    // The length field must be 139 for the long frame or 13 otherwise, plus one with the 16-bit
    // check.
    const int expected = (r.longFrame ? 139 : 13) + (m_config.sum16 ? 1 : 0);
    const bool range = ChipFrames::eraseCarriesRange(m_config.series);
    r.wellFormed = (at(command, 3) << 8 | at(command, 4)) == expected;
    if (r.wellFormed) {
        r.blockCount = at(command, 6);
        r.first = static_cast<quint32>(at(command, 7)) << 16 | at(command, 8) << 8 | at(command, 9);
        r.last = static_cast<quint32>(at(command, 10)) << 16 | at(command, 11) << 8 | at(command, 12);
        // Outside series D to H, all six range bytes must be 0x33.
        if (!range && (r.first != 0x333333 || r.last != 0x333333))
            r.wellFormed = false;
    }
    // Malformed erases are recorded too, but they change no memory and get no answer.
    m_image.erases.push_back(r);
    if (!r.wellFormed)
        return;
    const char erased = static_cast<char>(m_config.erasedValue);
    auto clear = [&](quint32 from, quint32 to) {
        // Both ends are inclusive, and addresses at or past kFlashSize are skipped.
        for (quint32 a = from; a <= to && a < kFlashSize; ++a)
            m_image.flash[a] = erased;
    };
    // The range from 0 through apEnd is cleared on every accepted erase, whatever range the frame
    // names.
    clear(0, m_config.apEnd);
    if (range)
        clear(r.first, r.last);
    else if (m_config.dataEnd >= m_config.dataStart)
        clear(m_config.dataStart, m_config.dataEnd);
    answer(0x84, m_config.protocolGH ? m_config.ghEraseCode : m_config.eraseCode, {}, m_config.eraseDelayMs);
}

void ChipPeer::block(const QByteArray &command)
{
    if (command.size() < 12 + checkSize(m_config) + 1)
        return;
    const quint32 address = static_cast<quint32>(at(command, 6)) << 24 | at(command, 7) << 16 | at(command, 8) << 8 | at(command, 9);
    const int n = at(command, 10) << 8 | at(command, 11);
    const int length = at(command, 3) << 8 | at(command, 4);
    // The length field must equal n + 12, plus one with the 16-bit check, and the block must end
    // within the flash. Otherwise the block is ignored without a record.
    if (length != n + 12 + (m_config.sum16 ? 1 : 0) || address + static_cast<quint32>(n) > kFlashSize)
        return; // not a block this chip can take
    BlockRecord r{address, command.mid(12, n), at(command, 5) == 0x30, m_baud};
    quint32 sum = 0;
    for (int i = 0; i < n; ++i) {
        const auto b = at(r.data, i);
        // This models flash, where bits only go from 1 to 0, so writing 0F over F0 stores 00.
        m_image.flash[address + i] = static_cast<char>(at(m_image.flash, address + i) & b);
        sum += b;
    }
    m_image.blocks.push_back(r);
    // Only the low byte of the sum is echoed, after reduction modulo 65535 with the 16-bit check.
    // For example, data 01 02 03 echoes 06.
    const auto echo = static_cast<char>((m_config.sum16 ? sum % 65535 : sum) & 0xFF);
    if (m_config.protocolGH)
        answer(at(command, 5), 0x00, QByteArray(1, echo), m_config.flashDelayMs);
    else
        answer(at(command, 5), 0x80, m_config.shortBlockAck ? QByteArray() : QByteArray(1, echo), m_config.flashDelayMs);
}

void ChipPeer::writeOptions(const QByteArray &command)
{
    // Parameters run from byte 6 up to the check, so 11 bytes with a one-byte check leave 3.
    const QByteArray parameters = command.mid(6, command.size() - 6 - checkSize(m_config) - 1);
    const auto applied = ChipFrames::applyOptionWrite(m_config.family, parameters, m_image.options);
    // A parameter count that does not fit the family changes nothing and gets no answer.
    if (!applied)
        return;
    m_image.options = applied->options;
    m_image.optionWrites.push_back({parameters, *applied});
    if (m_config.protocolGH && m_config.family >= 3 && m_config.family <= 6)
        answer(0x8D, m_config.ghOptionCode,
               ChipFrames::readInfoBody(m_config.family, m_config.version, m_config.series, m_image.options), 0);
    else
        answer(0x8D, m_config.optionCode, {}, 0);
}

const ChipPeer::Fault *ChipPeer::faultFor(int code)
{
    // operator[] gives 0 for a code never seen, so a fault whose occurrence is 1 or more cannot
    // hit it.
    const int occurrence = m_occurrences[code];
    for (ArmedFault &armed : m_faults) {
        const Fault &f = armed.fault;
        // With occurrence 3 and times 1, the third matching command gets the fault and no later
        // one does, because seen then equals times. Only the first matching armed fault applies.
        if (f.command != code || occurrence < f.occurrence || (f.times >= 0 && armed.seen >= f.times))
            continue;
        ++armed.seen;
        return &f;
    }
    return nullptr;
}

void ChipPeer::answer(int code, quint8 replyCode, const QByteArray &data, int delayMs, std::function<void()> before,
                      std::function<void()> after)
{
    deliver(faultFor(code), replyCode, data, delayMs, std::move(before), std::move(after));
}

void ChipPeer::deliver(const Fault *fault, quint8 replyCode, const QByteArray &data, int delayMs,
                       std::function<void()> before, std::function<void()> after)
{
    // WrongChipId needs no change here because sendStatus already put its chip ID into the data.
    const Fault::Kind kind = fault ? fault->kind : Fault::WrongChipId; // WrongChipId: already in the data
    if (fault && kind == Fault::WrongCode)
        replyCode = fault->code;
    QByteArray bytes = reply(replyCode, data);
    bool lost = false;
    if (fault) {
        switch (kind) {
        case Fault::Silent:
            lost = true;
            break;
        case Fault::BadCheck:
            // Corrupts the bytes just before the end byte, one for each check byte.
            for (int i = 0; i < checkSize(m_config); ++i)
                bytes[bytes.size() - 2 - i] = static_cast<char>(bytes[bytes.size() - 2 - i] ^ 0x5A);
            break;
        case Fault::DropByte:
            // For example, a 10-byte reply loses its byte at index 5.
            bytes.remove(bytes.size() / 2, 1);
            break;
        case Fault::Late:
            delayMs += fault->lateMs;
            break;
        case Fault::Vanish:
            // Vanish sends nothing and runs neither before nor after, so a pending baud change
            // never happens.
            later(delayMs, [this] {
                m_in->clear();
                m_out->clear();
                setState(State::Vanished);
                if (m_inProcess)
                    m_inProcess->wire().setRefuseOpen(true);
                m_transport.hangUp();
            });
            return;
        case Fault::WrongChipId:
        case Fault::WrongCode:
            break;
        }
    }
    later(delayMs, [this, bytes, lost, before = std::move(before), after = std::move(after)]() mutable {
        if (before)
            before();
        // A lost answer still runs before and after, so the chip switches its baud, and after a
        // test restores it, as if the reply had gone out.
        if (lost) {
            if (after)
                after();
            return;
        }
        sendLine(bytes, std::move(after));
    });
}

void ChipPeer::later(int ms, std::function<void()> f)
{
    // A zero or negative delay runs f synchronously, inside the caller.
    if (ms <= 0) {
        f();
        return;
    }
    const quint64 generation = m_generation;
    QTimer::singleShot(ms, Qt::PreciseTimer, this, [this, generation, f = std::move(f)] {
        if (generation == m_generation && m_state != State::Vanished)
            f();
    });
}

void ChipPeer::sendLine(const QByteArray &bytes, std::function<void()> done)
{
    // When paced, the bytes and done go to the output pacer. When unpaced, done runs right after
    // the send.
    if (m_paced) {
        m_out->write(bytes, std::move(done));
        return;
    }
    lineOut(bytes);
    if (done)
        done();
}

void ChipPeer::lineOut(const QByteArray &bytes)
{
    if (m_state == State::Vanished)
        return;
    // Over a terminal the chip garbles what the tool would read at another baud; the in-process
    // wire does that itself from the line settings.
    m_transport.send(m_pty && m_pty->baud() != m_baud ? garbled(bytes) : bytes);
}
