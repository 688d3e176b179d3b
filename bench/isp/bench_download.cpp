// A 64 KB download from the real window (Download clicked, offscreen) against the simulated chip
// in a process of its own on a pseudo-terminal: QMK25C843RD, 0000 to FFFF, start 9600, maximum
// 115200, 11.0592 MHz. The chip paces every byte at its baud both ways, answers at once (each
// answer written whole when its last byte would have arrived) and has no working times of its
// own. Reported: the time from the click to the run's end over a baseline computed in the same
// run (goal <= 1.05), and the tool process's processor time over that time (goal < 2 % of one
// core).
//
// The baseline: every command and answer at 10 bits a byte at the baud the chip ran at, plus the
// waits the run prescribes on this path (100 ms before the baud round; 50 + 5 ms before the test
// and its 20 ms pause after the send; 50 + 50 ms before the commit and its 20 ms pause; erase 5 ms
// before and 3 ms after the send, 100 ms after; settle 100 ms; option write and read-back 5 + 3 ms
// each; 100 ms after the unanswered closing 0x82), where a wait that runs while its frame is on
// the wire counts the longer of the two, not both; plus how late the chip's pacers ran.

#include "window/MainWindow.h"
#include "app/ModelSetup.h"
#include "devices/DeviceLookup.h"
#include "peers/ChipPeer.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char *const kModel = "QMK25C843RD";
constexpr int kImageSize = 0x10000;
constexpr int kSwitchDelayMs = 3;

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

ChipConfig chipConfig()
{
    ChipConfig cfg = ChipConfig::forModel(QString::fromLatin1(kModel));
    cfg.clockHz = 11059200;
    cfg.startBaud = 9600;
    cfg.version = 0x30;
    cfg.statusLength = 0; // the full status frame (L >= 25)
    // Answers at once: the chip's own working times are zero, but for a short switch of its baud
    // after the tool's pause (counted in the baseline): at zero the answer and the tool's own
    // switch race, and an answer a moment early reaches the tool at the old baud as noise.
    cfg.eraseDelayMs = 0;
    cfg.flashDelayMs = 0;
    cfg.switchDelayMs = kSwitchDelayMs;
    // A tool's pause that ends late (a loaded machine) shows in the measured time, instead of an
    // answer lost at the old baud and a baud round tried again a second later.
    cfg.awaitToolSwitch = true;
    return cfg;
}

// The chip's terminal, recording every answer it writes with the chip's baud at that moment.
class RecordingPty : public PtyTransport
{
public:
    const ChipPeer *chip = nullptr;
    std::vector<std::pair<int, int>> answers; // bytes, baud
    void send(const QByteArray &bytes) override
    {
        answers.emplace_back(int(bytes.size()), chip ? chip->baud() : 0);
        PtyTransport::send(bytes);
    }
};

