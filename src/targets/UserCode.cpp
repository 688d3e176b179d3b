/*
 * Sends the user command that moves the running application into its ISP program, then starts the
 * ordinary download within the same job; also shows the two help texts. comSendUserCode_Click
 * holds the job guard from start to end and runs in order: clear the stop flag, close the
 * terminal, check the code file, set the port's number and line format, clear its buffers, open
 * it, wait, write the command, wait, pause 20 ms, download. stoppedDuring decides after each wait
 * whether the job ends there.
 */
#include "targets/UserCode.h"

#include "buffers/Buffers.h"
#include "debug/TerminalRules.h"
#include "form/JobGuard.h"
#include "isp/DownloadRun.h"
#include "link/Link.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "targets/UserCommand.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStringList>

UserCode::UserCode(Form &form, QObject *parent) : TargetJob(form, parent) {}

void UserCode::wireControls()
{
    onClick(f.c.comSendUserCode, [this] { comSendUserCode_Click(); });
    for (int i = 0; i < 2; ++i)
        onClick(f.c.comHelp[i], [this, i] { comHelp_Click(vb::Integer(i)); });
    // The code file watch calls the same handler, so a send it triggers goes through the same
    // guard and checks.
    f.sub.buffers->setWatchUserCommand([this] { comSendUserCode_Click(); });
}

void UserCode::comSendUserCode_Click()
{
    // When another job holds the guard, nothing happens; the guard is a local, so every return
    // below releases it.
    JobGuard job(f.app);
    if (!job.taken())
        return;
    // An earlier Stop is cleared so it cannot end this job at its first check.
    f.isp.clearStop();
    Controls &c = f.c;
    // The terminal closed; a Stop or the window's close meanwhile ends the job here.
    closeTerminal();
    if (stopRequested()) {
        // Stopped while the terminal closed: only the stop lines, nothing opened or sent.
        f.sub.run->stopLines();
        return;
    }
    // Nothing to send without a code file.
    if (f.buffers.Code_File_Loaded == vb::False) {
        Dialogs::MsgBox(english() ? QStringLiteral("Please open file.") : QStringLiteral("Please open file./请打开文件。"));
        return;
    }
    // The port at the command's line format. One the port refuses (1.5 stop bits, a baud the
    // device rejects) is the settings error: the port is never opened at the settings it had before.
    f.log.clear();
    SerialControl &port = *f.MSComm1;
    if (port.PortOpen())
        port.setPortOpen(false);
    const QString settings = TerminalRules::settingsString(c.cobUserCodeBaud->currentText(), c.cobUserCodeParity->currentText(),
                                                           c.cobUserCodeDataBits->currentText(), c.cobUserCodeStopBits->currentText());
    // Number and format are checked before any open; a refusal shows the port's own error text in
    // a message box, without beeps or failure lines, and with a Chinese title only outside English
    // mode.
    if (port.setCommPort(c.combCommPort->currentIndex() + 1) != SerialControl::OpenError::None ||
        port.setSettings(settings) != SerialControl::OpenError::None) {
        Dialogs::MsgBox(port.lastErrorText(), Dialogs::vbOKOnly,
                        english() ? QString() : QStringLiteral("  调试用串口     "));
        return;
    }
    // Both buffers cleared, then the port opened.
    port.clearInBuffer();
    port.clearOutBuffer();
    // An open that fails after the settings were accepted gives three beeps and the open-failure
    // lines.
    if (port.setPortOpen(true) != SerialControl::OpenError::None) {
        m_beeps.beep_times(3);
        openFailureLines();
        return;
    }
    // The command, written out in full, then 20 ms for the application to jump. The waits for
    // the line run the event loop: a Stop or the window's close there ends the job.
    const QByteArray bytes = UserCommand::parse_user_command(c.txtUserCode->toPlainText());
    // A port that is not open skips both waits and the write and goes on to the pause and the
    // download.
    if (port.PortOpen()) {
        // The first wait lets bytes already queued leave before the command; the second lets the
        // command itself leave before the pause.
        if (stoppedDuring(waitForOutput()))
            return;
        if (!bytes.isEmpty())
            port.Output(bytes);
        if (stoppedDuring(waitForOutput()))
            return;
    }
    f.sub.link->delay_ms(20);
    // The download runs inside this job (the guard is already held).
    f.sub.run->download_run(0);
}

bool UserCode::stoppedDuring(bool lineKept)
{
    // Traced: line kept and no stop gives false and the job goes on; line lost with no stop runs
    // the Stop routine, then the stop lines, and gives true; a stop requested already ran that
    // routine, so only the stop lines follow.
    if (lineKept && !stopRequested())
        return false;
    // The Stop routine has closed the port unless the line was cut or lost some other way (the
    // ISP demo's Stop, a vanished device): the job ends the same way then.
    if (!stopRequested())
        stopDownload();
    f.sub.run->stopLines();
    return true;
}

