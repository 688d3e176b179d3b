// The handshake: sync pairs until the status frame, its decoding, the G/H status request, the baud
// search and the switch of both ends to the found baud.

#include "devices/Devices.h"
#include "isp/BaudRate.h"
#include "isp/DownloadRun.h"
#include "isp/IspEngine.h"
#include "isp/StatusFrame.h"
#include "link/Commands.h"
#include "link/Link.h"
#include "link/LinkTiming.h"
#include "link/ReceiveBuffer.h"
#include "options/OptionKeys.h"
#include "options/OptionPanel.h"
#include "platform/SerialControl.h"
#include "platform/WindowTimer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString comboText(const QComboBox *box)
{
    return box ? box->currentText() : QString();
}

} // namespace

vb::Integer IspEngine::handshake(vb::Long &newbaud, vb::Integer ReadChipLock_just)
{
    const DeviceRecord &sel = f.devices.Selected_MCU;
    if (const auto early = openAtStartBaud())
        return *early;
    if (!waitForStatusFrame())
        return stopExit();

    // The status frame: taken, then the port set up afresh at the start baud.
    const QByteArray frame = lastReply().toByteArray();
    port.clearInBuffer();
    port.clearOutBuffer();
    f.link.Port_Parity_On = sel.Parity_On;
    f.sub.link->setMSCommSettings(f.link.Start_Baud);
    if (f.c.Timer9)
        f.c.Timer9->setEnabled(false);
    f.isp.TL_Handshake = vb::False;

    // Clock, chip, series, version and options.
    if (!decodeStatusFrame(frame))
        return vb::True;
    const int L = static_cast<int>(frame.size());

    // The chip-lock read stops once the chip's information is known; a download checks the model.
    bool fetchOptions = L <= 24;
    if (ReadChipLock_just != 0 && L > 24) {
        if (f.isp.Status_Options_Read) {
            f.isp.Handshake_OK = vb::True;
            return vb::False;
        }
        fetchOptions = true; // the frame lacked its options: ask for them
    } else if (L > 25 && m_modelCheck && !f.sub.run->check_MCU_type()) {
        return vb::True;
    }

    if (!(ReadChipLock_just != 0 && L > 24))
        readFeatureByte(frame);

    // The chip-lock read fetches the options by status requests and ends there.
    if (ReadChipLock_just != 0 && fetchOptions)
        return readChipLockByRequests() ? vb::False : vb::True;

    // The download goes on.
    f.log.appendWithChinese(QStringLiteral("We are trying to program ..."), QStringLiteral("Chinese:正在进入正式编程阶段 ..."));
    send_extern_WDT_address();

    if (sel.Protocol_GH) {
        if (stopRequested())
            return stopExit();
        if (!requestGHStatus())
            return vb::True;
    }

    // Baud search: success only with a confirmed candidate.
    vb::Long BAUD = 0;
    vb::Integer count = -1;
    vb::Integer double_baud = 0;
    bool stoppedOut = false;
    const bool confirmed = searchBaud(BAUD, count, double_baud, stoppedOut);
    if (stoppedOut || f.isp.Stop_Download)
        return stopExit();
    if (!confirmed)
        return handshakeFailed(3);

    const bool committed = commitBaud(BAUD, count, double_baud);
    if (f.isp.Stop_Download)
        return stopExit();
    f.sub.link->flush_port();
    if (!committed)
        return handshakeFailed(3);
    newbaud = BAUD;
    compute_reload_pairs();
    return vb::False;
}

