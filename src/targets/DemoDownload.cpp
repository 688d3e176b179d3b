// Demo_Stop is cleared once per run, at its click, so a Stop or the window's close at any moment
// of the run (in the terminal's close too) is never lost.

#include "targets/DemoDownload.h"

#include "app/Shell.h"
#include "app/SplitterShrink.h"
#include "buffers/Buffers.h"
#include "form/JobGuard.h"
#include "isp/BlockFrames.h"
#include "isp/IspEngine.h"
#include "link/Link.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/WindowTimer.h"
#include "targets/DemoModels.h"
#include "targets/UserCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

DemoDownload::DemoDownload(Form &form, QObject *parent) : TargetJob(form, parent) {}

void DemoDownload::wireControls()
{
    onClick(f.c.com_Demo_DownLoad, [this] { com_Demo_DownLoad_Click(); });
    onClick(f.c.com_Demo_Re_DownLoad, [this] { com_Demo_Re_DownLoad_Click(); });
    onClick(f.c.com_Demo_Stop, [this] { com_Demo_Stop_Click(); });
    // A change of the ISP-demo command arms the deferred settings save, as its port lists do.
    connect(f.c.txt_DEMO_UserCode, &QLineEdit::textChanged, this, [this] { f.c.Timer3->setEnabled(true); });
}

void DemoDownload::com_Demo_DownLoad_Click()
{
    JobGuard job(f.app);
    if (job.taken())
        run_demo_download(false);
}

void DemoDownload::com_Demo_Re_DownLoad_Click()
{
    JobGuard job(f.app);
    if (job.taken())
        run_demo_download(true);
}

void DemoDownload::com_Demo_Stop_Click()
{
    // What is still on its way to the chip is cut: the port closes at once.
    f.MSComm1->cutLine();
    f.isp.Stop_Download = vb::True;
    f.targets.Demo_Stop = vb::True;
    f.sub.link->route_receive_to_ISP();
    if (f.app.UI_Mode == 1)
        f.sub.shell->set_UI_mode(0);
    else if (f.app.UI_Mode == 3)
        f.sub.shell->set_UI_mode(2);
}

void DemoDownload::run_demo_download(bool repeat)
{
    Controls &c = f.c;
    // The run's one clear of the stop requests (its own and the operator's), before its first
    // step that may wait.
    f.targets.Demo_Stop = vb::False;
    f.isp.clearStop();
    // The terminal closed, the ISP path's waits stopped until the run begins.
    closeTerminal();
    if (c.Text1)
        c.Text1->setFocus();
    f.isp.Block_Size = 128;
    f.isp.Stop_Download = vb::True;
    f.sub.link->route_receive_to_ISP();
    if (f.targets.Demo_Stop) {
        logDemoStop();
        return closeDemoRun();
    }
    // Nothing to send without a code file.
    if (f.buffers.Code_File_Loaded == vb::False) {
        Dialogs::MsgBox(english() ? QStringLiteral("  Please open file. ") : QStringLiteral(" Please open file./请打开文件。"));
        return;
    }
    // The window is busy while the run lasts.
    if (f.app.UI_Mode == 0)
        f.sub.shell->set_UI_mode(1);
    else if (f.app.UI_Mode == 2)
        f.sub.shell->set_UI_mode(3);
    if (c.che_Demo_DownLoad->isChecked() && !sendDemoUserCommand()) {
        logDemoStop();
        return closeDemoRun();
    }
    const bool autoIncrease = c.cheAuto_Increase && c.cheAuto_Increase->isChecked();
    // One chip a pass; with `repeat`, the next after a countdown.
    for (;;) {
        if (!programDemoChip(autoIncrease))
            break;
        const bool numberAdvanced = advanceDemoNumber(autoIncrease);
        if (f.targets.Demo_Stop)
            return closeDemoRun();
        if (!numberAdvanced || !repeat)
            break;
        demoCountdown();
        if (f.targets.Demo_Stop)
            break;
        f.log.clear();
    }
    logDemoStop();
    closeDemoRun();
}

