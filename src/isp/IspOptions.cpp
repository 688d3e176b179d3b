// The option write: the family's frame, the skip test, the tries and the read-back compare.

#include "devices/Devices.h"
#include "isp/FirmwareVersion.h"
#include "isp/IspEngine.h"
#include "isp/OptionWrite.h"
#include "link/Link.h"
#include "options/OptionPanel.h"
#include "platform/SerialControl.h"

#include <QElapsedTimer>
#include <QRadioButton>

namespace {

// A chip may answer 0x81 while it is busy: the write is sent again for this long in one pass.
constexpr int kBusyResendMs = 5000;

} // namespace

void IspEngine::report_option_error()
{
    m_beeps.beep_times(3);
    f.log.append_status_line(QStringLiteral("Config option are error!"), QStringLiteral("设置选项失败。"));
    f.link.Reply_OK = vb::False;
}

void IspEngine::optionWriteFailed()
{
    // A stop is not a failed write: the write ends without its lines, and the run that notices
    // the stop writes the stop line.
    if (stopped()) {
        f.link.Reply_OK = vb::False;
        return;
    }
    report_option_error();
}

bool IspEngine::skipOptionWrite(const OptionWrite::Bytes &B)
{
    const vb::Integer fam = family();
    if (OptionWrite::nothing_to_write(fam, B, f.options.Chip_Option_Bytes)) {
        // Families 2 and 7 close the session at once; 3 to 6 leave that to the run.
        f.isp.Handshake_OK = vb::True;
        if (fam == 2 || fam == 7)
            f.sub.link->send_command_82_and_wait();
        f.link.Reply_OK = vb::True;
        return true;
    }
    f.sub.link->flush_port();
    reopenPort();
    return false;
}

void IspEngine::reportOptionsWritten()
{
    f.log.append_status_line(QStringLiteral("Config option OK. "), QStringLiteral("设置选项成功。"));
}

void IspEngine::write_options()
{
    f.isp.Handshake_OK = vb::False;
    switch (family()) {
    case 0:
        writeOptionsFamily0();
        break;
    case 2:
        writeOptionsFamily2();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        writeOptionsFamilies3to7();
        break;
    default:
        break; // nothing is sent
    }
}

bool IspEngine::sendOptionFrameAndWait(int waitMs)
{
    if (stopped()) {
        f.link.Reply_OK = vb::False;
        return false;
    }
    // Every try starts with an empty receiver: a garbled answer to the last one cannot swallow this one's.
    f.sub.link->flush_port();
    f.link.Receive_Enabled = vb::True;
    f.sub.link->delay_ms(5);
    OptionWrite::FrameInputs in;
    in.family = family();
    in.sum16 = sum16();
    in.mcuClock = f.link.MCU_Clock;
    if (in.family == 0) {
        const bool doubleSpeed = f.c.Option0[0] && f.c.Option0[0]->isChecked();
        in.pcaByte = f.sub.devices->is_PCA_model(doubleSpeed);
    }
    if (in.family == 2) {
        const bool second = vb::Val(f.options.Panel_Option_State[0]) > 0;
        in.reloadHigh = second ? f.isp.Baud_Reload_High_2 : f.isp.Baud_Reload_High;
        in.reloadLow = second ? f.isp.Baud_Reload_Low_2 : f.isp.Baud_Reload_Low;
    }
    const QByteArray frame = OptionWrite::option_write_frame(OptionWrite::composed_bytes(f.options.Option_Bytes), in, f.isp.Frame_Sum);
    sendFrame(frame);
    f.sub.link->delay_ms(3);
    // The G/H command set answers families 3 to 6 with their option bytes read back.
    const bool readBack = f.devices.Selected_MCU.Protocol_GH && in.family >= 3 && in.family <= 6;
    waitForAnswer(f.c.Timer7, waitMs, frame.size(), readBack ? kReadInfoData : 0);
    return true;
}