std::optional<vb::Integer> IspEngine::openAtStartBaud()
{
    const DeviceRecord &sel = f.devices.Selected_MCU;
    // The line format of the selected model at the start baud.
    f.link.Port_Parity_Even = sel.Parity_Even;
    f.link.Start_Baud = vb::Trim(vb::Str(vb::Val(comboText(f.c.cobBaudMin))));
    f.isp.Connect_OK = vb::False;
    f.sub.link->flush_port();
    f.sub.link->close_ISP_port();
    if (port.PortOpen())
        port.setPortOpen(false);
    const int listIndex = f.c.combCommPort ? f.c.combCommPort->currentIndex() : -1;
    if (port.setCommPort(listIndex + 1) != SerialControl::OpenError::None)
        return vb::True;
    f.link.Reply_OK = vb::False;
    f.link.Port_Parity_On = sel.Parity_On;
    if (f.sub.link->setMSCommSettings(QStringLiteral("1200")) != SerialControl::OpenError::None
        || f.sub.link->setMSCommSettings(f.link.Start_Baud) != SerialControl::OpenError::None)
        return vb::True;
    if (stopRequested())
        return stopExit();

    // Open.
    port.setPortOpen(true);
    port.clearInBuffer();
    port.clearOutBuffer();
    if (!port.PortOpen()) {
        m_beeps.beep_times(3);
        if (english()) {
            f.log.append_status_line(QStringLiteral("Open COM port failure!"));
            f.log.append_status_line(QStringLiteral("The COM port opened by another Program or no the COM port."));
        } else {
            f.log.append_status_line(QStringLiteral("打开串口失败!"));
            f.log.append_status_line(QStringLiteral("Chinese:串口已被其它程序打开或该串口不存在。"));
        }
        return vb::True;
    }

    // The open lamp, and the advice timer for a chip that does not answer.
    if (f.c.imgOpen_sys)
        f.c.imgOpen_sys->raise();
    f.link.Sync_Hunt_Active = vb::False;
    if (f.c.Timer9) {
        f.c.Timer9->setEnabled(false);
        f.c.Timer9->setEnabled(true);
    }
    return std::nullopt;
}

bool IspEngine::waitForStatusFrame()
{
    // Sync pairs every 10 ms until a reply frame or a stop; at a baud where a pair takes longer
    // on the wire, one a pair's wire time apart, so that pairs sent before the chip is switched
    // on cannot pile up in the port's queue ahead of the commands that follow.
    f.link.Receive_Enabled = vb::True;
    const QByteArray syncPair("\x7F\x7F", 2);
    while (!f.link.Reply_OK && !f.isp.Stop_Download) {
        port.Output(syncPair);
        const int interval = LinkTiming::paceMs(10, port.Settings(), static_cast<int>(syncPair.size()));
        waitOn(f.c.Timer7, interval, [this] { return f.link.Reply_OK || f.isp.Stop_Download; });
    }
    return !f.isp.Stop_Download;
}

bool IspEngine::requestGHStatus()
{
    // The G/H command set's status request; its answer carries code 0x8F.
    f.sub.link->send_command_frame(Commands::Cmd_Read_Info, 300, 0, kReadInfoData);
    f.sub.link->waitForCommandReply();
    if (!f.link.Reply_OK) {
        handshakeFailed(2, false);
        f.link.Reply_OK = vb::False;
        return false;
    }
    if (lastReplyCode() != 0x8F) {
        handshakeFailed(2);
        f.link.Reply_OK = vb::False;
        return false;
    }
    return true;
}

bool IspEngine::commitBaud(vb::Long BAUD, vb::Integer count, vb::Integer double_baud)
{
    if (const auto r = BaudRate::reload_bytes(count, family(), double_baud)) {
        f.isp.Baud_Reload_Low = r->low;
        f.isp.Baud_Reload_High = r->high;
    }
    f.sub.link->flush_port();
    f.sub.link->delay_ms(50);
    // With the maximum at the start baud nothing is switched.
    if (LinkTiming::flushKeepsPortOpen(comboText(f.c.cobBaudMax), f.link.Start_Baud))
        return true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        f.sub.link->delay_ms(50);
        if (stopped())
            return false;
        if (attempt > 0)
            f.sub.link->flush_port(); // a retry starts with an empty receiver
        if (set_new_baud(QString::number(BAUD), f.isp.Baud_Reload_High, f.isp.Baud_Reload_Low) != vb::False)
            return true;
    }
    return false;
}