void UserCode::comHelp_Click(vb::Integer Index)
{
    const QString crlf = QStringLiteral("\r\n");
    // Index 0 is the self-defined download help, index 1 the cold start, ISP and IAP notes; any
    // other index shows nothing.
    if (Index == 0) {
        if (!english()) {
            const QStringList lines = {
                QStringLiteral("1.首先在用户应用程序中添加接收自定义下载命令的程序"),
                QStringLiteral("2.用户程序收到自定义下载命令后延时1秒,再软复位到系统ISP程序区"),
                QStringLiteral("3.软复位到系统ISP区命令:MOV ISP_CONTR,#60H;ISP_CONTR地址在E7H"),
                QStringLiteral("4.含自定义下载命令用户程序,先用老方式下载(注意前1页选项设置)"),
                QStringLiteral("5.如上次下载已经设置成冷启动不需要P1.0,P1.1同时接地就能ISP"),
                QStringLiteral("  下载的单片机 , 不需要关心POF的值"),
                QStringLiteral("6.如已设置成下次冷启动需P1.0,P1.1同时接地才能ISP下载的单片机"),
                QStringLiteral("  a)如自定义下载不需P1.0,P1.1=0,0 则在软复位到ISP程序区之前"),
                QStringLiteral("    先将上电标志位POF清为0. "),
                QStringLiteral("  b)如自定义下载需P1.0,P1.1=0,0 则在软复位到ISP程序区之前"),
                QStringLiteral("    应保持上电标志位POF置为1")};
            // The Chinese text ends with a blank line and a prompt indented by 25 spaces, under
            // its own title.
            Dialogs::MsgBox(lines.join(crlf) + crlf + crlf + QString(25, QLatin1Char(' ')) + QStringLiteral("按确定继续"),
                            Dialogs::vbOKOnly, QStringLiteral("自定义下载帮助"));
        } else {
            const QStringList lines = {
                QStringLiteral("1.  Add a program of a self-defined download command into the user application program"),
                QStringLiteral("2.  After the application received the self-defined download command, delay one second,"),
                QStringLiteral("    then reset by software to ISP program"),
                QStringLiteral("3.  The command to reset by software to ISP program is  MOV ISP_CONTR, #60H, the address"),
                QStringLiteral("    of ISP_CONTR is E7H"),
                QStringLiteral("4.  Download the program which contained the self-defined download command in original method"),
                QStringLiteral("    (Note: set the options in 'Option' menu)"),
                QStringLiteral("5.  If selected 'Not related to download' option in 'Cold Start P1.0, P1.1 next time' last time,"),
                QStringLiteral("    then do not worry about the value of Power-On Flag (POF)."),
                QStringLiteral("6.  If selected 'Connect to ground' option in 'Cold Start P1.0, P1.1 next time' last time,"),
                QStringLiteral("    and if self-defined download does not need P1.0, P1.1 connect to ground, then clear"),
                QStringLiteral("    Power-On Flag to 0 before reset by software to ISP program; if it does need P1.0, P1.1"),
                QStringLiteral("    connect to ground, then keep Power-On Flag to 1 before reset by software to ISP program.")};
            // The English texts use the message box's default buttons and title.
            Dialogs::MsgBox(lines.join(crlf) + crlf);
        }
    } else if (Index == 1) {
        if (!english()) {
            const QStringList lines = {
                QStringLiteral("    冷启动: 单片机彻底没电 , 给其上电复位称为冷启动。"),
                QStringLiteral("    注意: 单片机系统有时瞬间的停电 , 因单片机系统滤波电容的电没有"),
                QStringLiteral("完全放光, 或单片机内部的电没有完全放光，这时给单片机系统上电 , 不能"),
                QStringLiteral("满足冷启动条件, 必须等到单片机彻底没电再上电复位。"),
                QStringLiteral("    ISP: 凡能实现在用户系统上直接更新单片机内部程序的功能就叫ISP。"),
                QStringLiteral("ISP的好处:无需反复插拔单片机,无需昂贵的编程器,甚至不需仿真器, 就可"),
                QStringLiteral("直接开发用户程序,下载用户程序直接看结果，达到调试目的。"),
                QStringLiteral("    IAP:凡用户程序运行时，能将内部部分专用 Flash 当作 EEPROM 使用,"),
                QStringLiteral("实现停电后保存数据的功能，就叫 IAP。")};
            Dialogs::MsgBox(lines.join(crlf), Dialogs::vbOKOnly, QStringLiteral("自定义下载帮助"));
        } else {
            const QStringList lines = {
                QStringLiteral("Cold Start: when a MCU has no any electricity properly, powering up the MCU is called Cold Start."),
                QStringLiteral("Note: A MCU is turned off in a short time, then turn on the MCU when the RC circuit has not"),
                QStringLiteral("released properly or the internal electricity of the MCU has not totally released. In this"),
                QStringLiteral("case, it is not satisfied the Cold Start conditions."),
                QStringLiteral("ISP: A function is called ISP which can update user codes of the MCU directly on the user system"),
                QStringLiteral("The benefits of the ISP:    no need to always take off the MCU from the system, no need expensive"),
                QStringLiteral("programmer, and even no need specified simulator. The user application program can be developed"),
                QStringLiteral("directly, and the result can be seen directly through the ISP function, to achieve the debug aims."),
                QStringLiteral("IAP: A function is called IAP which the user program specifies a part of Flash as EEPROM, and save"),
                QStringLiteral("the data after the power is off.")};
            Dialogs::MsgBox(lines.join(crlf) + crlf);
        }
    }
}
