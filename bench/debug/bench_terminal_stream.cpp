// The terminal's receive display under a steady stream on the real window: a far side paced at
// the line's speed sends for 10 s over the in-process wire, in hex and in text display, at
// 256000 baud (the highest the terminal offers) and at 921600 as headroom. Reported: bytes shown
// per second over bytes received per second (goal 1.00, nothing dropped by the ring), the lag
// from the last byte on the line until it is shown (goal: two 35 ms display ticks), resident
// memory at 5 s, at 10 s and at its peak (goal: flat), and processor time: the time spent in the
// receive event and the display run, beside the whole process's (the pacer's timer, which runs
// ahead of each byte in whole milliseconds, keeps one core busy by itself; its run into a closed
// port is shown first for comparison).

#include "../BenchProcess.h"
#include "window/MainWindow.h"
#include "debug/Debug.h"
#include "debug/ReceiveDisplay.h"
#include "peers/BytePacer.h"
#include "link/Link.h"
#include "platform/InProcessSerial.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using BenchProcess::cpuMs;

// VmRSS or VmHWM of this process, in MB.
double memoryMb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

struct Result {
    double shownRatio = 0;
    qint64 dropped = 0;
    double lagMs = 0;
    double rss5 = 0, rss10 = 0, cpuMs = 0;
    double busyMs = 0; // inside the receive event and the display run
};

// `open` false: the pacer alone, into a closed port (its own processor time, for comparison).
Result run(MainWindow &w, InProcessWire &wire, int baud, bool hex, bool open = true)
{
    Form &f = w.form();
    Controls &c = f.c;
    c.optReceiveHex[hex ? 1 : 0]->setChecked(true);
    c.com_Debug_Baud->setCurrentIndex(0);
    if (w.debug().terminalHoldsPort() != open)
        c.comOpenCOM[0]->click();
    // The wire carries bytes at whatever speed the far side's pacer sends them: the port's own
    // baud (256000 in the list) does not slow the in-process wire.
    c.texReceive->setText(QString());
    f.debug.Terminal_Receive_Count = 0;

    // A text stream of CR LF lines, which both displays show.
    QByteArray line = "0123456789 ABCDEFGHIJ abcdefghij 0123456789 stream line\r\n";
    const qint64 total = qint64(baud) / 10 * 10; // ten seconds of bytes
    qint64 queued = 0;
    qint64 shown = 0;
    int lastRead = f.debug.Ring_Read_Index;
    // The terminal's own work, timed: the receive event and the display run take the place of
    // their connections for this run.
    qint64 busyNs = 0;
    QObject::disconnect(c.TimerDebugDisplay, &WindowTimer::Timer, &w.debug(), nullptr);
    QObject::disconnect(f.MSComm1, &SerialControl::OnComm, &w.link(), nullptr);
    QObject::connect(f.MSComm1, &SerialControl::OnComm, &w, [&] {
        QElapsedTimer t;
        t.start();
        w.link().MSComm1_OnComm();
        busyNs += t.nsecsElapsed();
    });
    QObject::connect(c.TimerDebugDisplay, &WindowTimer::Timer, &w, [&] {
        QElapsedTimer t;
        t.start();
        w.debug().TimerDebugDisplay_Timer();
        busyNs += t.nsecsElapsed();
        // What the display run took from the ring.
        const int now = f.debug.Ring_Read_Index;
        shown += (now - lastRead + kTerminalRingSlots) % kTerminalRingSlots;
        lastRead = now;
    });

    BytePacer pacer([&](const QByteArray &b) { wire.send(b); });
    pacer.setLine(baud, false);
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = cpuMs();
    Result r;
    qint64 lastByteAt = -1;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        // Keep about 50 ms of bytes queued at the pacer.
        const qint64 ahead = qint64(baud) / 10 / 20;
        while (queued < total && pacer.pending() < ahead) {
            QByteArray chunk = line;
            chunk.truncate(int(std::min<qint64>(chunk.size(), total - queued)));
            queued += chunk.size();
            pacer.write(chunk, queued == total ? std::function<void()>([&] { lastByteAt = clock.elapsed(); }) : nullptr);
        }
        if (r.rss5 == 0 && clock.elapsed() >= 5000)
            r.rss5 = memoryMb("VmRSS:");
    });
    feed.start(5);
    const qint64 received0 = 0;
    auto allShown = [&] {
        return f.debug.Terminal_Receive_Count >= total && ReceiveDisplay::waiting(f.debug) == 0 && !c.TimerDebugDisplay->Enabled();
    };
    while (lastByteAt < 0 || (open && !allShown())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (clock.elapsed() > 30000)
            break;
    }
    const qint64 endAt = clock.elapsed();
    feed.stop();
    r.rss10 = memoryMb("VmRSS:");
    r.cpuMs = cpuMs() - cpu0;
    const qint64 received = f.debug.Terminal_Receive_Count - received0;
    r.dropped = received - shown - ReceiveDisplay::waiting(f.debug);
    r.shownRatio = received > 0 ? double(shown) / double(received) : 0;
    r.lagMs = lastByteAt >= 0 ? double(endAt - lastByteAt) : -1;
    QObject::disconnect(c.TimerDebugDisplay, &WindowTimer::Timer, &w, nullptr);
    QObject::disconnect(f.MSComm1, &SerialControl::OnComm, &w, nullptr);
    QObject::connect(c.TimerDebugDisplay, &WindowTimer::Timer, &w.debug(), &Debug::TimerDebugDisplay_Timer);
    QObject::connect(f.MSComm1, &SerialControl::OnComm, &w.link(), &Link::MSComm1_OnComm);
    r.busyMs = busyNs / 1e6;
    if (!open) {
        std::printf("%7d baud, the pacer alone: CPU %.0f ms for %.1f s\n", baud, r.cpuMs, endAt / 1000.0);
        std::fflush(stdout);
        return r;
    }
    std::printf("%7d baud %-4s  received %9lld B  shown/received %.3f  dropped %lld  lag %5.0f ms (%.1f ticks)  "
                "RSS 5 s %.1f MB, 10 s %.1f MB  terminal busy %.0f ms, process CPU %.0f ms for %.1f s\n",
                baud, hex ? "hex" : "text", static_cast<long long>(received), r.shownRatio, static_cast<long long>(r.dropped),
                r.lagMs, r.lagMs / 35.0, r.rss5, r.rss10, r.busyMs, r.cpuMs, endAt / 1000.0);
    std::fflush(stdout);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    BenchProcess::routeCom1To(QStringLiteral("stream"));
    InProcessWire wire(QStringLiteral("stream"));
    MainWindow w;
    w.show();
    // The operator watches the stream on the debug page: the receive box is shown at its size.
    w.form().c.TabStrip2->setCurrentIndex(2);
    for (int baud : {256000, 921600}) {
        run(w, wire, baud, true, false);
        for (bool hex : {true, false})
            run(w, wire, baud, hex);
    }
    std::printf("peak RSS %.1f MB\n", memoryMb("VmHWM:"));
    return 0;
}
