// The erase step: its frame and range, and the two command sets' sends and waits.

#include "devices/Devices.h"
#include "isp/EraseFrame.h"
#include "isp/IspEngine.h"
#include "link/Link.h"
#include "platform/SerialControl.h"

#include <QDateTime>

namespace {

// The time of day to the whole second, as the erase notes its start.
QDateTime nowToTheSecond()
{
    QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

} // namespace

void IspEngine::get_erase_range(vb::Long &first, vb::Long &last)
{
    const DeviceRecord &sel = f.devices.Selected_MCU;
    const auto r = EraseFrame::get_erase_range(f.buffers.AP_Range, f.isp.Firmware_Letter, f.options.Chip_Option_Bytes[8],
                                               sel.High_ISP_Boundary != vb::False, sel.AP_End);
    first = r.first;
    last = r.last;
}

void IspEngine::build_erase_frame(QByteArray &frame)
{
    vb::Long first = 0, last = 0;
    get_erase_range(first, last);
    const vb::Integer blocks = f.sub.devices->get_erase_block_count(f.isp.Firmware_Letter, f.isp.Firmware_Version);
    frame = EraseFrame::build_erase_frame(blocks, f.isp.Firmware_Letter, f.isp.Firmware_Version, {first, last}, sum16(),
                                          f.isp.Frame_Sum);
}

void IspEngine::erase_application()
{
    f.log.appendWithChinese(QStringLiteral("We are erasing application flash..."), QStringLiteral("正在擦除应用程序区..."));
    const QDateTime start = nowToTheSecond();
    f.isp.Erase_Time_Text.clear();
    auto reportTime = [this, start] {
        f.isp.Erase_Time_Text = EraseFrame::erase_time_text(start.secsTo(nowToTheSecond()));
        f.log.extendLine(QStringLiteral(" ( ") + f.isp.Erase_Time_Text + QStringLiteral(" )"));
    };

    if (f.devices.Selected_MCU.Protocol_GH) {
        // The chip takes the erase only right after it answered the commit with 0x84.
        if (lastReplyCode() != 0x84 || stopped()) {
            f.link.Reply_OK = vb::False;
            return;
        }
        QByteArray frame;
        build_erase_frame(frame);
        port.Output(frame);
        if (!f.sub.link->wait_for_reply(10000, static_cast<int>(frame.size()), answerBytes(0)))
            return;
        if (lastReplyCode() != 0x00) {
            f.link.Reply_OK = vb::False;
            return;
        }
        reportTime();
        return;
    }

    reopenPort();
    f.sub.link->flush_port();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (stopped()) {
            f.link.Reply_OK = vb::False;
            break;
        }
        // A retry starts with an empty receiver: a frame the last answer began (a lost length
        // byte makes it long) would swallow this try's answer.
        if (attempt > 0)
            f.sub.link->flush_port();
        f.link.Receive_Enabled = vb::True;
        f.sub.link->delay_ms(5);
        QByteArray frame;
        build_erase_frame(frame);
        sendFrame(frame);
        f.sub.link->delay_ms(3);
        waitForAnswer(f.c.Timer7, 5000, frame.size(), 0);
        if (f.link.Reply_OK) {
            reportTime();
            break;
        }
    }
    f.sub.link->delay_ms(100);
}