bool DemoDownload::sendDemoUserCommand()
{
    Controls &c = f.c;
    f.link.Demo_Frame_OK = vb::False;
    if (!openPortAt(c.cob_DEMO_UserCode_Baud->currentText(), c.cob_DEMO_UserCode_Parity->currentText(),
                    c.cob_DEMO_UserCode_DataBits->currentText(), c.cob_DEMO_UserCode_StopBits->currentText()))
        return false;
    const QByteArray bytes = UserCommand::parse_user_command(c.txt_DEMO_UserCode->text());
    // The waits for the line run the event loop: a stop there, or a cut or lost line, ends the
    // run before anything more goes out.
    if (!waitForOutput() || f.targets.Demo_Stop)
        return false;
    if (!bytes.isEmpty())
        f.MSComm1->Output(bytes);
    if (!waitForOutput() || f.targets.Demo_Stop)
        return false;
    f.sub.link->delay_ms(20);
    return true;
}

bool DemoDownload::programDemoChip(bool autoIncrease)
{
    Controls &c = f.c;
    c.Timer9->setEnabled(true);
    if (f.buffers.AP_Auto_Increase.Range_Checked == vb::False) {
        f.sub.buffers->cheAuto_Increase_Click();
        // A serial number that is not in force would give every chip the same one.
        if (autoIncrease && f.buffers.AP_Auto_Increase.Range_Checked == vb::False)
            return false;
    }
    f.isp.Stop_Download = vb::False;
    f.sub.link->route_receive_to_demo();
    if (!demo_connect())
        return false;
    c.Timer9->setEnabled(false);
    if (!demo_read_info() || !demo_erase())
        return false;
    f.sub.link->delay_ms(100);
    // A stop in the pause has put receive back on the ISP path: the programming would send the
    // boot loader's block frames to the program.
    if (f.targets.Demo_Stop)
        return false;
    f.isp.Program_OK = vb::False;
    f.sub.isp->program_chip();
    if (f.isp.Program_OK == vb::False)
        return false;
    // The result with the run's time.
    f.sub.splitter->place_progress_bar(QStringLiteral("HIDE"));
    f.sub.isp->send_demo_command(0xB1);
    f.sub.isp->send_demo_command(0xB1);
    const qint64 elapsed = f.isp.Program_Start_Time.secsTo(QDateTime::currentDateTime());
    const QString time = vb::Right(QStringLiteral("00") + QString::number(elapsed / 60), 2) + QLatin1Char(':') +
                         vb::Right(QStringLiteral("00") + QString::number(elapsed % 60), 2);
    if (english()) {
        f.log.add(QStringLiteral("Program OK."));
        f.log.add(QStringLiteral("Verify  OK ( Total: ") + time + QStringLiteral(" )"));
    } else {
        f.log.add(QStringLiteral("Program OK / 下载 OK"));
        f.log.add(QStringLiteral("Verify  OK / 校验 OK  ( Total: ") + time + QStringLiteral(" )"));
    }
    if (c.optBeepYes && c.optBeepYes->isChecked())
        Dialogs::Beep();
    f.log.caretToEnd();
    return true;
}

bool DemoDownload::advanceDemoNumber(bool autoIncrease)
{
    // The chip is programmed: its number is used up whether or not a Stop came meanwhile.
    bool numberAdvanced = true;
    if (autoIncrease && f.buffers.AP_Auto_Increase.Range_Checked != vb::False) {
        numberAdvanced = f.sub.buffers->advance_auto_increase(f.buffers.AP_Auto_Increase) &&
                         f.sub.buffers->validate_auto_increase(f.buffers.AP_Auto_Increase);
        f.sub.buffers->vscFile_Change(0);
        f.sub.buffers->save_auto_increase_settings();
    }
    return numberAdvanced;
}

