// The offline board's requests: one command frame and its answer, the board's port, the
// connection with its wake-up and confirm cycles, and the capacity, version and erase requests.

#include "targets/OfflineBoard.h"

#include "link/Link.h"
#include "platform/SerialControl.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// ---- Board commands --------------------------------------------------------------------------

bool OfflineBoard::boardRequest(int command, int timeoutMs, int parameter, bool wakeByte, int answerData)
{
    if (stopRequested() || f.isp.Stop_Download)
        return false; // no frame, no flush (it would reopen the port) after a stop
    f.sub.link->send_command_frame(vb::Integer(command), vb::Integer(timeoutMs), vb::Integer(parameter), answerData);
    // The frame's flush may have run a stop: then no wake-up byte follows it.
    if (wakeByte && f.isp.Stop_Download == vb::False)
        f.MSComm1->Output(QByteArray(1, char(0xAA)));
    f.sub.link->waitForCommandReply();
    return f.isp.Stop_Download == vb::False;
}

bool OfflineBoard::openBoardPort()
{
    SerialControl &port = *f.MSComm1;
    f.sub.link->close_ISP_port();
    if (port.PortOpen())
        port.setPortOpen(false);
    bool ok = port.setCommPort(f.c.combCommPort->currentIndex() + 1) == SerialControl::OpenError::None;
    f.link.Reply_OK = vb::False;
    f.link.Port_Parity_On = vb::False;
    // A line format the port refuses counts as a failed open: it never opens at the old one.
    ok = f.sub.link->setMSCommSettings(QStringLiteral("115200")) == SerialControl::OpenError::None && ok;
    ok = ok && port.setPortOpen(true) == SerialControl::OpenError::None;
    port.clearInBuffer();
    port.clearOutBuffer();
    return ok;
}

bool OfflineBoard::connect_offline_board()
{
    // Stop usable while the board is sought (the stop state is the job's, cleared at its click).
    f.c.comStop_Download->setEnabled(true);
    // The board's port, or the open-failure lines.
    if (!openBoardPort()) {
        if (english()) {
            f.log.add(QStringLiteral("Open COM port is failure!"));
            f.log.add(QStringLiteral("The COM port opened by another Program or no the COM port."));
        } else {
            f.log.add(QString());
            f.log.add(QStringLiteral("打开串口失败!"));
            f.log.add(QStringLiteral("串口已被其它程序打开或不存在。"));
        }
        f.log.caretToEnd();
        return false;
    }
    // The open lamp, a fresh receive state, and the operator asked to power the board.
    if (f.c.imgOpen_sys)
        f.c.imgOpen_sys->raise();
    f.sub.link->init_MSComm();
    if (english()) {
        f.log.setText(QStringLiteral("We are connecting ... "));
        f.log.add(QStringLiteral("Please turn power on."));
    } else {
        f.log.add(QStringLiteral("正在连接..."));
        f.log.add(QStringLiteral("请给脱机下载板上电。") + QStringLiteral("\r\n"));
    }
    f.log.caretToEnd();
    // Wake-up and confirm.
    f.link.Receive_Enabled = vb::True;
    const BoardAnswer answer = sync_offline_board(200, BoardProtocol::Param_Wake);
    if (f.isp.Stop_Download) {
        endOperatorStop();
        return false;
    }
    // No answer: the failure line, the port closed.
    if (answer == BoardAnswer::NoAnswer) {
        f.log.append_status_line(QStringLiteral("Communication is failure!"), QStringLiteral("连接失败。"));
        f.sub.link->close_ISP_port();
        return false;
    }
    return true;
}

