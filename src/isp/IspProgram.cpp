// The programming phase: image and ranges by family, MCU blocks with repeats and progress, the
// block frames and their answers, and the end command of the G/H command set.

#include "app/SplitterShrink.h"
#include "isp/BlockFrames.h"
#include "isp/IspEngine.h"
#include "isp/ProgramPlan.h"
#include "isp/StatusFrame.h"
#include "link/Commands.h"
#include "link/Link.h"
#include "link/ReceiveBuffer.h"
#include "platform/SerialControl.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"
#include "platform/WindowTimer.h"

void IspEngine::program_chip()
{
    // A stop ends a demo run's programming with no lines here: the run writes its stop line as
    // it ends (the stop takes receive off the demo path, so it is read now).
    const bool demoRun = f.link.Demo_Mode != vb::False;
    // These timeouts are set before any block is sent and hold for the whole programming phase.
    f.isp.Reply_Timeout = 800;
    f.link.Timer2_Timeout = 200;
    f.isp.Program_Start_Time = QDateTime::currentDateTime();
    if (f.c.ProgressBar1)
        f.c.ProgressBar1->setValue(f.c.ProgressBar1->minimum());
    f.sub.splitter->place_progress_bar(QStringLiteral("DOWN LOAD"));
    const QString time = f.log.timeNow();
    f.log.append_status_line(QStringLiteral("Programming...") + QStringLiteral(" ( Begin: ") + time + QStringLiteral(" )"),
                  QStringLiteral("正在下载...") + QStringLiteral(" ( 开始时间: ") + time + QStringLiteral(" )"));

    const DeviceRecord &sel = f.devices.Selected_MCU;
    // The plan takes the device record, both files, the firmware version as a number and both
    // block sizes, and yields the spans to program and whether the image is combined.
    const ProgramPlan::Plan plan = ProgramPlan::plan_program(sel, f.buffers.AP_File, f.buffers.Data_File,
                                                             vb::Val(f.isp.Firmware_Version), f.devices.MCU_Block_Size,
                                                             f.isp.Block_Size);
    // A combined plan programs one image built from the AP and Data files; otherwise only the AP
    // buffer is used.
    const QByteArray image =
        plan.combined ? ProgramPlan::combined_image(sel, f.buffers.AP_File, f.buffers.Data_File) : f.buffers.AP_File.Buffer;
    bool failed = false;
    // Spans go in plan order, and the first failed span stops the rest.
    for (const ProgramPlan::Span &span : plan.spans) {
        program_range(span.split, image, span.from, span.to, failed, span.limit);
        if (failed)
            break;
    }

    auto logStop = [this] {
        m_beeps.beep_times(2);
        f.log.append_status_line(QStringLiteral("Operation is stop. "), QStringLiteral("操作被停止."));
    };
    // Any failure returns before the end command, leaving Program_OK as it was. A stop gets only
    // the stop line, and none on a demo run; any other failure gets the failure line, the end time
    // and the lower-baud hint.
    if (failed) {
        if (f.isp.Stop_Download) {
            if (!demoRun)
                logStop();
        } else {
            m_beeps.beep_times(2);
            const QString end = QStringLiteral(" (End: ") + f.log.timeNow() + QStringLiteral(")");
            if (english()) {
                f.log.append_status_line(QStringLiteral("Program is failure.") + end);
                f.log.append_status_line(QStringLiteral("Try to use the lower baud. "));
            } else {
                f.log.append_status_line(QStringLiteral("下载失败") + end);
                f.log.append_status_line(QStringLiteral("请尝试用稍低的波特率下载。"));
            }
        }
        return;
    }

    // Chips with fixed options count as programmed with no end command.
    if (sel.Fixed_Options) {
        f.link.Reply_OK = vb::True;
        f.isp.Program_OK = vb::True;
    } else if (sel.Protocol_GH) {
        if (stopRequested()) {
            logStop();
            return;
        }
        f.sub.link->send_command_frame(Commands::Cmd_Program_End, 200, 0);
        f.sub.link->waitForCommandReply();
        if (f.isp.Stop_Download) {
            // A stop in this wait is a stop, not a success.
            logStop();
            return;
        }
        // Only an answer whose code is not 0x8D is reported as options left unchanged. When no
        // answer came, Reply_OK is false and the code goes on to set Program_OK.
        if (f.link.Reply_OK && lastReplyCode() != 0x8D) {
            m_beeps.beep_times(2);
            f.log.append_status_line(QStringLiteral("The procedure has already download, but the Options did not modify."),
                          QStringLiteral("程序已下载，但 Options 未修改。"));
            f.link.Reply_OK = vb::False;
            return;
        }
        f.isp.Program_OK = vb::True;
        f.log.caretToEnd();
    } else {
        f.isp.Program_OK = vb::True;
        f.log.caretToEnd();
    }
}