void DemoDownload::demoCountdown()
{
    Controls &c = f.c;
    // Each second's text rebuilt from the kept log.
    const QString kept = f.log.text();
    const int seconds = int(vb::Val(c.comDalay_ReDownLoad->currentText()));
    for (int n = seconds; n >= 1 && !f.targets.Demo_Stop; --n) {
        const QString count = QString::number(n);
        if (english())
            f.log.setText(kept + QStringLiteral("\r\n\r\nProgram succeed.\r\n\r\nAfter a few seconds re-connect will continue.  ") + count);
        else
            f.log.setText(kept + QStringLiteral("\r\n\r\nProgram succeed. / 下载成功.\r\n\r\nAfter a few seconds re-connect will continue.  ") +
                               count + QStringLiteral("\r\n\r\nChinese:几秒钟后将继续下载下一个 MCU...  ") + count);
        f.log.caretToEnd();
        c.Timer10->setEnabled(false);
        c.Timer10->setEnabled(true);
        f.sub.link->waitOnTimer(c.Timer10, [this] { return f.targets.Demo_Stop != vb::False; });
        c.Timer10->setEnabled(false);
    }
}

void DemoDownload::logDemoStop()
{
    if (f.targets.Demo_Stop) {
        Dialogs::Beep();
        f.log.append_status_line(QStringLiteral("Operation is stop. "), QStringLiteral("Operation is stop. / 操作被停止."));
    }
}

void DemoDownload::closeDemoRun()
{
    if (f.MSComm1->PortOpen())
        f.MSComm1->setPortOpen(false);
    stopDownload();
    f.sub.link->route_receive_to_ISP();
    if (f.c.Text1)
        f.c.Text1->setFocus();
}

void DemoDownload::sendDemoCommandAndWait(int command, int intervalMs)
{
    f.link.Demo_Frame_OK = vb::False;
    if (f.targets.Demo_Stop)
        return; // the caller ends at once; nothing more goes out
    // A stop during the flush: the caller ends at once, and nothing more goes out.
    if (!f.sub.link->flush_port() || f.targets.Demo_Stop)
        return;
    f.MSComm1->clearInBuffer();
    f.MSComm1->clearOutBuffer();
    f.sub.isp->send_demo_command(vb::Integer(command));
    WindowTimer *t = f.c.Timer7;
    t->setEnabled(false);
    // Read-info answers with four data bytes, the other commands with two.
    const int answer = BlockFrames::demo_answer_size(command == 0xB5 ? 4 : 2);
    t->setInterval(f.sub.link->reply_wait_ms(intervalMs, static_cast<int>(BlockFrames::demo_command_frame(0).size()), answer));
    t->setEnabled(true);
    f.sub.link->waitOnTimer(t, [this] { return f.link.Demo_Frame_OK || f.targets.Demo_Stop; });
}

void DemoDownload::send_demo_connect_and_wait() { sendDemoCommandAndWait(0xB0, 200); }
void DemoDownload::send_demo_erase_and_wait() { sendDemoCommandAndWait(0xB2, 5000); }
void DemoDownload::send_demo_read_info_and_wait() { sendDemoCommandAndWait(0xB5, 2000); }

