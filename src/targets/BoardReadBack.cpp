// The 24C512 read-back through the offline board: the board job in mode 1, then 512 read
// requests of 128 bytes into a scratch buffer that becomes the code buffer only when every
// block came.

#include "targets/OfflineBoard.h"

#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "form/JobGuard.h"
#include "link/CommandFrame.h"
#include "link/Link.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/ThrottledProgressBar.h"
#include "platform/WindowTimer.h"
#include "targets/BoardProtocol.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void OfflineBoard::Read24C512_Click()
{
    JobGuard job(f.app);
    if (!job.taken())
        return;
    // The image record goes to the board first; a stop there (Stop, the open lamp, or the
    // window's close) ends the read-back too. The stop state is cleared here only: the board
    // job's own end leaves the request alone.
    f.isp.clearStop();
    program_offline_board(1);
    if (stopRequested()) {
        f.link.CRC_Frame_Mode = vb::False;
        return;
    }
    // The read holds the port: the window is busy meanwhile.
    const vb::Integer modeBefore = f.app.UI_Mode;
    if (modeBefore == 0 || modeBefore == 2)
        f.sub.shell->set_UI_mode(modeBefore == 0 ? 1 : 3);
    // The board's port again, with Stop usable (each request clears Stop_Download before it goes).
    const bool ok = openBoardPort();
    f.c.comStop_Download->setEnabled(true);
    f.sub.link->init_MSComm();
    f.link.Receive_Enabled = vb::True;
    if (!ok) {
        m_beeps.beep_times(3);
        openFailureLines();
        return endReadBack();
    }
    // The open lamp, the progress bar and CRC frames for the read.
    if (f.c.imgOpen_sys)
        f.c.imgOpen_sys->raise();
    QByteArray scratch(0x10000, '\0');
    QProgressBar *bar = f.c.ProgressBar1;
    bar->setRange(0, 512);
    bar->setValue(0);
    bar->show();
    f.log.setText(QStringLiteral("正在读 24C512 ..."));
    f.link.Sync_Hunt_Active = vb::True;
    f.link.CRC_Frame_Mode = vb::True;
    if (!readBoardBlocks(scratch))
        return endReadBack();
    // The code buffer takes the whole read at once.
    f.log.append_status_line(QStringLiteral("读 24C512 OK"));
    FileRecord &ap = f.buffers.AP_File;
    ap.Buffer.fill('\0');
    ap.Buffer.replace(0, scratch.size(), scratch);
    ap.Last_Index = 0xFFFF;
    f.sub.buffers->refresh_buffer_view(ap, f.buffers.AP_Auto_Increase);
    f.sub.buffers->render_hex_view(ap.Buffer, 0, 0xFFFF, f.c.txtBuffer, f.buffers.AP_Auto_Increase);
    endReadBack();
}

bool OfflineBoard::readBoardBlocks(QByteArray &scratch)
{
    SerialControl &port = *f.MSComm1;
    QProgressBar *bar = f.c.ProgressBar1;
    // Each block within three tries.
    for (int block = 0; block < 512; ++block) {
        const QByteArray request = BoardProtocol::read_request(block);
        bool got = false;
        for (int attempt = 0; attempt < 3 && !got; ++attempt) {
            if (stopRequested())
                break;
            // Every try starts from an empty receive state, so a retry can succeed after a bad
            // reply as well as after silence. A stop during the flush ends the read there.
            if (!f.sub.link->flush_port() || stopRequested())
                break;
            f.isp.Stop_Download = vb::False;
            port.Output(request);
            f.c.Timer1->setEnabled(false);
            // The answer carries the block's address and its 128 bytes.
            f.sub.link->arm_command_reply(600, static_cast<int>(request.size()),
                                          CommandFrame::replySize(130, CommandFrame::Check::Crc16));
            f.sub.link->waitForCommandReply();
            if (f.isp.Stop_Download)
                break;
            if (!f.link.Reply_OK)
                continue;
            if (const auto data = BoardProtocol::read_block(lastReply())) {
                scratch.replace(block * 128, 128, data->toByteArray());
                bar->setValue(bar->value() + 1);
                got = true;
            }
        }
        if (f.isp.Stop_Download || stopRequested()) {
            f.log.append_status_line(QStringLiteral("操作被停止."));
            return false;
        }
        if (!got) {
            f.log.append_status_line(QStringLiteral("读 24C512 失败"));
            return false;
        }
    }
    return true;
}

void OfflineBoard::endReadBack()
{
    f.c.ProgressBar1->hide();
    f.sub.link->close_ISP_port();
    f.link.CRC_Frame_Mode = vb::False;
    if (f.app.UI_Mode == 1)
        f.sub.shell->set_UI_mode(0);
    else if (f.app.UI_Mode == 3)
        f.sub.shell->set_UI_mode(2);
}
