#pragma once
// Calls the shell makes into procedures of subsystems not built yet. Each subsystem connects its
// own procedure when it is built (or becomes a member of Subsystems); a call whose procedure is
// not connected does nothing.

#include <QString>
#include <functional>

struct ShellHooks {
    // Serial debug page: shows and lays out the page from Debug_Panel_Width.
    std::function<void()> lay_out_debug_area;
    // Rebuilds the SFR view for the selected model's family; the model set-up calls it.
    std::function<void()> build_SFR_table;
    // Port settings savers, called by the main save between "BaudMin" and "BeepYesNo".
    std::function<void()> save_user_code_port_settings;
    std::function<void()> save_ISP_demo_port_settings;
    std::function<void()> save_terminal_settings;
    // Stop of a running download and of a running ISP-demo download; every close request calls
    // both, after closing the ISP port.
    std::function<void()> comStop_Download_Click;
    std::function<void()> com_Demo_Stop_Click;

    template <typename F, typename... A>
    static void call(const F &f, A... a)
    {
        if (f)
            f(a...);
    }
};
