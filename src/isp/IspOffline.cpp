// The offline board's block sender: one range of the board image in 512-byte pages, each page in
// Block_Size blocks of the CRC block frame, a failed page sent again whole, progress in
// ProgressBar1 and labKbyte.

#include "isp/BlockFrames.h"
#include "isp/IspEngine.h"
#include "link/CommandFrame.h"
#include "link/Link.h"
#include "link/ReceiveBuffer.h"
#include "platform/SerialControl.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"
#include "platform/WindowTimer.h"

namespace {

// Format(kb, "####.000") & "K": no digit before the point below 1.
QString kbyteText(vb::Long bytes)
{
    QString t = QString::number(double(bytes) / 1024.0, 'f', 3);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t + QLatin1Char('K');
}

} // namespace

vb::Integer IspEngine::download_range(bool split, const QByteArray &image, vb::Long from, vb::Long to)
{
    // Rounds the start down to a 512-byte page boundary, so bytes before from in that page are
    // sent too; e.g. from = 1300 gives start = 1024 and firstPage = 2.
    const vb::Long start = from - from % 512;
    const vb::Long firstPage = start / 512;
    const vb::Long lastPage = to / 512;
    // The loop sends n + 1 whole pages and the tail goes out after it; e.g. from 1300, to 3000:
    // lastPage = 5, n = 2, pages 1024–1535, 1536–2047 and 2048–2559, then the tail 2560–3000.
    const vb::Long n = std::max<vb::Long>(lastPage - firstPage - 1, 0);
    QProgressBar *bar = f.c.ProgressBar1;
    ThrottledLabel *label = f.c.labKbyte;
    if (bar) {
        // The max keeps the range valid when to lies below start.
        bar->setRange(start, std::max(start, to));
        bar->show();
    }
    if (label)
        label->show();
    vb::Long address = start;
    vb::Long pageEnd = (firstPage + 1) * 512 - 1;
    bool failed = true;
    for (vb::Long i = 0; i <= n; ++i) {
        // Each page gets up to six tries, and every try after the first passes k > 0 as
        // first_repeat.
        for (int k = 0; k < 6; ++k) {
            send_page(split, image, address, pageEnd, k > 0, failed);
            // Stop is tested before the result, so a stop returns -1 even after a page that went
            // through.
            if (f.isp.Stop_Download)
                return -1;
            if (!failed)
                break;
        }
        // Six failed tries of one page end the whole range, with the progress left where it was.
        if (failed)
            return -1;
        if (bar)
            bar->setValue(std::min(pageEnd + 1, bar->maximum()));
        if (label)
            label->setText(kbyteText(pageEnd - start + 1));
        address = pageEnd + 1;
        pageEnd += 512;
    }
    // The tail from address to to gets three tries, with the stop tested before each one. Only a
    // good tail returns 0 and hides the bar and label; on failure they stay shown.
    for (int k = 0; k < 3; ++k) {
        if (f.isp.Stop_Download)
            return -1;
        send_page(split, image, address, to, k > 0, failed);
        if (!failed) {
            if (label)
                label->setText(kbyteText(to - start + 1));
            if (bar)
                bar->hide();
            if (label)
                label->hide();
            return 0;
        }
    }
    return -1;
}

void IspEngine::send_page(bool split, const QByteArray &image, vb::Long from, vb::Long to, bool first_repeat,
                          bool &failed)
{
    // Cleared first, so the caller sees success unless a block or the block size sets it again.
    failed = false;
    if (!split) {
        // Unsplit, the whole span goes as one block, its count clamped into 0..32767 to fit
        // vb::Integer.
        send_offline_block(image, from, vb::Integer(std::clamp<vb::Long>(to - from + 1, 0, 32767)), first_repeat,
                           failed);
        return;
    }
    const vb::Integer size = f.isp.Block_Size;
    if (size < 1) {
        failed = true; // no block could advance through the page
        return;
    }
    // Only the page's first block carries first_repeat; later blocks use the small write command.
    bool repeat = first_repeat;
    for (vb::Long address = from; address <= to; address += size) {
        // The last block is cut to what remains; e.g. a 512-byte page with Block_Size 200 sends
        // 200, 200 and 112.
        const vb::Integer count = vb::Integer(std::min<vb::Long>(size, to - address + 1));
        send_offline_block(image, address, count, repeat, failed);
        repeat = false;
        // A stop is reported as a failure so that the page loop ends; the caller then tests
        // Stop_Download itself.
        if (failed || f.isp.Stop_Download) {
            failed = true;
            return;
        }
    }
}

void IspEngine::send_offline_block(const QByteArray &image, vb::Long address, vb::Integer count, bool repeat,
                                   bool &failed)
{
    // Stays true on a stop, a timeout or a wrong code; only a reply with code 0x80 clears it.
    failed = true;
    if (stopRequested())
        return;
    // When flush_port returns false, the frame is not written but the wait below still runs, so
    // the block fails unless an answer arrives anyway.
    const bool lineKept = f.sub.link->flush_port();
    vb::Long dataSum = 0;
    const QByteArray frame = BlockFrames::build_block_frame(
        address, count, repeat ? BlockFrames::Cmd_Write_Block : BlockFrames::Cmd_Write_Block_Small, image,
        BlockFrames::BlockCheck::Crc16, dataSum);
    if (lineKept)
        port.Output(frame);
    if (f.c.Timer1)
        f.c.Timer1->setEnabled(false);
    // The board acknowledges a block with its code alone.
    f.sub.link->arm_command_reply(f.isp.Reply_Timeout, static_cast<int>(frame.size()),
                                  CommandFrame::replySize(0, CommandFrame::Check::Crc16));
    f.sub.link->waitForCommandReply();
    if (f.link.Reply_OK) {
        vb::Integer received = 0;
        // received gets the number of bytes taken, and the code test below reads byte 3 only when
        // there are at least 4.
        f.link.Reply_Bytes = f.sub.link->get_received_frame(received);
        // The answer code is byte 3 of the answer as received, read only inside it.
        failed = !(received >= 4 && quint8(f.link.Reply_Bytes[3]) == 0x80);
    }
    // A failed block with an unload pending turns Timer4 on.
    if (failed && f.app.Unload_Requested && f.c.Timer4)
        f.c.Timer4->setEnabled(true);
}