bool IspEngine::decodeStatusFrame(const QByteArray &frame)
{
    const bool s16 = sum16();
    if (const auto clock = StatusFrame::measure_clock(frame, s16, f.link.Start_Baud))
        f.link.MCU_Clock = *clock;
    f.isp.Chip_ID_Known = vb::False;
    f.isp.Double_Speed = vb::False;
    f.isp.Status_Options_Read = vb::False;
    f.isp.Chip_Model.clear();
    // Each chip starts with an empty detected record, filled below only when its ID names a
    // model: a chip no table knows is reported as after a fresh start, with nothing of a chip
    // detected before it (fixed options, address map, name).
    f.devices.Detected_MCU = DeviceRecord{};
    const int L = static_cast<int>(frame.size());
    if (L <= 24)
        return true;

    const auto id = StatusFrame::chip_id(frame);
    if (id) {
        f.isp.Chip_ID_High = id->high;
        f.isp.Chip_ID_Known = vb::True;
        if (id->low)
            f.isp.Chip_ID_Low = *id->low;
        if (!id->lookUp.isEmpty()) {
            vb::Integer table = 0, row = 0;
            f.isp.Chip_Model = f.sub.devices->find_device_by_ID(id->lookUp, table, row);
        }
    }
    // Fills Detected_MCU alone: the selected model's MCU block size stays for the model check.
    if (!f.isp.Chip_Model.isEmpty()
        && f.sub.devices->load_device_by_name(f.isp.Chip_Model, f.devices.Detected_MCU).isEmpty())
        return false;

    const int version = StatusFrame::byteAt(frame, 20).value_or(0);
    const int series = StatusFrame::byteAt(frame, 21).value_or(0);
    const int status = StatusFrame::byteAt(frame, 22).value_or(0);
    f.isp.Firmware_Letter = QString(QChar(series));
    format_firmware_version(static_cast<vb::Integer>(version));
    f.sub.options->compose_option_bytes();
    f.options.Chip_Option_Bytes[16] = f.options.Option_Bytes.bytes[16].Byte_Value;
    if (const auto taken = StatusFrame::series_option_bytes(frame, s16, f.isp.Firmware_Letter,
                                                            f.devices.Selected_MCU.Fixed_Options != vb::False)) {
        for (auto [element, value] : *taken)
            f.options.Chip_Option_Bytes[static_cast<std::size_t>(element)] = static_cast<vb::Integer>(value);
        f.isp.Status_Options_Read = vb::True;
    }
    decodeChipOptions();
    f.sub.run->print_MCU_info(static_cast<vb::Integer>(series), static_cast<vb::Integer>(status));
    f.sub.run->show_MCU_info_labels(static_cast<vb::Integer>(version), static_cast<vb::Integer>(series),
                                    static_cast<vb::Integer>(status), 0);
    return true;
}

void IspEngine::readFeatureByte(const QByteArray &frame)
{
    f.isp.Status_Extended = vb::False;
    const auto ft = StatusFrame::feature(frame, f.c.txtDevice ? f.c.txtDevice->text() : QString());
    if (!ft)
        return;
    f.isp.Byte_Sync_Mode = vb::fromBool(ft->byteSync);
    f.link.Sync_Hunt_Active = f.isp.Byte_Sync_Mode;
    f.isp.Chip_Reserved_Bytes = static_cast<vb::Integer>(ft->reservedBytes);
    f.isp.Status_Extended = vb::True;
    if (f.devices.Selected_MCU.Parity_On) {
        port.setPortOpen(false);
        f.link.Port_Parity_On = f.devices.Selected_MCU.Parity_On;
        f.sub.link->setMSCommSettings(f.link.Start_Baud);
        openPort();
    }
    f.isp.Internal_Oscillator = static_cast<vb::Integer>(ft->internalOscillator);
}

bool IspEngine::readChipLockByRequests()
{
    port.clearInBuffer();
    port.clearOutBuffer();
    f.log.append_status_line(QStringLiteral("We are Reading Chip Lock."), QStringLiteral("We are Reading Chip Lock./ 正在读加密位,双倍速,版本号"));
    // A reply counts only when the option bytes could be taken from it.
    f.isp.Handshake_OK = vb::False;
    for (int attempt = 0; attempt < 4 && !f.isp.Handshake_OK && !f.isp.Stop_Download; ++attempt)
        request_chip_info(0);
    if (f.isp.Stop_Download) {
        stopExit();
        return false;
    }
    if (f.isp.Handshake_OK)
        return true;
    handshakeFailed(3);
    return false;
}