bool DemoDownload::demo_connect()
{
    Controls &c = f.c;
    f.link.Demo_Frame_OK = vb::False;
    f.log.clear();
    f.sub.shell->reset_LabLock_labels();
    // A stop during the user command: the port is not opened again.
    if (f.targets.Demo_Stop)
        return false;
    if (!openPortAt(c.cob_DEMO_DownLoad_Baud->currentText(), c.cob_DEMO_DownLoad_Parity->currentText(),
                    c.cob_DEMO_DownLoad_DataBits->currentText(), c.cob_DEMO_DownLoad_StopBits->currentText()))
        return false;
    f.log.appendWithChinese(QStringLiteral("We are trying to connect to your MCU ... "), QStringLiteral("Chinese:正在尝试与 MCU/单片机 握手连接 ... "));
    const double baud = vb::Val(c.cob_DEMO_DownLoad_Baud->currentText());
    const int pace = baud < 2400 ? 200 : baud < 4800 ? 100 : 50;
    // Until the program answers or the operator stops (Timer9 gives advice meanwhile).
    while (!f.link.Demo_Frame_OK && !f.targets.Demo_Stop) {
        f.sub.isp->send_demo_command(0xB0);
        c.Timer7->setEnabled(false);
        c.Timer7->setInterval(pace);
        c.Timer7->setEnabled(true);
        f.sub.link->waitOnTimer(c.Timer7, [this] { return f.link.Demo_Frame_OK || f.targets.Demo_Stop; });
    }
    if (f.targets.Demo_Stop)
        return false;
    for (int i = 0; i < 3; ++i)
        send_demo_connect_and_wait();
    if (f.targets.Demo_Stop)
        return false;
    if (!f.link.Demo_Frame_OK) {
        m_beeps.beep_times(3);
        f.log.append_status_line(
            f.log.byLanguage(QStringLiteral("Handshake is failed. (End: "), QStringLiteral("Handshake is failed. / 握手失败 (End: ")) +
            f.log.timeNow() + QStringLiteral(")"));
        stopDownload();
        return false;
    }
    f.log.append_status_line(QStringLiteral("Connection is OK..."), QStringLiteral("Connection is OK... / 握手成功..."));
    return true;
}

bool DemoDownload::demo_read_info()
{
    f.link.Demo_Frame_OK = vb::False;
    f.log.append_status_line(QStringLiteral("We are read MCU Firmware Version ..."));
    f.sub.shell->reset_LabLock_labels();
    std::optional<DemoModels::ReadInfo> info;
    for (int i = 0; i < 3 && !info; ++i) {
        send_demo_read_info_and_wait();
        if (f.targets.Demo_Stop)
            return false;
        // A reply too short to hold the model code counts as no reply.
        if (f.link.Demo_Frame_OK)
            info = DemoModels::read_info(lastReply());
    }
    if (!info) {
        m_beeps.beep_times(3);
        f.log.append_status_line(f.log.byLanguage(QStringLiteral("Read MCU Option is failed. (End: "),
                                                  QStringLiteral("Read MCU Option is failed. / 读 Option 失败 (End: ")) +
                                 f.log.timeNow() + QStringLiteral(")"));
        stopDownload();
        return false;
    }
    const DemoModels::Found m = DemoModels::find_demo_model(info->modelCode);
    f.isp.Chip_Model = m.Chip_Model;
    f.isp.Chip_ID_High = m.Chip_ID_High;
    f.isp.Chip_ID_Low = m.Chip_ID_Low;
    if (f.devices.Selected_MCU.Chip_ID != m.Chip_ID_High + m.Chip_ID_Low || m.Chip_ID_High.isEmpty()) {
        m_beeps.beep_times(3);
        f.log.append_status_line(QStringLiteral("MCU Type is wrong. "), QStringLiteral("MCU Type is wrong. / MCU 型号错, 请重选"));
        f.buffers.Code_File_Loaded = vb::False;
        QString text = QStringLiteral("MCU Type is wrong, please select another MCU and open the file again.\r\n");
        if (!english())
            text += QStringLiteral("         Chinese:MCU 型号错。请重选 MCU、重新打开文件。");
        Dialogs::MsgBox(text);
        return false;
    }
    f.options.Chip_Option_Bytes[0] = info->optionByte;
    return true;
}

bool DemoDownload::demo_erase()
{
    f.link.Demo_Frame_OK = vb::False;
    f.log.appendWithChinese(QStringLiteral("We are erasing application flash..."), QStringLiteral("正在擦除应用程序区..."));
    for (int i = 0; i < 3; ++i) {
        send_demo_erase_and_wait();
        if (f.targets.Demo_Stop)
            return false;
        if (f.link.Demo_Frame_OK)
            return true;
    }
    m_beeps.beep_times(3);
    f.log.append_status_line(f.log.byLanguage(QStringLiteral("Erase application is failed. (End: "),
                                              QStringLiteral("Erase application is failed. / 擦除失败 (End: ")) +
                             f.log.timeNow() + QStringLiteral(")"));
    stopDownload();
    return false;
}