void IspEngine::program_range(bool split, const QByteArray &image, vb::Long from, vb::Long to, bool &failed, vb::Long limit)
{
    // Every early return below leaves this true; it is cleared only after the last block.
    failed = true;
    // A block size that is not positive falls back to 128.
    const vb::Integer M = f.devices.MCU_Block_Size > 0 ? f.devices.MCU_Block_Size : vb::Integer(128);
    const ProgramPlan::Range r = ProgramPlan::round_range(from, to, M, limit);
    // The end of the M-block holding to; e.g. to = 1000 and M = 128 give (7 + 1) * 128 - 1 = 1023.
    const vb::Long roundedTo = (to / M + 1) * M - 1;
    vb::Long start = r.start;
    vb::Long end = r.end;
    auto showProgressRange = [this](vb::Long a, vb::Long b) {
        if (!f.c.ProgressBar1)
            return;
        const ProgramPlan::Progress p = ProgramPlan::progress_range(a, b);
        f.c.ProgressBar1->setRange(0, 1);
        f.c.ProgressBar1->setRange(p.min, std::max(p.min, p.max));
    };
    showProgressRange(from, roundedTo);

    const DeviceRecord &sel = f.devices.Selected_MCU;
    // The firmware size cut is applied only to these two models and to family 2.
    if (f.isp.Chip_Model == QLatin1String("QMK25LE843AD") || f.isp.Chip_Model == QLatin1String("QMK25LE843X9") || sel.Family == 2) {
        if (sel.Family != 0 && !f.isp.Status_Extended)
            set_reserved_bytes_by_version(0);
        // A returned value cuts end, beeps, rescales the progress bar and logs the allowed size.
        if (const auto cut = ProgramPlan::size_limited_end(f.isp.Chip_Model, sel.Family, f.isp.Chip_Reserved_Bytes,
                                                           f.link.Demo_Mode != vb::False, end, sel.Data_End)) {
            m_beeps.beep_times(2);
            end = *cut;
            showProgressRange(start, end);
            // Rounds up to whole 512-byte halves then truncates; e.g. end = 32767 gives 33278 /
            // 1024 = 32.49, shown as "32".
            const QString k = QString::number(static_cast<vb::Long>((static_cast<double>(end) + 511) / 1024));
            f.log.append_status_line(QStringLiteral("Enable ") + k + QStringLiteral("K file size for this Version firmware."));
            if (english())
                f.log.append_status_line(QStringLiteral("\r\nEnable ") + k + QStringLiteral("K file size for this Version firmware(Downloaded ") + k
                    + QStringLiteral("K only).\r\n"));
            else
                f.log.append_status_line(QStringLiteral("\r\nChinese:此版本固件最多可编程 ") + k + QStringLiteral("K, 您的文件已超长，\r\n        超长部分不下载。\r\n"));
        }
    }

    // Block indices and the first block's end; e.g. start 256 with M 128 gives first = 2 and
    // blockEnd = 383.
    const vb::Long first = start / M;
    const vb::Long last = end / M;
    vb::Long address = start;
    vb::Long blockEnd = (first + 1) * M - 1;
    if (f.c.ProgressBar1) {
        f.c.ProgressBar1->show();
        f.c.ProgressBar1->setValue(f.c.ProgressBar1->minimum());
    }
    int failures = 0;
    for (vb::Long i = 0; i <= last - first; ++i) {
        // Tries after the first pass repeat = true. failures is reset only by a good block, so six
        // failed tries of one block return with failed still true.
        for (int attempt = 0; attempt <= 10; ++attempt) {
            bool blockFailed = true;
            // A limit of zero or more caps the block end; a negative limit leaves it at blockEnd.
            send_block_range(split, address, limit >= 0 ? std::min(blockEnd, limit) : blockEnd, attempt > 0, image, blockFailed);
            if (f.isp.Stop_Download)
                return;
            if (!blockFailed) {
                failures = 0;
                break;
            }
            if (++failures > 5)
                return;
        }
        if (f.c.ProgressBar1)
            f.c.ProgressBar1->setValue(ProgramPlan::progress_value(start, end, blockEnd));
        if (f.c.labKbyte)
            f.c.labKbyte->setText(ProgramPlan::kbyte_caption(start, blockEnd));
        address = blockEnd + 1;
        blockEnd += M;
    }
    failed = false;
}

