// The connect step with its advice, the model check, the chip-lock read and the erase-only run.

#include "isp/DownloadRun.h"

#include "app/Shell.h"
#include "debug/Debug.h"
#include "form/JobGuard.h"
#include "isp/IspEngine.h"
#include "isp/ModelCheck.h"
#include "isp/RunTexts.h"
#include "platform/Dialogs.h"
#include "platform/WindowTimer.h"

#include <QLineEdit>

void DownloadRun::connect_MCU(vb::Integer ReadChipLock_just)
{
    IspEngine &isp = *f.sub.isp;
    const vb::Integer em = f.app.English_Mode;
    // Fresh labels and the connecting line.
    f.sub.shell->reset_LabLock_labels();
    f.log.append_status_line(RunTexts::connecting_line(em));
    // Handshake.
    vb::Long newbaud = 0;
    if (isp.handshake(newbaud, ReadChipLock_just) != vb::False) {
        comStop_Download_Click();
        return;
    }
    // The older command set's five connects.
    if (f.devices.Selected_MCU.Protocol_GH == vb::False)
        for (int i = 0; i < 5; ++i)
            isp.send_connect_command();
    // The chip-lock read is complete: the handshake has shown the chip's information.
    if (ReadChipLock_just != 0) {
        comStop_Download_Click();
        return;
    }
    auto stopped = [this] {
        if (f.isp.Stop_Download == vb::False)
            return false;
        stopLines();
        comStop_Download_Click();
        return true;
    };
    // A stop during the connects.
    if (stopped())
        return;
    // Status requests when the status frame carried no chip ID.
    if (f.isp.Chip_ID_Known == vb::False) {
        for (int i = 0; i < 4; ++i) {
            isp.request_chip_info(0);
            if (f.link.Reply_OK != vb::False)
                break;
            if (stopped())
                return;
        }
        if (stopped())
            return;
        if (f.isp.Handshake_OK == vb::False) {
            m_beeps.beep_times(3);
            f.log.append_status_line(RunTexts::handshake_failed_line(em, f.log.timeNow()));
            comStop_Download_Click();
            return;
        }
    }
    // Clock and baud lines.
    print_clock_info();
    f.log.append_status_line(RunTexts::baud_line(em, newbaud));
    // The model check decides whether the run goes on.
    if (check_MCU_type())
        f.isp.Connect_OK = vb::True;
    else
        comStop_Download_Click();
}

void DownloadRun::Timer9_Timer()
{
    f.c.Timer9->setEnabled(false); // once per handshake
    f.log.addLines(RunTexts::advice_lines(f.link.Demo_Mode != vb::False, f.app.English_Mode));
    f.log.caretToEnd();
}

bool DownloadRun::check_MCU_type()
{
    const DeviceRecord &sel = f.devices.Selected_MCU;
    ModelCheck::Facts x;
    x.letter = f.isp.Firmware_Letter;
    x.family = sel.Family;
    x.selectedChipId = sel.Chip_ID;
    x.selectedModelName = sel.Model_Name;
    x.detectedModelName = f.devices.Detected_MCU.Model_Name;
    x.chipModel = f.isp.Chip_Model;
    x.chipIdHigh = f.isp.Chip_ID_High;
    x.chipIdLow = f.isp.Chip_ID_Low;
    x.deviceText = f.c.txtDevice->text();
    x.mcuBlockSize = f.devices.MCU_Block_Size;
    x.blockSize = f.isp.Block_Size;
    if (!ModelCheck::isWrong(x))
        return true;
    m_beeps.beep_times(3);
    f.log.append_status_line(ModelCheck::wrongLine(f.app.English_Mode));
    f.buffers.Code_File_Loaded = vb::False; // the next Download asks for a file again
    Dialogs::MsgBox(ModelCheck::wrongMessage(f.app.English_Mode), Dialogs::vbOKOnly);
    return false;
}

void DownloadRun::comReadChipLock_Click()
{
    JobGuard job(f.app);
    if (!job.taken())
        return;
    f.isp.clearStop();
    f.sub.debug->imgOpen_Click(0);
    // A Stop or the window's close while the port was taken ends the read before it begins.
    if (stopRequested()) {
        stopLines();
        comStop_Download_Click();
        return;
    }
    setBusy();
    f.log.clear();
    connect_MCU(1);
}

bool DownloadRun::run_erase_only()
{
    f.log.clear();
    f.isp.Connect_OK = vb::False;
    connect_MCU(0);
    if (f.isp.Connect_OK == vb::False)
        return false;
    if (!(vb::Val(f.isp.Firmware_Version) > 0.2))
        return true;
    f.sub.isp->erase_application();
    if (f.isp.Stop_Download != vb::False) {
        stopLines();
        comStop_Download_Click();
        return false;
    }
    if (f.link.Reply_OK == vb::False) {
        m_beeps.beep_times(3);
        f.log.addLines(RunTexts::erase_failed_lines(f.app.English_Mode, f.log.timeNow()));
        f.log.caretToEnd();
        return false; // the caller runs the Stop routine
    }
    return true;
}
