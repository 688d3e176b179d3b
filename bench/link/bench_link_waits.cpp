// The link's waits on the real window: the processor time of a 5-second wait for a reply that
// never comes, and the overshoot of 100 delays of 30 ms.

#include "../BenchProcess.h"
#include "window/MainWindow.h"
#include "link/Link.h"
#include "platform/InProcessSerial.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using BenchProcess::cpuMs;

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    BenchProcess::routeCom1To(QStringLiteral("silent"));
    InProcessWire silent(QStringLiteral("silent")); // a chip that never answers

    MainWindow w;
    Form &f = w.form();
    Link &link = w.link();
    f.c.combCommPort->setCurrentIndex(0);
    link.setMSCommSettings(QStringLiteral("9600"));
    f.link.Receive_Enabled = vb::True;
    if (link.open_ISP_port() != 0) {
        std::fprintf(stderr, "cannot open the in-process port\n");
        return 1;
    }

    // 1. A 5-second reply wait that ends by its time-out.
    const double cpu0 = cpuMs();
    QElapsedTimer wall;
    wall.start();
    link.send_command_frame(0x80, 5000, 0);
    link.waitForCommandReply();
    const double wallMs = wall.elapsed();
    const double cpu = cpuMs() - cpu0;
    std::printf("reply wait of 5000 ms: wall %.0f ms, cpu %.1f ms = %.3f%% of one core (goal < 2%%), timed out: %s\n",
                wallMs, cpu, 100.0 * cpu / wallMs, f.link.Reply_Timed_Out ? "yes" : "no");

    // 2. 100 delays of 30 ms.
    std::vector<double> over;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        link.delay_ms(30);
        over.push_back(t.nsecsElapsed() / 1e6 - 30.0);
        if (over.back() > 5)
            std::printf("  delay %d overshot by %.3f ms\n", i, over.back());
    }
    std::sort(over.begin(), over.end());
    std::printf("delay_ms(30) x100 overshoot: min %.3f ms, median %.3f ms, worst %.3f ms\n", over.front(),
                (over[49] + over[50]) / 2, over.back());
    return 0;
}
