#pragma once
// Calls the shell makes into procedures of other subsystems. Each subsystem connects its own
// procedure when it is built; a call whose procedure is not connected does nothing.

#include <QString>
#include <functional>

struct ShellHooks {
    // Start-up steps of the window's layout, captions, tabs and settings (MainWindow connects them).
    std::function<void()> set_caption_strings;
    std::function<void()> apply_English_captions;
    std::function<void()> Form_Resize;
    std::function<void()> TabStrip1_Click;
    std::function<void()> load_main_settings;

    // Serial debug page: shows and lays out the page from Debug_Panel_Width.
    std::function<void()> lay_out_debug_area;
    // Device tree.
    std::function<void()> hide_device_tree;
    std::function<void()> TreeViewDevice_Click;
    std::function<void()> show_ISP_range;
    // Model set-up for the model in txtDevice; the matched name, or "" when it is not known.
    std::function<QString()> set_up_model_UI;
    // Port settings savers, called by the main save between "BaudMin" and "BeepYesNo".
    std::function<void()> save_user_code_port_settings;
    std::function<void()> save_ISP_demo_port_settings;
    std::function<void()> save_terminal_settings;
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
