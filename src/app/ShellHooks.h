#pragma once
// Calls the shell makes into procedures of subsystems not built yet. Each subsystem connects its
// own procedure when it is built (or becomes a member of Subsystems); a call whose procedure is
// not connected does nothing.

#include <QString>
#include <functional>

struct ShellHooks {
    // Model set-up for the model in txtDevice: looks it up into Selected_MCU (through
    // Devices::load_device_by_name, so the ISP range follows) and sets the model-dependent controls
    // up; the matched name, or "" when it is not known.
    std::function<QString()> set_up_model_UI;
    // Stop of a running download; every close request calls it after closing the ISP port (and
    // then the ISP-demo stop, Targets::com_Demo_Stop_Click).
    std::function<void()> comStop_Download_Click;
    // Enabling of the RS-485 and external-watchdog pin controls by their option buttons.
    std::function<void(int)> opt_485_pin_Click;
    std::function<void(int)> opt_External_WDT_Click;

    template <typename F, typename... A>
    static void call(const F &f, A... a)
    {
        if (f)
            f(a...);
    }
};
