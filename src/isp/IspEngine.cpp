// The engine's shared steps: the status log, the guarded port steps, the waits, the read-info
// and connect commands, the firmware sizes and the prefixed and demo command frames.

#include "isp/IspEngine.h"

#include "form/WaitScope.h"
#include "isp/BaudRate.h"
#include "isp/BlockFrames.h"
#include "isp/DownloadRun.h"
#include "isp/FirmwareVersion.h"
#include "isp/IspCommand.h"
#include "isp/StatusFrame.h"
#include "link/CommandFrame.h"
#include "link/Commands.h"
#include "link/EventWait.h"
#include "link/Link.h"
#include "link/ReceiveBuffer.h"
#include "options/OptionKeys.h"
#include "options/OptionPanel.h"
#include "options/StatusBytes.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/WindowTimer.h"

#include <QCoreApplication>
#include <QLabel>

// The port is bound once to form.MSComm1. The link's send_preamble_command seam is pointed at this
// engine, so the link's prefixed commands pass through the stop check and port open below.
IspEngine::IspEngine(Form &form, QObject *parent) : QObject(parent), f(form), port(*form.MSComm1), m_beeps(form)
{
    f.sub.link->seams().send_preamble_command = [this](vb::Integer command) { return send_preamble_command(command); };
}

IspEngine::~IspEngine() = default;

// Returns vb::True, the handshake's failure value, so a caller can return this result directly.
vb::Integer IspEngine::stopExit()
{
    Dialogs::Beep();
    f.log.append_status_line(QStringLiteral("Operation is stop. "), QStringLiteral("Operation is stop. / 操作被停止."));
    return vb::True;
}

vb::Integer IspEngine::handshakeFailed(int beeps, bool gapBeforeEnd)
{
    // gapBeforeEnd puts a space before "(End:" in the English line only.
    m_beeps.beep_times(beeps);
    const QString end = QStringLiteral("(End: ") + f.log.timeNow() + QStringLiteral(")");
    f.log.append_status_line(QStringLiteral("Handshake is failed.") + (gapBeforeEnd ? QStringLiteral(" ") : QString()) + end,
                  QStringLiteral("Handshake is failed. / 握手失败 ") + end);
    return vb::True;
}

// ---- Port steps and waits ----------------------------------------------------------------------

void IspEngine::reopenPort()
{
    // After a stop request the port is left as it is rather than reopened.
    if (!stopRequested())
        f.sub.link->reopen_ISP_port();
}

bool IspEngine::openPort()
{
    if (stopRequested())
        return false;
    // The port is opened only when it is closed; the result reports whether it is open afterwards.
    if (!port.PortOpen())
        port.setPortOpen(true);
    return port.PortOpen();
}

void IspEngine::pumpOnce()
{
    WaitScope scope(f.app);
    QCoreApplication::processEvents();
}

bool IspEngine::waitOn(WindowTimer *timer, int ms, const std::function<bool()> &done)
{
    // With no timer nothing waits: done is checked once and its answer returned.
    if (!timer)
        return done();
    // The timer is disabled before its interval changes, so re-enabling arms it afresh for the
    // full ms instead of carrying on an earlier count.
    timer->setEnabled(false);
    timer->setInterval(ms);
    timer->setEnabled(true);
    return f.sub.link->waitOnTimer(timer, done);
}

bool IspEngine::waitForAnswer(WindowTimer *timer, int ms, qsizetype frameBytes, int answerData, const QString &sentAt)
{
    // reply_wait_ms lengthens ms to cover the frame's and the answer's wire time. The wait ends on
    // Reply_OK or Stop_Download; a stop request alone does not end it.
    const int wait = f.sub.link->reply_wait_ms(ms, static_cast<int>(frameBytes), answerBytes(answerData), sentAt);
    return waitOn(timer, wait, [this] { return f.link.Reply_OK || f.isp.Stop_Download; });
}

