// The 24C512 read-back through the offline board: the board job in mode 1, then 512 read
// requests of 128 bytes into a scratch buffer that becomes the code buffer only when every
// block came.

#include "targets/Targets.h"

#include "app/JobGuard.h"
#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "link/Link.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/ThrottledProgressBar.h"
#include "platform/WindowTimer.h"
#include "targets/BoardProtocol.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void Targets::Read24C512_Click()
{
    JobGuard job(f.app);
    if (!job.taken())
        return;
    // 1. The image record goes to the board first; a stop there ends the read-back too.
    m_operatorStop = false;
    program_offline_board(1);
    if (m_operatorStop) {
        f.link.CRC_Frame_Mode = vb::False;
        return;
    }
    // The read holds the port: the window is busy meanwhile.
    const vb::Integer modeBefore = f.app.UI_Mode;
    if (modeBefore == 0 || modeBefore == 2)
        f.sub.shell->set_UI_mode(modeBefore == 0 ? 1 : 3);
    QProgressBar *bar = f.c.ProgressBar1;
    auto finish = [&] {
        // 9.
        bar->hide();
        f.sub.link->close_ISP_port();
        f.link.CRC_Frame_Mode = vb::False;
        if (f.app.UI_Mode == 1)
            f.sub.shell->set_UI_mode(0);
        else if (f.app.UI_Mode == 3)
            f.sub.shell->set_UI_mode(2);
    };
    // 2. - 3.
    SerialControl &port = *f.MSComm1;
    f.isp.Stop_Download = vb::False;
    f.isp.Stop_Requested = vb::False;
    const bool ok = openBoardPort();
    f.c.comStop_Download->setEnabled(true);
    f.sub.link->init_MSComm();
    f.link.Receive_Enabled = vb::True;
    if (!ok) {
        m_beeps.beep_times(3);
        openFailureLines();
        return finish();
    }
    // 4.
    if (f.c.imgOpen_sys)
        f.c.imgOpen_sys->raise();
    QByteArray scratch(0x10000, '\0');
    bar->setRange(0, 512);
    bar->setValue(0);
    bar->show();
    f.c.textMsg->setText(QStringLiteral("正在读 24C512 ..."));
    f.link.Sync_Hunt_Active = vb::True;
    f.link.CRC_Frame_Mode = vb::True;
    // 5. - 6.
    for (int block = 0; block < 512; ++block) {
        const QByteArray request = BoardProtocol::read_request(block);
        bool got = false;
        for (int attempt = 0; attempt < 3 && !got; ++attempt) {
            if (stopRequested())
                break;
            // Every try starts from an empty receive state, so a retry can succeed after a bad
            // reply as well as after silence.
            f.sub.link->flush_port();
            f.isp.Stop_Download = vb::False;
            port.Output(request);
            f.link.Reply_Timed_Out = vb::False;
            f.link.Reply_Failed = vb::False;
            f.link.Reply_OK = vb::False;
            f.c.Timer1->setEnabled(false);
            f.c.Timer1->setInterval(600);
            f.c.Timer1->setEnabled(true);
            f.c.Timer2->setInterval(f.link.Timer2_Timeout);
            f.c.Timer2->setEnabled(false);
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
            log(QStringLiteral("操作被停止."));
            caretToEnd();
            return finish();
        }
        if (!got) {
            log(QStringLiteral("读 24C512 失败"));
            caretToEnd();
            return finish();
        }
    }
    // 7. - 8. The code buffer takes the whole read at once.
    log(QStringLiteral("读 24C512 OK"));
    caretToEnd();
    FileRecord &ap = f.buffers.AP_File;
    ap.Buffer.fill('\0');
    ap.Buffer.replace(0, scratch.size(), scratch);
    ap.Last_Index = 0xFFFF;
    if (f.sub.buffers) {
        f.sub.buffers->refresh_buffer_view(ap, f.buffers.AP_Auto_Increase);
        f.sub.buffers->render_hex_view(ap.Buffer, 0, 0xFFFF, f.c.txtBuffer, f.buffers.AP_Auto_Increase);
    }
    finish();
}