void IspEngine::writeOptionsFamily0()
{
    reopenPort();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!sendOptionFrameAndWait(50) || f.link.Reply_OK)
            break;
    }
    bool ok = false;
    if (f.link.Reply_OK) {
        request_chip_info(-1);
        ok = f.link.Reply_OK && f.isp.Handshake_OK;
    }
    if (ok) {
        const bool doubleSpeed = f.c.Option0[0] && f.c.Option0[0]->isChecked();
        QString message;
        if (doubleSpeed)
            message = english() ? QStringLiteral("Lock Chip, set 6 Clock OK.") : QStringLiteral("设置双倍速成功。");
        f.isp.Handshake_OK = vb::True;
        f.log.append_status_line(message + QStringLiteral(" (End: ") + f.log.timeNow() + QStringLiteral(")"));
        return;
    }
    optionWriteFailed();
}

void IspEngine::writeOptionsFamily2()
{
    f.sub.options->compose_option_bytes();
    const auto B = OptionWrite::composed_bytes(f.options.Option_Bytes);
    if (skipOptionWrite(B))
        return;
    for (int pass = 0; pass < 2; ++pass) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Each try waits for its own answer, not for the flag the last read-back left.
            f.link.Reply_OK = vb::False;
            if (!sendOptionFrameAndWait(500) || f.link.Reply_OK)
                break;
        }
        if (!f.link.Reply_OK)
            continue;
        request_chip_info(-1);
        if (!f.isp.Handshake_OK) {
            optionWriteFailed();
            return;
        }
        if (OptionWrite::read_back_matches(2, B, f.options.Chip_Option_Bytes)) {
            reportOptionsWritten();
            return;
        }
        f.link.Reply_OK = vb::False; // the chip holds other bytes: write once more, then fail
    }
    optionWriteFailed();
}

void IspEngine::writeOptionsFamilies3to7()
{
    const vb::Integer fam = family();
    const bool gh = fam != 7 && f.devices.Selected_MCU.Protocol_GH;
    f.sub.options->compose_option_bytes();
    if (fam != 7 && vb::Val(f.isp.Firmware_Version) <= 3.6)
        f.options.Option_Bytes.bytes[3].Byte_Value = 255;
    const auto B = OptionWrite::composed_bytes(f.options.Option_Bytes);
    if (skipOptionWrite(B))
        return;
    for (int pass = 0; pass < 2; ++pass) {
        QElapsedTimer busy;
        busy.start();
        int attempt = 0;
        while (attempt < 2) {
            if (!sendOptionFrameAndWait(500))
                break;
            if (!f.link.Reply_OK) {
                ++attempt;
                continue;
            }
            const int code = lastReplyCode();
            if (gh) {
                if (code != 0x50)
                    f.link.Reply_OK = vb::False;
                break;
            }
            f.link.Reply_OK = vb::False;
            if (code == 0x80) {
                f.link.Reply_OK = vb::True;
                break;
            }
            if (code == 0x81) {
                if (busy.elapsed() >= kBusyResendMs)
                    break; // busy for too long: the pass fails
                continue;   // the chip is busy: send again
            }
            ++attempt;
        }
        if (!f.link.Reply_OK)
            continue;
        if (gh) {
            f.sub.options->compose_option_bytes();
            f.options.Chip_Option_Bytes[16] = f.options.Option_Bytes.bytes[16].Byte_Value;
            copyOptionBytesFromReply(lastReply());
        }
        request_chip_info(-1);
        if (!f.isp.Handshake_OK) {
            optionWriteFailed();
            return;
        }
        f.link.Reply_OK = vb::True;
        if (FirmwareVersion::version_number(f.isp.Firmware_Version) < 32)
            return;
        if (OptionWrite::read_back_matches(fam, B, f.options.Chip_Option_Bytes)) {
            reportOptionsWritten();
            return;
        }
        optionWriteFailed();
        return;
    }
    optionWriteFailed();
}
