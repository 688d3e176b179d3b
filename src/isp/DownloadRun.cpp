// The download run of Download and Re-Download, the Stop routine and the success counter.

#include "isp/DownloadRun.h"

#include "app/Shell.h"
#include "app/SplitterShrink.h"
#include "buffers/Buffers.h"
#include "buffers/FileKind.h"
#include "debug/Debug.h"
#include "form/JobGuard.h"
#include "isp/EraseFrame.h"
#include "isp/IspEngine.h"
#include "isp/RunTexts.h"
#include "link/Link.h"
#include "options/OptionKeys.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString kApp = QString::fromLatin1(SettingsStore::kAppName);
const QString kSettings = QStringLiteral("Settings");

// At the end of a run, stopped or done: the options unlock if they were locked, and the window
// leaves the running UI mode (1 back to 0, 3 back to 2).
void unlockOptionsAndLeaveRunMode(Form &f)
{
    if (f.app.Options_Locked != vb::False)
        f.sub.shell->comLockOptions_Click();
    if (f.app.UI_Mode == 1)
        f.sub.shell->set_UI_mode(0);
    if (f.app.UI_Mode == 3)
        f.sub.shell->set_UI_mode(2);
}

} // namespace

DownloadRun::DownloadRun(Form &form, QObject *parent) : QObject(parent), f(form), m_beeps(form) {}

void DownloadRun::stopLines()
{
    Dialogs::Beep();
    f.log.append_status_line(RunTexts::stop_line(f.app.English_Mode));
}

void DownloadRun::setBusy()
{
    if (f.app.UI_Mode == 0)
        f.sub.shell->set_UI_mode(1);
    if (f.app.UI_Mode == 2)
        f.sub.shell->set_UI_mode(3);
}

// ---- Stop ----------------------------------------------------------------------------------------

void DownloadRun::comStop_Download_Click()
{
    if (f.c.Timer9)
        f.c.Timer9->setEnabled(false);
    f.isp.Stop_Download = vb::True;
    f.isp.Connect_OK = vb::False;
    f.MSComm1->clearInBuffer();
    f.MSComm1->clearOutBuffer();
    f.sub.link->close_ISP_port();
    unlockOptionsAndLeaveRunMode(f);
}

void DownloadRun::stopClicked()
{
    f.isp.Stop_Requested = vb::True;
    f.MSComm1->cutLine();
    // The Stop the window offers ends whichever job runs: an ISP-demo run waits on its own
    // request, not on the Stop routine's.
    f.targets.Demo_Stop = vb::True;
    comStop_Download_Click();
}

void DownloadRun::imgOpen_sys_Click()
{
    stopClicked();
}

// ---- Success counter -----------------------------------------------------------------------------

void DownloadRun::comClear_OK_Count_Click()
{
    QLineEdit *box = f.c.txtWrite_OK_Count;
    if (vb::Val(box->text()) > 0
        && Dialogs::MsgBox(RunTexts::count_question(f.app.English_Mode), Dialogs::vbYesNo) == Dialogs::vbYes)
        box->setText(QStringLiteral("0"));
    SettingsStore::SaveSetting(kApp, kSettings, QStringLiteral("Write_OK_Count"), vb::Trim(box->text()));
}

// ---- Download ------------------------------------------------------------------------------------

void DownloadRun::comDownload_Click(int Index)
{
    JobGuard job(f.app);
    if (!job.taken())
        return; // another job is running or unwinding
    f.isp.clearStop();
    download_run(Index);
}

void DownloadRun::download_run(int Index)
{
    // The ISP path takes the port. Closing it lets bytes already written leave the line (the
    // user command before this run), and a Stop or the window's close may land meanwhile: the
    // run does not begin then.
    f.sub.debug->imgOpen_Click(0);
    f.sub.link->close_ISP_port();
    if (stopRequested()) {
        stopLines();
        comStop_Download_Click();
        return;
    }
    // Nothing to download without a code file.
    if (f.buffers.Code_File_Loaded == vb::False) {
        Dialogs::MsgBox(RunTexts::please_open_file(f.app.English_Mode), Dialogs::vbOKOnly);
        return;
    }
    // A reload that brought no image, or a serial number that is not in force though its
    // box is ticked, keeps the run from starting (their messages have said why).
    if (f.c.cekReloadFile->isChecked() && !reloadCodeFile())
        return;
    if (!serialNumbersInForce())
        return;
    // Busy, and a fresh range for this run. The stop state was cleared at the click.
    setBusy();
    f.isp.Block_Size = 128;
    DownloadRange::clear_AP_FILE_range(f.buffers.AP_Range);

    for (;;) {
        // One chip: a fresh log, connect, program.
        f.link.Sync_Hunt_Active = vb::False;
        f.log.clear();
        f.isp.Connect_OK = vb::False;
        connect_MCU(0);
        if (f.isp.Connect_OK == vb::False)
            break;
        const bool programmed = programOneChip();
        if (!programmed)
            break;
        if (Index == 0) {
            normalEnd();
            return;
        }
        // Re-Download: the serial numbers advance, the chip leaves its boot loader; a failed
        // serial number ends the run before the next chip.
        const bool numbered = advanceSerialNumbers();
        f.sub.link->send_command_82_and_wait();
        f.MSComm1->clearInBuffer();
        f.MSComm1->clearOutBuffer();
        f.sub.link->close_ISP_port();
        if (!numbered || !countdown())
            break;
        f.log.clear();
    }
    comStop_Download_Click(); // the common exit
}

