#pragma once
// Calls the shell makes into procedures of subsystems not built yet. Each subsystem connects its
// own procedure when it is built (or becomes a member of Subsystems); a call whose procedure is
// not connected does nothing.

#include <QString>
#include <functional>

struct ShellHooks {
    // Stop of a running download; every close request calls it after closing the ISP port (and
    // then the ISP-demo stop, DemoDownload::com_Demo_Stop_Click).
    std::function<void()> comStop_Download_Click;

    template <typename F, typename... A>
    static void call(const F &f, A... a)
    {
        if (f)
            f(a...);
    }
};