BoardAnswer OfflineBoard::sync_offline_board(vb::Integer timeout, vb::Integer parameter)
{
    f.sub.link->flush_port();
    // Wake-up: the frame and the wake-up byte until the board, once powered, answers.
    for (int i = 0; i < 20001; ++i)
        if (!boardRequest(BoardProtocol::Cmd_Board_Connect, timeout, parameter, true) || f.link.Reply_OK)
            break;
    if (!f.link.Reply_OK)
        return BoardAnswer::NoAnswer;
    // Confirm: eleven cycles, each answered within 201 tries.
    for (int cycle = 0; cycle < 11; ++cycle) {
        f.link.Reply_OK = vb::False;
        for (int i = 0; i < 201; ++i)
            if (!boardRequest(BoardProtocol::Cmd_Board_Connect, timeout, parameter) || f.link.Reply_OK)
                break;
        if (!f.link.Reply_OK)
            return BoardAnswer::NoAnswer;
    }
    // The version: only a version reply (code 0x0C) that holds byte 4 sets it.
    f.targets.Board_Firmware = QStringLiteral("0");
    for (int i = 0; i < 4; ++i) {
        if (!boardRequest(BoardProtocol::Cmd_Board_Get_Version, 3000, 0, false, 1))
            break;
        if (!f.link.Reply_OK)
            continue;
        if (const auto v = BoardProtocol::read_version(lastReply(), BoardProtocol::Cmd_Board_Get_Version)) {
            f.targets.Board_Firmware = *v;
            const QString shown = v->left(1) + QLatin1Char('.') + v->mid(1, 1);
            if (english())
                f.log.add(QStringLiteral("Version: ") + shown);
            else
                f.log.add(QStringLiteral("脱机下载固件版本号: ") + shown + QStringLiteral("\r\n"));
            f.log.caretToEnd();
            break;
        }
    }
    // A board that does not give its version still counts as connected.
    return BoardAnswer::Answered;
}

bool OfflineBoard::boardReadFailed(bool bothStopLines)
{
    if (f.isp.Stop_Download) {
        m_beeps.beep_times(1);
        if (bothStopLines) {
            f.log.add(kStopEnglish);
            f.log.add(kStopChinese);
        } else {
            f.log.add(kStopEnglish, kStopChinese);
        }
        f.log.caretToEnd();
        stopDownload();
        return false;
    }
    f.log.append_status_line(QStringLiteral("Communication is failure!"), QStringLiteral("连接失败。"));
    f.sub.link->close_ISP_port();
    return false;
}

bool OfflineBoard::read_board_capacity()
{
    for (int i = 0; i < 4; ++i) {
        if (!boardRequest(BoardProtocol::Cmd_Board_Get_Capacity, 300, 0, false, 2))
            break;
        if (!f.link.Reply_OK)
            continue;
        if (const auto cap = BoardProtocol::read_capacity(lastReply())) {
            f.targets.Board_Capacity = cap->bytes;
            f.targets.Board_Extended = vb::fromBool(cap->extended);
            return true;
        }
    }
    return boardReadFailed(true);
}

bool OfflineBoard::read_board_version()
{
    f.targets.Board_Version.clear();
    for (int i = 0; i < 4; ++i) {
        if (!boardRequest(BoardProtocol::Cmd_Board_Get_Version, 300, 0, false, 1))
            break;
        if (!f.link.Reply_OK)
            continue;
        if (const auto v = BoardProtocol::read_version(lastReply())) {
            f.targets.Board_Version = *v;
            return true;
        }
    }
    return boardReadFailed(false);
}

BoardAnswer OfflineBoard::erase_offline_board()
{
    for (int i = 0; i < 6; ++i)
        if (!boardRequest(BoardProtocol::Cmd_Board_Erase, 4000, 0) || f.link.Reply_OK)
            break;
    return f.link.Reply_OK ? BoardAnswer::Answered : BoardAnswer::NoAnswer;
}

BoardAnswer OfflineBoard::erase_board_part2()
{
    for (int i = 0; i < 6; ++i)
        if (!boardRequest(BoardProtocol::Cmd_Board_Erase_Part2, f.isp.Reply_Timeout, 0) || f.link.Reply_OK)
            break;
    return f.link.Reply_OK ? BoardAnswer::Answered : BoardAnswer::NoAnswer;
}