bool IspEngine::searchBaud(vb::Long &BAUD, vb::Integer &count, vb::Integer &double_baud, bool &stoppedOut)
{
    vb::Integer MaxNo = 100;
    int rounds = 0;
    while (MaxNo > 0 && rounds < 4) {
        const auto clock = vb::CLng(f.link.MCU_Clock);
        count = calculate_baud(clock.value_or(0), MaxNo, BAUD, f.isp.Baud_Error, double_baud);
        pumpOnce();
        // No usable baud: nothing is tested with stale reload bytes.
        if (count < 0)
            return false;
        ++rounds;
        openPort();
        if (count <= 1)
            MaxNo = 0;
        vb::Integer high = f.isp.Baud_Reload_High, low = f.isp.Baud_Reload_Low;
        if (const auto r = BaudRate::reload_bytes(count, family(), double_baud)) {
            high = r->high;
            low = r->low;
        }
        f.sub.link->delay_ms(100);
        f.sub.link->flush_port();
        for (int attempt = 0; attempt < 3; ++attempt) {
            f.sub.link->delay_ms(50);
            if (stopped())
                break;
            if (test_new_baud(QString::number(BAUD), high, low))
                return true;
        }
        if (f.isp.Stop_Download || stopRequested()) {
            stoppedOut = true;
            return false;
        }
        MaxNo = static_cast<vb::Integer>(std::max(0, MaxNo - 1));
    }
    return false;
}

vb::Integer IspEngine::calculate_baud(vb::Long crystal_frequency, vb::Integer &MaxNo, vb::Long &BAUD, float &errNumb,
                                      vb::Integer &double_baud)
{
    return BaudRate::calculate_baud(crystal_frequency, MaxNo, BAUD, errNumb, double_baud, comboText(f.c.cobBaudMax), family());
}

vb::Integer IspEngine::test_new_baud(const QString &new_baud, int newBaud_H, int newBaud_L)
{
    const DeviceRecord &sel = f.devices.Selected_MCU;
    f.sub.link->flush_port();
    if (!port.PortOpen() && !openPort())
        return vb::False;
    f.link.Receive_Count = 0;
    f.link.Reply_OK = vb::False;
    f.sub.link->delay_ms(5);
    f.link.Receive_Enabled = vb::True;
    f.link.Reply_OK = vb::False;
    if (stopped())
        return vb::False;
    const QByteArray frame = BaudRate::test_baud_frame(newBaud_H, newBaud_L, sel.Family, f.link.Start_Baud, f.link.MCU_Clock,
                                                       f.isp.Double_Speed != vb::False, sum16(), f.isp.Frame_Sum);
    sendFrame(frame);
    f.sub.link->delay_ms(static_cast<vb::Integer>(BaudRate::post_send_pause_ms(sel.Family, f.link.Start_Baud, true)));
    const bool switches = !LinkTiming::flushKeepsPortOpen(comboText(f.c.cobBaudMax), f.link.Start_Baud);
    bool switched = true;
    const QString oldSettings = port.Settings(); // the frame went out at these
    if (switches) {
        port.setPortOpen(false);
        f.link.Port_Parity_On = sel.Parity_On;
        switched = f.sub.link->setMSCommSettings(vb::Trim(new_baud)) == SerialControl::OpenError::None && openPort();
    }
    if (switched)
        waitForAnswer(f.c.Timer7, 950, frame.size(), 0, oldSettings);
    if (switches) {
        port.setPortOpen(false);
        port.setSettings(oldSettings);
        openPort();
    }
    return vb::fromBool(f.link.Reply_OK != vb::False);
}

vb::Integer IspEngine::set_new_baud(const QString &new_baud, int newBaud_H, int newBaud_L)
{
    const DeviceRecord &sel = f.devices.Selected_MCU;
    f.link.Receive_Count = 0;
    f.link.Reply_OK = vb::False;
    if (stopped())
        return vb::False;
    const QByteArray frame = BaudRate::set_baud_frame(newBaud_H, newBaud_L, sel.Family, f.link.Start_Baud, f.link.MCU_Clock,
                                                      sum16(), f.isp.Frame_Sum);
    sendFrame(frame);
    const QString sentAt = port.Settings();
    f.sub.link->delay_ms(static_cast<vb::Integer>(BaudRate::post_send_pause_ms(sel.Family, f.link.Start_Baud, false)));
    if (!LinkTiming::flushKeepsPortOpen(comboText(f.c.cobBaudMax), f.link.Start_Baud)) {
        port.setPortOpen(false);
        f.link.Port_Parity_On = sel.Parity_On;
        f.sub.link->setMSCommSettings(vb::Trim(new_baud));
        openPort();
    }
    waitForAnswer(f.c.Timer8, 800, frame.size(), 0, sentAt);
    return vb::fromBool(f.link.Reply_OK != vb::False);
}

vb::Integer IspEngine::send_extern_WDT_address()
{
    // The external watchdog choice sits on a frame the option panel never shows, and its first
    // button ("无") stays selected: the step sends nothing and passes.
    return vb::True;
}