int IspEngine::answerBytes(int answerData) const
{
    return CommandFrame::replySize(answerData, sum16() ? CommandFrame::Check::Sum16 : CommandFrame::Check::Sum8);
}

int IspEngine::genericFrameBytes() const
{
    return CommandFrame::genericSize(CommandFrame::genericCheck(f.link.CRC_Frame_Mode, sum16()));
}

void IspEngine::sendFrame(const QByteArray &frame)
{
    port.Output(frame);
    // The event loop is pumped only while bytes are still waiting in the output buffer.
    if (port.OutBufferCount() > 0)
        pumpOnce();
}

// ---- Option bytes ------------------------------------------------------------------------------

void IspEngine::decodeChipOptions()
{
    decode_chip_options(f.options, McuFamily(family()));
}

QByteArrayView IspEngine::lastReply() const
{
    // Byte 2 of the receive buffer is the frame's length. Clamping it to the buffer size keeps a
    // garbled length from reading past the end.
    const int L = f.link.Receive_Buffer[2];
    return ReceiveBuffer::bytes(f.link, 0, std::min(L, kReceiveBufferSize));
}

int IspEngine::lastReplyCode() const
{
    return f.link.Receive_Buffer[3];
}

bool IspEngine::copyOptionBytesFromReply(QByteArrayView reply)
{
    ChipInfoSeams seams;
    // These seams send the chip report to this engine and to the download run;
    // format_firmware_version also clears Double_Speed.
    seams.format_firmware_version = [this](vb::Integer v) { format_firmware_version(v); };
    seams.print_MCU_info = [this](vb::Integer series, vb::Integer flags) { f.sub.run->print_MCU_info(series, flags); };
    seams.show_MCU_info_labels = [this](vb::Integer version, vb::Integer series, vb::Integer flags, vb::Integer spare) {
        f.sub.run->show_MCU_info_labels(version, series, flags, spare);
    };
    seams.append_status_line = [this](const QString &line) { f.log.append_status_line(line); };
    // Only the bytes before the reply's check are the chip's.
    const bool taken = copy_option_bytes_from_frame(f.options, McuFamily(family()), reply, static_cast<int>(reply.size()),
                                                    CommandFrame::genericCheck(f.link.CRC_Frame_Mode, sum16()),
                                                    *f.sub.options, seams);
    // Handshake_OK is set only when the option bytes were taken; readChipLockByRequests retries
    // until it is.
    if (taken)
        f.isp.Handshake_OK = vb::True;
    return taken;
}

// ---- Connect and read-info -------------------------------------------------------------------

void IspEngine::send_connect_command()
{
    // Both buffers are cleared and the demo flags reset before the stop check, so a stopped
    // connect still leaves empty buffers.
    f.sub.link->flush_port();
    f.link.Demo_Frame_OK = vb::False;
    f.targets.Demo_Stop = vb::False;
    port.clearInBuffer();
    port.clearOutBuffer();
    if (stopRequested())
        return;
    f.sub.link->send_command_frame(Commands::Cmd_Connect, 200, 0);
    waitForAnswer(f.c.Timer7, 200, genericFrameBytes(), 0);
}

void IspEngine::request_chip_info(vb::Integer)
{
    // Cleared first, so that only this call's reply can set it again.
    f.isp.Handshake_OK = vb::False;
    reopenPort();
    f.sub.link->flush_port();
    // Up to three tries; a stop between steps ends the loop early.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (stopped())
            break;
        if (attempt > 0) {
            // A retry starts with an empty receiver: nothing of a garbled answer is kept.
            f.sub.link->flush_port();
            f.sub.link->delay_ms(50);
        }
        f.link.Receive_Enabled = vb::True;
        f.sub.link->delay_ms(5);
        if (stopped())
            break;
        const QByteArray frame = IspCommand::build(Commands::Cmd_Read_Info, {}, sum16(), f.isp.Frame_Sum);
        sendFrame(frame);
        f.sub.link->delay_ms(3);
        // A read-info answer carries 15 data bytes; the 900 ms base is lengthened for a slow baud.
        waitForAnswer(f.c.Timer7, 900, frame.size(), kReadInfoData);
        if (f.link.Reply_OK)
            break;
    }
    // The option bytes are composed from the panel whether or not a reply came, then overwritten
    // from the reply when one did; element 16 is copied from the panel's byte 16.
    f.sub.options->compose_option_bytes();
    f.options.Chip_Option_Bytes[16] = f.options.Option_Bytes.bytes[16].Byte_Value;
    if (f.link.Reply_OK)
        copyOptionBytesFromReply(lastReply());
}