void IspEngine::send_block_range(bool split, vb::Long from, vb::Long to, bool repeat, const QByteArray &image, bool &failed)
{
    failed = false;
    // block_frames cuts the range into frames with their own address, count and repeat flag, from
    // split and Block_Size.
    for (const ProgramPlan::Frame &fr : ProgramPlan::block_frames(split, from, to, repeat, f.isp.Block_Size)) {
        send_block(fr.address, fr.count, fr.repeat, image, failed);
        // A stop is reported as a failure so that the block loop's retry ends at once.
        if (failed || f.isp.Stop_Download) {
            failed = true;
            return;
        }
    }
}

void IspEngine::send_block(vb::Long address, vb::Integer count, bool repeat, const QByteArray &image, bool &failed)
{
    // Stays true on a stop, a timeout or a bad answer.
    failed = true;
    vb::Long dataSum = 0;
    vb::Integer received = 0;
    if (!f.link.Demo_Mode) {
        const QByteArray frame = BlockFrames::build_block_frame(
            address, count, repeat ? BlockFrames::Cmd_Write_Block : BlockFrames::Cmd_Write_Block_Small, image,
            sum16() ? BlockFrames::BlockCheck::Sum16 : BlockFrames::BlockCheck::Sum8, dataSum);
        if (!stopRequested()) {
            if (f.sub.link->flush_port())
                port.Output(frame);
            if (f.c.Timer7)
                f.c.Timer7->setEnabled(false);
            // The chip answers a block with the low byte of its sum.
            f.sub.link->arm_reply_timer(static_cast<int>(frame.size()), answerBytes(1));
            // The wait ends on a stop or on a complete reply; if neither comes, Reply_OK stays
            // false and the block fails.
            f.sub.link->waitOnTimer(f.c.Timer7, [this] { return f.isp.Stop_Download || f.link.Reply_OK; });
            if (f.link.Reply_OK) {
                f.link.Reply_Bytes = f.sub.link->get_received_frame(received);
                // block_answer_ok compares the reply with dataSum, in the sum width and command
                // set in use.
                failed = !BlockFrames::block_answer_ok(lastReply(), sum16(), f.devices.Selected_MCU.Protocol_GH != vb::False,
                                                       dataSum);
            }
        }
    } else {
        const QByteArray frame = BlockFrames::build_demo_block_frame(
            address, count, repeat ? BlockFrames::Cmd_Demo_Write_Block : BlockFrames::Cmd_Demo_Write_Block_Small, image,
            dataSum);
        if (f.sub.link->flush_port())
            port.Output(frame);
        f.sub.link->flush_port();
        // Demo_Stop is left as it stands: a stop between two blocks must not be lost.
        f.link.Demo_Frame_OK = vb::False;
        port.clearInBuffer();
        port.clearOutBuffer();
        if (f.c.Timer7)
            f.c.Timer7->setEnabled(false);
        f.sub.link->flush_port();
        f.sub.link->arm_reply_timer(static_cast<int>(frame.size()), BlockFrames::demo_answer_size(2));
        // Demo_Stop is not cleared here, so a stop already pending ends this wait at once.
        f.sub.link->waitOnTimer(f.c.Timer7, [this] { return f.targets.Demo_Stop || f.link.Demo_Frame_OK; });
        if (f.link.Demo_Frame_OK) {
            // Reply_OK is set so that code reading it after a demo block sees an answer.
            f.link.Reply_OK = vb::True;
            f.link.Reply_Bytes = f.sub.link->get_received_frame(received);
            // The received count is clamped to 0..kReceiveBufferSize before the bytes are read.
            failed = !BlockFrames::demo_answer_ok(ReceiveBuffer::bytes(f.link, 0, std::clamp<int>(received, 0, kReceiveBufferSize)),
                                                  dataSum);
        }
    }
    // As on the real path, a failed block with an unload pending turns Timer4 on.
    if (failed && f.app.Unload_Requested && f.c.Timer4)
        f.c.Timer4->setEnabled(true);
}