bool DownloadRun::reloadCodeFile()
{
    Buffers &b = *f.sub.buffers;
    // A project file is not reloaded: the run goes on with the buffers its load filled (a reload
    // would put the file's serial number back and show its reminder before every chip).
    if (FileKind::isProject(b.last_file_path()))
        return true;
    // Every load unticks both serial-number boxes; the ones ticked now are ticked again after it.
    const bool codeTicked = f.c.cheAuto_Increase->isChecked();
    const bool dataTicked = f.c.cheData_Auto_Increase->isChecked();
    if (!b.restore_last_file_path())
        return false;
    if (!b.load_file_into_buffer(f.buffers.File_Path, f.buffers.AP_File))
        return false; // nothing loaded: refused, or No to the check-sum question
    // Setting the box from code raises no click: the handler is called explicitly.
    if (codeTicked && !f.c.cheAuto_Increase->isChecked()) {
        f.c.cheAuto_Increase->setChecked(true);
        b.cheAuto_Increase_Click();
    }
    if (dataTicked && !f.c.cheData_Auto_Increase->isChecked()) {
        f.c.cheData_Auto_Increase->setChecked(true);
        b.cheData_Auto_Increase_Click();
    }
    return true;
}

bool DownloadRun::serialNumbersInForce()
{
    Buffers &b = *f.sub.buffers;
    if (f.buffers.AP_Auto_Increase.Range_Checked == vb::False)
        b.cheAuto_Increase_Click();
    if (f.buffers.Data_Auto_Increase.Range_Checked == vb::False)
        b.cheData_Auto_Increase_Click();
    const bool codeOff = f.c.cheAuto_Increase->isChecked() && f.buffers.AP_Auto_Increase.Range_Checked == vb::False;
    const bool dataOff = f.c.cheData_Auto_Increase->isChecked() && f.buffers.Data_Auto_Increase.Range_Checked == vb::False;
    return !codeOff && !dataOff;
}

