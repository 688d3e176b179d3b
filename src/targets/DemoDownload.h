#pragma once
// The ISP-demo download, for a chip that runs a user-side ISP program: the user command, then per
// chip the connect, the model code, the erase and the blocks through the engine's demo path, the
// result and the serial number; repeated after a countdown. The model codes are in DemoModels.

#include "targets/TargetJob.h"

class DemoDownload : public TargetJob
{
    Q_OBJECT
public:
    explicit DemoDownload(Form &form, QObject *parent = nullptr);

    // Wires the demo's buttons and its command box.
    void wireControls();

    void com_Demo_DownLoad_Click();
    void com_Demo_Re_DownLoad_Click();
    void com_Demo_Stop_Click();
    void run_demo_download(bool repeat);
    bool demo_connect();
    bool demo_read_info();
    bool demo_erase();
    void send_demo_connect_and_wait();
    void send_demo_erase_and_wait();
    void send_demo_read_info_and_wait();

private:
    void sendDemoCommandAndWait(int command, int intervalMs);

    // Helpers of run_demo_download.
    // The ISP-demo command at its own line format; false when the port did not open or a stop
    // (or a cut or lost line) came while it went out.
    bool sendDemoUserCommand();
    // Connect, model check, erase and program one chip, then its result line; false when the
    // run ends there.
    bool programDemoChip(bool autoIncrease);
    // The next serial number in force; false when it cannot be.
    bool advanceDemoNumber(bool autoIncrease);
    // The seconds before the next chip, shown below the kept log; a stop ends it.
    void demoCountdown();
    // The beep and the stop line when a stop ended the run.
    void logDemoStop();
    // The port closed, the Stop routine, receive back on the ISP path, the focus on Text1.
    void closeDemoRun();
};
