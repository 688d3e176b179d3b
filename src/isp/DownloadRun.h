#pragma once
// The download run and the operations around it: Download and Re-Download, the connect step and
// its advice, the Stop routine, the chip-lock read, the erase-only run, the success counter, the
// model check and the chip information report. The protocol phases are IspEngine's; this class
// sequences them and reports.

#include "base/vb.h"
#include "form/Beeps.h"
#include "form/Form.h"

#include <QObject>
#include <QString>

class DownloadRun : public QObject
{
    Q_OBJECT
public:
    explicit DownloadRun(Form &form, QObject *parent = nullptr);

    // ---- Job buttons (refused while another job is on the stack) ----
    void comDownload_Click(int Index);
    void comReadChipLock_Click();
    void comClear_OK_Count_Click();
    // The run itself, for a job's own chained call (the user command's download, the watch).
    void download_run(int Index);

    // ---- Stop ----
    // The Stop routine: also the common exit of a run, which lets the last frame leave the line
    // before the port closes.
    void comStop_Download_Click();
    // The operator's Stop (the Stop button, the open lamp, the window's close): the stop request
    // that holds until the next job's click; what is still on its way to the chip is cut, and
    // the port closes at once; an ISP-demo run is asked to stop too; then the Stop routine.
    void stopClicked();
    void imgOpen_sys_Click();
    // The beep and the stop line of a stopped run (also for the jobs that chain into one).
    void stopLines();

    // ---- Connect ----
    void connect_MCU(vb::Integer ReadChipLock_just);
    void Timer9_Timer();
    bool check_MCU_type();
    bool run_erase_only();

    // ---- Chip report ----
    void print_MCU_info(vb::Integer series_byte, vb::Integer status_byte);
    void show_MCU_info_labels(vb::Integer version_byte, vb::Integer series_byte, vb::Integer status_byte, vb::Integer spare);
    void print_clock_info();

private:
    bool english() const { return f.app.English_Mode != 0; }
    bool stopRequested() const { return f.isp.Stop_Requested != vb::False; }
    void setBusy();

    // Steps of the run.
    bool reloadCodeFile();
    bool serialNumbersInForce();
    // One chip from the range to the results; false ends the run (its lines are written).
    bool programOneChip();
    bool advanceSerialNumbers();
    bool countdown();
    void normalEnd();

    Form &f;
    Beeps m_beeps;
};
