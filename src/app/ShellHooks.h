#pragma once
// Calls the shell makes into procedures of subsystems not built yet. Each subsystem connects its
// own procedure when it is built (or becomes a member of Subsystems); a call whose procedure is
// not connected does nothing.

#include <QString>
#include <functional>

struct ShellHooks {
    // Serial debug page: shows and lays out the page from Debug_Panel_Width.
    std::function<void()> lay_out_debug_area;
    // Model set-up for the model in txtDevice: looks it up into Selected_MCU (through
    // Devices::load_device_by_name, so the ISP range follows) and sets the model-dependent controls
    // up; the matched name, or "" when it is not known.
    std::function<QString()> set_up_model_UI;
    // Port settings savers, called by the main save between "BaudMin" and "BeepYesNo".
    std::function<void()> save_user_code_port_settings;
    std::function<void()> save_ISP_demo_port_settings;
    std::function<void()> save_terminal_settings;
    // Stop of a running download and of a running ISP-demo download; every close request calls
    // both, after closing the ISP port.
    std::function<void()> comStop_Download_Click;
    std::function<void()> com_Demo_Stop_Click;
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
