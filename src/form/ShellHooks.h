#pragma once
// The shell's call into the download run's Stop when the window closes. The run connects it when
// it is made; a test of the shell alone can record it. A call whose procedure is not connected
// does nothing.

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