bool DownloadRun::programOneChip()
{
    // A stop request between two steps ends the run before the next one (a phase that noticed
    // it has written its own lines and failed already).
    auto stoppedBetweenSteps = [this] {
        if (!stopRequested())
            return false;
        stopLines();
        return true;
    };
    const vb::Integer em = f.app.English_Mode;

    // The range, once per run.
    if (stoppedBetweenSteps())
        return false;
    if (f.buffers.AP_Range.Range_Name.isEmpty()) {
        const DeviceRecord &D = f.devices.Detected_MCU;
        const int clearIndex = optionKeyIndex(QStringLiteral("Clear_Unused_AP_YES"));
        const QString clearUnused = clearIndex >= 0 ? f.options.Panel_Option_State[clearIndex] : QString();
        if (f.sub.buffers->compute_AP_download_range({D.AP_End, D.Data_Start, D.Data_End}, f.isp.Firmware_Letter,
                                                     f.isp.Firmware_Version, clearUnused)) {
            m_beeps.beep_times(2);
            if (em != 0) {
                Dialogs::MsgBox(RunTexts::range_message(static_cast<double>(f.targets.Board_Capacity)), Dialogs::vbOKOnly);
            } else {
                f.log.addLines(RunTexts::range_lines());
                f.log.caretToEnd();
            }
        }
    }

    // Erase. The erase time of an earlier chip is not this chip's.
    if (stoppedBetweenSteps())
        return false;
    f.isp.Erase_Time_Text.clear();
    if (vb::Val(f.isp.Firmware_Version) > 0.2) {
        f.sub.isp->erase_application();
        if (f.isp.Stop_Download != vb::False) {
            stopLines();
            return false;
        }
        if (f.link.Reply_OK == vb::False) {
            m_beeps.beep_times(3);
            f.log.addLines(RunTexts::erase_failed_lines(em, f.log.timeNow()));
            f.log.caretToEnd();
            return false;
        }
    }

    // Programming.
    if (stoppedBetweenSteps())
        return false;
    f.isp.Program_OK = vb::False;
    f.sub.isp->program_chip();
    if (f.isp.Program_OK == vb::False)
        return false;

    // Settle pause.
    if (stoppedBetweenSteps())
        return false;
    const bool baudKept = vb::Left(f.c.cobBaudMax->currentText(), 4) == f.link.Start_Baud;
    f.sub.link->delay_ms(baudKept ? 1000 : 100);
    f.sub.splitter->place_progress_bar(QStringLiteral("HIDE"));

    // Options.
    if (stoppedBetweenSteps())
        return false;
    const DeviceRecord &sel = f.devices.Selected_MCU;
    if (sel.High_ISP_Boundary == vb::False && sel.Family != 1) {
        f.isp.Handshake_OK = vb::False;
        f.sub.isp->write_options();
        if (f.link.Reply_OK != vb::True) {
            // The write ends a stop without lines of its own.
            if (f.isp.Stop_Download != vb::False || stopRequested())
                stopLines();
            return false;
        }
    }

    // Time and result lines.
    if (stoppedBetweenSteps())
        return false;
    const qint64 seconds = static_cast<qint16>(f.isp.Program_Start_Time.secsTo(QDateTime::currentDateTime()));
    f.log.addLines(RunTexts::result_lines(em, EraseFrame::erase_time_text(seconds), f.isp.Erase_Time_Text));

    // The counter, stored at once.
    const RunTexts::Count count = RunTexts::raised_count(f.c.txtWrite_OK_Count->text());
    f.c.txtWrite_OK_Count->setText(count.text);
    SettingsStore::SaveSetting(kApp, kSettings, QStringLiteral("Write_OK_Count"), count.stored);

    // The success beep.
    if (f.c.optBeepYes->isChecked())
        Dialogs::Beep();
    f.log.caretToEnd();
    return true;
}

bool DownloadRun::advanceSerialNumbers()
{
    Buffers &b = *f.sub.buffers;
    bool ok = true;
    int view = 0;
    for (AutoIncreaseRecord *inc : {&f.buffers.AP_Auto_Increase, &f.buffers.Data_Auto_Increase}) {
        const int index = view++;
        // A counter at 0 advances like any other (an increment of 0 repeats on purpose).
        if (inc->Range_Checked == vb::False)
            continue;
        const bool written = b.advance_auto_increase(*inc) && b.validate_auto_increase(*inc);
        b.vscFile_Change(index);
        b.save_auto_increase_settings();
        // A number that failed stays out of force: the next chip must not get this one's.
        inc->Range_Checked = vb::fromBool(written);
        ok = ok && written;
    }
    return ok;
}

void DownloadRun::normalEnd()
{
    // The serial numbers advance; for a single chip the outcome only matters to the next one.
    advanceSerialNumbers();
    // The run's state ends.
    if (f.c.Timer9)
        f.c.Timer9->setEnabled(false);
    f.isp.Stop_Download = vb::True;
    f.isp.Connect_OK = vb::False;
    f.MSComm1->clearInBuffer();
    f.MSComm1->clearOutBuffer();
    // Options unlocked, the run mode left.
    unlockOptionsAndLeaveRunMode(f);
    // The chip leaves its boot loader.
    f.sub.link->send_command_82_and_wait();
    // A Stop or the window's close in that wait has run the Stop routine: the chip's result
    // stands, the stop line follows it, and nothing opens the port again.
    if (stopRequested()) {
        stopLines();
        return;
    }
    // The debug assistant takes the port to hear the new application.
    if (f.c.che_AutoOpenPort->isChecked()) {
        f.sub.debug->imgNotOpen_Click(0);
        return;
    }
    f.sub.link->close_ISP_port();
    comStop_Download_Click();
}

bool DownloadRun::countdown()
{
    const QString kept = f.log.text();
    const int from = static_cast<int>(vb::Val(f.c.comDalay_ReDownLoad->currentText()));
    for (int c = from; c >= 1; --c) {
        f.log.setText(kept);
        f.log.addLines(RunTexts::countdown_lines(f.app.English_Mode, c));
        f.log.caretToEnd();
        f.c.Timer10->setEnabled(true);
        f.sub.link->waitOnTimer(f.c.Timer10, [this] { return stopRequested(); });
        if (stopRequested()) {
            // Stop ends the countdown: the log stays, no port is opened again.
            f.c.Timer10->setEnabled(false);
            stopLines();
            return false;
        }
    }
    return true;
}
