// The run when the chip misbehaves or the operator stops it: a fault in each phase ends with that
// phase's failure text (or, once, is retried into a success), Stop in each phase ends with its
// stop line, and either way the controls come back and nothing more is sent.

#include "RunRig.h"
#include "platform/InProcessSerial.h"

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kProgramOK = QStringLiteral("Program OK / 下载 OK");

// A family-5 series-G chip: every phase of the G/H command set, at 9600 then 115200.
ChipConfig seriesG()
{
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK49C8371"));
    cfg.series = 'G';
    cfg.startBaud = 9600;
    return cfg;
}

// A family-0 series-A chip whose short status frame carries no chip ID: the status requests run.
ChipConfig seriesAShort()
{
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK25C82RD"));
    cfg.series = 'A';
    cfg.startBaud = 9600;
    cfg.statusLength = 24;
    return cfg;
}

struct FaultRow {
    const char *what;
    ChipConfig (*config)();
    ChipPeer::Fault fault;
    const char *ends; // a line the log must hold: the failure text, or the result line
    int withinMs;     // the phase's own waits plus 1 s
};

ChipPeer::Fault fault(ChipPeer::Fault::Kind kind, int command, int times, quint8 code = 0, int lateMs = 0)
{
    ChipPeer::Fault f;
    f.kind = kind;
    f.command = command;
    f.times = times;
    f.code = code;
    f.lateMs = lateMs;
    return f;
}

using K = ChipPeer::Fault;
const char *kHandshake = "Handshake is failed. / 握手失败";
const char *kErase = "Erase application is failed. / 擦除失败";
const char *kProgram = "下载失败";
const char *kOptions = "设置选项失败。";
const char *kOK = "Program OK / 下载 OK";

// clang-format off
const FaultRow kFaultRows[] = {
    // what                            chip          fault                                   ends        within
    {"G/H request silent",             seriesG,      fault(K::Silent,   0x50, -1),           kHandshake, 5000},
    {"G/H request bad check once",     seriesG,      fault(K::BadCheck, 0x50, 1),            kHandshake, 2000}, // one try
    {"baud test silent",               seriesG,      fault(K::Silent,   0x8F, -1),           kHandshake, 14500}, // 4 rounds x 3 tries
    {"baud test dropped byte once",    seriesG,      fault(K::DropByte, 0x8F, 1),            kOK,        8000},
    {"commit silent",                  seriesG,      fault(K::Silent,   0x8E, -1),           kHandshake, 8000},
    {"commit wrong code",              seriesG,      fault(K::WrongCode,0x8E, -1, 0x80),     kErase,     8000},
    {"status request silent",          seriesAShort, fault(K::Silent,   0x50, -1),           kHandshake, 13500}, // 4 x 3 tries
    {"status request late once",       seriesAShort, fault(K::Late,     0x50, 1, 0, 2000),   kOK,        8000},
    {"erase silent",                   seriesG,      fault(K::Silent,   0x84, -1),           kErase,     35000},
    {"erase vanished port",            seriesG,      fault(K::Vanish,   0x84, 1),            kErase,     35000},
    {"block bad check",                seriesG,      fault(K::BadCheck, 0x00, -1),           kProgram,   12000},
    {"block silent once",              seriesG,      fault(K::Silent,   0x00, 1),            kOK,        8000},
    {"program end silent",             seriesG,      fault(K::Silent,   0x69, -1),           kOK,        6000},
    {"option write silent",            seriesG,      fault(K::Silent,   0x8D, -1),           kOptions,   8000},
    {"option write bad check once",    seriesG,      fault(K::BadCheck, 0x8D, 1),            kOK,        6000},
    {"connect wrong code",             seriesAShort, fault(K::WrongCode,0x80, -1, 0x55),     kOK,        6000},
};
// clang-format on

class FaultInPhase : public testing::TestWithParam<FaultRow> {};

TEST_P(FaultInPhase, EndsWithThePhasesTextOrSucceedsOnRetry)
{
    const FaultRow &r = GetParam();
    RunRig rig(r.config(), "9600", "115200");
    rig.chip->addFault(r.fault);
    rig.loadImage(1500);
    // No run may hang: a stop long after the phase's waits would show as a missing text.
    QTimer::singleShot(60000, rig.window.get(), [&] { rig.clickStop(); });
    // The run's time less the time the machine's load kept it from a CPU: what is bounded is the
    // length of the phase's waits.
    QElapsedTimer t;
    const qint64 queuedAtStart = testenv::cpuQueueMs();
    t.start();
    rig.clickDownload();
    const qint64 queuedMs = testenv::cpuQueueMs() - queuedAtStart;
    const qint64 ms = t.elapsed() - queuedMs;
    const QString log = rig.log();
    EXPECT_TRUE(log.contains(QString::fromUtf8(r.ends))) << log.toStdString();
    if (QString::fromUtf8(r.ends) != kProgramOK) {
        EXPECT_FALSE(log.contains(QStringLiteral("Program OK"))) << log.toStdString();
        EXPECT_EQ(rig.f->c.txtWrite_OK_Count->text().trimmed(), QStringLiteral("0"));
    }
    // A quarter more for the wake-ups a loaded machine delays after each of the phase's waits; a
    // wait that is doubled, or one that never ends, is still far beyond it.
    EXPECT_LT(ms, r.withinMs + r.withinMs / 4) << "(" << queuedMs << " ms waiting for a CPU taken off)\n" << log.toStdString();
    EXPECT_TRUE(rig.idle());
}