void writeAll(int fd, const std::string &s)
{
    for (size_t done = 0; done < s.size();) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

// The chip's process: tells the terminal's path, serves until the chip has left its boot loader,
// then tells its records: "C code bytes baud" a command, "A bytes baud" an answer, "L ns" the
// pacers' lateness. It runs until it is killed.
[[noreturn]] void chipProcess(int out)
{
    int argc = 1;
    char name[] = "chip";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    RecordingPty pty;
    ChipPeer chip(pty, chipConfig());
    pty.chip = &chip;
    chip.setPaced(true);
    chip.setAnswersInOnePiece(true);
    writeAll(out, pty.device().toStdString() + "\n");
    if (qEnvironmentVariableIsSet("BENCH_TRACE"))
        QObject::connect(&chip, &ChipPeer::commandReceived, [&](const ChipPeer::CommandRecord &c) {
            std::fprintf(stderr, "chip %lld ms: %s at %d (tool %d)\n", c.atMs, c.frame.toHex(' ').left(60).constData(), c.baud, pty.baud());
        });
    QObject::connect(&chip, &ChipPeer::stateChanged, [&](ChipPeer::State s) {
        if (s != ChipPeer::State::Left)
            return;
        std::string r;
        for (const ChipPeer::CommandRecord &c : chip.commands())
            r += "C " + std::to_string(c.code) + " " + std::to_string(c.frame.size()) + " " + std::to_string(c.baud) + "\n";
        for (const auto &[bytes, baud] : pty.answers)
            r += "A " + std::to_string(bytes) + " " + std::to_string(baud) + "\n";
        r += "L " + std::to_string(chip.totalLatenessNs()) + "\n.\n";
        writeAll(out, r);
    });
    app.exec();
    _exit(0);
}

// Kills and reaps the chip's process however the bench ends.
struct ChildGuard {
    pid_t pid = -1;
    ~ChildGuard()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

std::string readLine(FILE *in)
{
    std::string s;
    for (int c; (c = std::fgetc(in)) != EOF && c != '\n';)
        s += char(c);
    return s;
}

std::string loadAverage()
{
    FILE *in = std::fopen("/proc/loadavg", "r");
    if (!in)
        return "?";
    std::string s = readLine(in);
    std::fclose(in);
    return s;
}

double wireMs(int bytes, int baud)
{
    return baud > 0 ? bytes * 10.0 * 1000.0 / baud : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    int fds[2];
    if (::pipe(fds) != 0)
        return 1;
    ChildGuard child;
    child.pid = ::fork();
    if (child.pid < 0)
        return 1;
    if (child.pid == 0) {
        ::close(fds[0]);
        chipProcess(fds[1]);
    }
    ::close(fds[1]);
    FILE *fromChip = ::fdopen(fds[0], "r");
    const QString device = QString::fromStdString(readLine(fromChip));
    if (device.isEmpty()) {
        std::fprintf(stderr, "the chip's process gave no terminal\n");
        return 1;
    }

    QApplication app(argc, argv);
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                               QStringLiteral("COM1"), device);
    MainWindow w;
    w.show();
    Form &f = w.form();
    Controls &c = f.c;
    c.combCommPort->setCurrentIndex(0);
    c.cobBaudMin->setCurrentText(QStringLiteral("9600"));
    c.cobBaudMax->setCurrentText(QStringLiteral("115200"));
    // The model as the operator picks it: its record, then the window's model set-up.
    const ChipConfig cfg = chipConfig();
    const DeviceCache &cache = f.devices.Device_Cache;
    for (int row = 0; row < DeviceCache::kRows; ++row)
        if (cache.cell(c9_Model_Name, row, cfg.family) == cfg.modelName) {
            DeviceLookup::fill_device_record(cache, cfg.family, row, f.devices.Selected_MCU);
            break;
        }
    c.txtDevice->setText(cfg.modelName);
    if (f.sub.model->set_up_model_UI() != cfg.modelName) {
        std::fprintf(stderr, "model set-up failed\n");
        return 1;
    }
    c.optBeepYes->setChecked(false);
    c.cekReloadFile->setChecked(false);
    c.che_AutoOpenPort->setChecked(false);
    std::vector<Dialogs::MessageCall> messages;
    Dialogs::setMessageHandler([&](const Dialogs::MessageCall &m) {
        messages.push_back(m);
        return int(Dialogs::vbOK);
    });
    // A 64 KB code image, 0000 to FFFF.
    FileRecord &ap = f.buffers.AP_File;
    for (int i = 0; i < kImageSize; ++i)
        ap.Buffer[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    ap.First_Index = 0;
    ap.Last_Index = kImageSize - 1;
    f.buffers.Code_File_Loaded = vb::True;

    // The window is up and painted before the operator clicks, and a click puts the focus on the
    // button (click() alone leaves it in the model's address box, whose caret would blink, and
    // repaint, all through the run).
    QDeadlineTimer shown(5000);
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && !shown.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    c.comDownload[0]->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();

    const double cpu0 = cpuMs();
    QElapsedTimer clock;
    clock.start();
    c.comDownload[0]->click();
    const double measuredMs = clock.nsecsElapsed() / 1e6;
    const double cpu = cpuMs() - cpu0;

    const QString log = c.textMsg->Text();
    if (!log.contains(QStringLiteral("Program OK")) || !messages.empty()) {
        std::fprintf(stderr, "the download failed:\n%s\n", log.toStdString().c_str());
        for (const auto &m : messages)
            std::fprintf(stderr, "message: %s\n", m.text.toStdString().c_str());
        return 1;
    }

    // The chip's records.
    double commandsMs = 0, answersMs = 0, overlapMs = 0, latenessMs = 0, chipDelayMs = 0;
    int commands = 0, answers = 0, baudRequests = 0;
    bool optionWritten = false;
    for (std::string line; !(line = readLine(fromChip)).empty() && line != ".";) {
        int a = 0, b = 0, d = 0;
        long long ns = 0;
        if (std::sscanf(line.c_str(), "C %d %d %d", &a, &b, &d) == 3) {
            const double ms = wireMs(b, d);
            commandsMs += ms;
            ++commands;
            // Waits that run while their frame is on the wire: the longer counts, not both.
            double wait = 0;
            if (a == 0x8F || a == 0x8E) {
                ++baudRequests;
                wait = 20;
                chipDelayMs += kSwitchDelayMs;
            }
            else if (a == 0x84)
                wait = 3;
            else if (a == 0x8D)
                wait = 3, optionWritten = true;
            else if (a == 0x50 && optionWritten)
                wait = 3;
            else if (a == 0x82)
                wait = 100;
            overlapMs += std::min(ms, wait);
        } else if (std::sscanf(line.c_str(), "A %d %d", &b, &d) == 2) {
            answersMs += wireMs(b, d);
            ++answers;
        } else if (std::sscanf(line.c_str(), "L %lld", &ns) == 1) {
            latenessMs = ns / 1e6;
        }
    }
    // 100 before the baud round; 50 + 5 + 20 the test; 50 + 50 + 20 the commit; erase 5 + 3 + 100;
    // settle 100; option write and read-back 5 + 3 each; 100 after the closing 0x82.
    const double waitsMs = 100 + (50 + 5 + 20) + (50 + 50 + 20) + (5 + 3 + 100) + 100 + 2 * (5 + 3) + 100;
    const double baselineMs = commandsMs + answersMs + waitsMs - overlapMs + chipDelayMs + latenessMs;
    std::printf("64 KB download %s 9600..115200: %d commands %.0f ms, %d answers %.0f ms, waits %.0f ms, "
                "overlap -%.0f ms, chip's delays %.0f ms, chip's lateness %.1f ms\n",
                kModel, commands, commandsMs, answers, answersMs, waitsMs, overlapMs, chipDelayMs, latenessMs);
    std::printf("measured %.0f ms, baseline %.0f ms, ratio %.3f (goal <= 1.05); tool CPU %.0f ms = %.2f %% of one core "
                "(goal < 2 %%)\n",
                measuredMs, baselineMs, measuredMs / baselineMs, cpu, 100.0 * cpu / measuredMs);
    if (baudRequests > 2)
        std::printf("(the baud round was tried again: %d test and commit frames; a loaded machine?)\n", baudRequests);
    std::printf("load average at the end: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    Dialogs::resetHandlers();
    return 0;
}
