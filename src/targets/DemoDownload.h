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
};