INSTANTIATE_TEST_SUITE_P(Phases, FaultInPhase, testing::ValuesIn(kFaultRows), [](const auto &info) {
    std::string n = info.param.what;
    for (char &c : n)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

// Stop at each phase: the stop line (or the phase's failure text), the controls back, no frame
// after the click, and the run over within half a second of it.
struct StopRow {
    const char *what;
    int command;
    int occurrence;
};

// clang-format off
const StopRow kStopRows[] = {
    {"baud test",    0x8F, 1},
    {"commit",       0x8E, 1},
    {"erase",        0x84, 1},
    {"blocks",       0x00, 3},
    {"program end",  0x69, 1},
    {"option write", 0x8D, 1},
};
// clang-format on

class StopInPhase : public testing::TestWithParam<StopRow> {};

TEST_P(StopInPhase, EndsAtOnceAndSendsNothingMore)
{
    const StopRow &r = GetParam();
    RunRig rig(seriesG(), "9600", "115200");
    rig.loadImage(1500);
    std::size_t sentAtStop = 0;
    QElapsedTimer sinceStop;
    qint64 queuedAtStop = 0; // the time the machine's load kept the run from a CPU is not the run's
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, rig.window.get(), [&](const ChipPeer::CommandRecord &c) {
        if (c.code == r.command && static_cast<int>(rig.chip->commandsWith(r.command).size()) == r.occurrence)
            QTimer::singleShot(0, rig.window.get(), [&] {
                rig.clickStop();
                sentAtStop = rig.chip->commands().size();
                queuedAtStop = testenv::cpuQueueMs();
                sinceStop.start();
            });
    });
    rig.clickDownload();
    ASSERT_TRUE(sinceStop.isValid()) << rig.log().toStdString();
    EXPECT_LT(sinceStop.elapsed() - (testenv::cpuQueueMs() - queuedAtStop), 500 + 200) << rig.log().toStdString();
    testenv::pump(300);
    EXPECT_EQ(rig.chip->commands().size(), sentAtStop) << "no frame after Stop";
    const QString log = rig.log();
    EXPECT_FALSE(log.contains(QStringLiteral("Program OK"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("操作被停止")) || log.contains(QStringLiteral("失败"))) << log.toStdString();
    EXPECT_TRUE(rig.idle());
}

INSTANTIATE_TEST_SUITE_P(Phases, StopInPhase, testing::ValuesIn(kStopRows), [](const auto &info) {
    std::string n = info.param.what;
    for (char &c : n)
        if (c == ' ')
            c = '_';
    return n;
});

// A family-6 series-H chip, whose option write reads the bytes back.
ChipConfig seriesH()
{
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK49C8971"));
    cfg.series = 'H';
    cfg.startBaud = 4800;
    return cfg;
}

// A Stop or the window's close while the options are written (the write's answer, or its read
// of the bytes back): a stop like in every other phase, one beep and the stop line, not the
// write's failure; the chip's result is not counted.
struct OptionStopRow {
    const char *what;
    ChipConfig (*config)();
    const char *start;
    bool windowClose;
};

// clang-format off
const OptionStopRow kOptionStopRows[] = {
    // what                      chip      start   window's close
    {"Family6_Stop",             seriesH,  "4800", false},
    {"Family6_WindowClose",      seriesH,  "4800", true},
    {"Family5_Stop",             seriesG,  "9600", false},
};
// clang-format on

void PrintTo(const OptionStopRow &r, std::ostream *os)
{
    *os << r.what;
}

class StopInTheOptionWrite : public testing::TestWithParam<OptionStopRow> {};

TEST_P(StopInTheOptionWrite, IsAStopNotAFailedWrite)
{
    const OptionStopRow &r = GetParam();
    RunRig rig(r.config(), r.start, "115200");
    rig.loadImage(1500);
    rig.f->c.txtWrite_OK_Count->setText(QStringLiteral("0"));
    if (r.windowClose)
        rig.window->show();
    std::size_t sentAtStop = 0;
    bool stopped = false;
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, rig.window.get(), [&](const ChipPeer::CommandRecord &c) {
        if (c.code == 0x8D && !stopped)
            QTimer::singleShot(0, rig.window.get(), [&] {
                stopped = true;
                sentAtStop = rig.chip->commands().size();
                if (r.windowClose)
                    rig.window->close();
                else
                    rig.clickStop();
            });
    });
    rig.clickDownload();
    testenv::pump(300);

    ASSERT_TRUE(stopped) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->commands().size(), sentAtStop) << "a frame after the stop";
    const QString log = rig.log();
    EXPECT_FALSE(log.contains(QStringLiteral("设置选项失败"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Program OK"))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Operation is stop. / 操作被停止."))) << log.toStdString();
    EXPECT_EQ(rig.beeps, 1);
    EXPECT_EQ(rig.f->c.txtWrite_OK_Count->text().trimmed(), QStringLiteral("0"));
    if (r.windowClose) {
        EXPECT_TRUE(testenv::waitUntil([&] { return !rig.window->isVisible(); }, 2000));
    } else {
        EXPECT_TRUE(rig.idle());
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, StopInTheOptionWrite, testing::ValuesIn(kOptionStopRows),
                         [](const auto &info) { return std::string(info.param.what); });

// A series-G chip at 1200 baud on a paced line and a 200-byte image: a block frame takes over a
// second on the line.
struct SlowLineRig : RunRig {
    InProcessWire &line;
    bool erased = false, afterErase = false, acted = false;

    SlowLineRig()
        : RunRig(at1200(), "1200", "1200"), line(static_cast<InProcessTransport &>(*wire).wire())
    {
        chip->setPaced(true);
        loadImage(200);
    }
    static ChipConfig at1200()
    {
        ChipConfig cfg = seriesG();
        cfg.startBaud = 1200;
        return cfg;
    }
    // Runs `act` from the event loop once the first bytes of the frame after the erase have
    // crossed (the erase's own last bytes come in the delivery that completes it): the rest of
    // that frame is still on its way.
    void atTheFrameAfterTheErase(std::function<void()> act)
    {
        QObject::connect(chip.get(), &ChipPeer::commandReceived, window.get(), [this](const ChipPeer::CommandRecord &c) {
            erased = erased || c.code == 0x84;
        });
        QObject::connect(&line, &InProcessWire::received, window.get(), [this, act] {
            if (!erased || acted)
                return;
            if (!afterErase) {
                afterErase = true;
                return;
            }
            acted = true;
            QTimer::singleShot(0, window.get(), act);
        });
    }
};

// Stop while a block frame is on the line at 1200 baud: the port closes at once and the rest of
// the frame is cut on the line; the close does not wait for it to leave.
TEST(StopOnTheLine, ClosesAtOnceWhileAFrameIsOnTheLineAt1200)
{
    SlowLineRig rig;
    bool busyAtStop = false, openAfterStop = true;
    rig.atTheFrameAfterTheErase([&] {
        busyAtStop = rig.f->MSComm1->lineBusy();
        rig.clickStop();
        openAfterStop = rig.f->MSComm1->PortOpen();
    });
    rig.clickDownload();
    ASSERT_TRUE(rig.acted) << rig.log().toStdString();
    EXPECT_TRUE(busyAtStop);
    EXPECT_FALSE(openAfterStop);
    EXPECT_GT(rig.line.cutBytes(), 0) << "the close waited for the frame";
    EXPECT_TRUE(rig.chip->blocks().empty());
    EXPECT_TRUE(rig.log().contains(QStringLiteral("操作被停止"))) << rig.log().toStdString();
    EXPECT_TRUE(rig.idle());
}

// The window closed while a block frame waits in the system's output queue at 1200 baud: the
// close drops the queued frame rather than waiting for it to go out, the port is closed when the
// close request returns, and the window goes once the download has unwound.
TEST(StopOnTheLine, WindowCloseDropsAQueuedFrameAt1200)
{
    SlowLineRig rig;
    rig.line.setSystemQueue(true);
    rig.window->show();
    bool busyAtClose = false, openAfterClose = true;
    qint64 droppedBefore = 0, closeMs = -1;
    QElapsedTimer sinceClose;
    rig.atTheFrameAfterTheErase([&] {
        busyAtClose = rig.f->MSComm1->lineBusy();
        droppedBefore = rig.line.droppedBytes();
        sinceClose.start();
        rig.window->close();
        closeMs = sinceClose.elapsed();
        openAfterClose = rig.f->MSComm1->PortOpen();
    });
    rig.clickDownload();
    ASSERT_TRUE(rig.acted) << rig.log().toStdString();
    EXPECT_TRUE(busyAtClose);
    EXPECT_FALSE(openAfterClose);
    EXPECT_LT(closeMs, 200) << "the close waited for the queue";
    EXPECT_GT(rig.line.droppedBytes(), droppedBefore) << "the queued frame went out";
    EXPECT_TRUE(rig.chip->blocks().empty());
    EXPECT_TRUE(testenv::waitUntil([&] { return !rig.window->isVisible(); }, 2000));
    EXPECT_LT(sinceClose.elapsed(), 1000) << rig.log().toStdString();
}

} // namespace