void IspEngine::compute_reload_pairs()
{
    BaudRate::ReloadPairs p{f.isp.Baud_Reload_High, f.isp.Baud_Reload_Low, f.isp.Baud_Reload_High_2, f.isp.Baud_Reload_Low_2};
    // Double_Speed chooses how the four reload bytes are computed; all four are written back.
    p = BaudRate::compute_reload_pairs(p, f.isp.Double_Speed != vb::False);
    f.isp.Baud_Reload_High = p.high;
    f.isp.Baud_Reload_Low = p.low;
    f.isp.Baud_Reload_High_2 = p.high2;
    f.isp.Baud_Reload_Low_2 = p.low2;
}

void IspEngine::format_firmware_version(vb::Integer version)
{
    f.isp.Double_Speed = vb::False;
    f.isp.Firmware_Version = FirmwareVersion::format_firmware_version(version);
}

void IspEngine::set_reserved_bytes_by_version(vb::Integer)
{
    f.isp.Chip_Reserved_Bytes = FirmwareVersion::reserved_bytes_by_version(f.isp.Firmware_Version);
}

vb::Integer IspEngine::set_byte_sync_by_version(vb::Integer)
{
    const auto sync = FirmwareVersion::byte_sync_by_version(f.isp.Firmware_Version);
    // A version past 39 leaves the mode and the hunt flags untouched.
    if (!sync)
        return 0; // past the table: nothing changes
    f.isp.Byte_Sync_Mode = vb::fromBool(*sync);
    // The hunt follows the mode, and both found flags are cleared so that the hunt starts afresh.
    f.link.Sync_Hunt_Active = f.isp.Byte_Sync_Mode;
    f.link.Sync_Byte1_Found = vb::False;
    f.link.Sync_Byte2_Found = vb::False;
    return 0;
}

// ---- Prefixed and demo command frames ----------------------------------------------------------

vb::Integer IspEngine::send_preamble_command(vb::Integer command)
{
    if (stopRequested())
        return -1; // nothing goes out, and the closed port stays closed
    f.sub.link->init_MSComm();
    vb::Integer opened = 0;
    // opened stays 0 when the port is already open; otherwise it takes open_ISP_port's result, and
    // -1 ends the call.
    if (!port.PortOpen()) {
        opened = f.sub.link->open_ISP_port();
        if (opened == -1)
            return -1;
    }
    // The frame goes out only when flush_port reports success.
    if (f.sub.link->flush_port())
        port.Output(CommandFrame::buildPrefixed(static_cast<quint8>(command & 0xFF), sum16()));
    return opened;
}

void IspEngine::send_demo_command(vb::Integer command)
{
    const QByteArray frame = BlockFrames::demo_command_frame(static_cast<quint8>(command & 0xFF));
    // An earlier frame leaves first; bounded like the link's flush, so a stalled port cannot hang.
    EventWait::until(f.app, [this] { return port.OutBufferCount() <= 0; }, QDeadlineTimer(2000, Qt::PreciseTimer));
    // After the drain (at most 2 s), a further 20 ms pause before the stop check.
    f.sub.link->delay_ms(20);
    // A stop of the demo run in either wait: the frame stays here.
    if (f.targets.Demo_Stop)
        return;
    port.Output(frame);
}

