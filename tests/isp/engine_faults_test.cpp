// The protocol phases at their edges, each with a case that exercises it, against the
// simulated chip of series I (family 7) unless the case belongs to another family: options taken
// only from before the status frame's check, the baud search's success only with a confirmed
// candidate, the baud change's wait that counts its frame at the baud it went out at, the option
// write's bounded resends and fresh answer flags, no frame and no port opened after a stop
// request, the data area of a combined image reached across a gap, and the unload of a window
// closed during programming.

#include "../link/Hex.h"
#include "EngineRig.h"
#include "devices/Devices.h"
#include "isp/OptionWrite.h"
#include "peers/ScriptedPeer.h"
#include "platform/InProcessSerial.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <map>

namespace {

ChipConfig seriesI()
{
    ChipConfig cfg = ChipConfig::forModel("QMK46F772");
    cfg.series = 'I';
    for (int i = 0; i < kOptionByteCount; ++i)
        cfg.options[i] = static_cast<quint8>(0x40 + i);
    return cfg;
}

bool toolOpen(EngineRig &rig)
{
    return static_cast<InProcessTransport &>(*rig.wire).wire().toolOpen();
}

} // namespace

TEST(EngineFaults, StatusOptionsOnlyFromBeforeTheCheck)
{
    struct Case {
        const char *name;
        int statusLength;
        int readInfoBytes;
        bool fromStatus, ok;
    };
    // clang-format off
    const Case cases[] = {
        // name                                  L   info fromStatus ok
        {"full frame: no status request",        34, 15,  true,      true},
        {"byte 31 in the check: fetched",        33, 15,  false,     true},
        {"fetched, but the answer is too short", 33, 14,  false,     false},
    };
    // clang-format on
    for (const Case &c : cases) {
        ChipConfig cfg = seriesI();
        cfg.statusLength = c.statusLength;
        cfg.readInfoDataBytes = c.readInfoBytes;
        EngineRig rig(cfg, "9600", "115200");
        rig.f->options.Chip_Option_Bytes.fill(0x11); // an earlier chip's bytes
        vb::Long baud = 0;
        const vb::Integer failed = rig.handshake(baud, 1);
        EXPECT_EQ(failed == vb::False, c.ok) << c.name;
        EXPECT_EQ(rig.f->isp.Status_Options_Read != 0, c.fromStatus) << c.name;
        EXPECT_EQ(rig.tcommands(0x50) == 0, c.fromStatus) << c.name;
        if (c.ok) {
            for (int i : {0, 3, 4, 8, 10, 11})
                EXPECT_EQ(rig.f->options.Chip_Option_Bytes[i], 0x40 + i) << c.name << " byte " << i;
        } else {
            EXPECT_EQ(rig.tcommands(0x50), 4) << "four requests, each answered too short";
            EXPECT_FALSE(rig.f->isp.Handshake_OK);
            EXPECT_TRUE(rig.log().contains("握手失败"));
        }
    }
}

TEST(EngineFaults, BaudSearchSucceedsOnlyWithAConfirmedCandidate)
{
    {
        // Three rounds of unanswered tests: the fourth round's candidate is taken.
        EngineRig rig(seriesI(), "9600", "115200");
        rig.chip->addFault({.kind = ChipPeer::Fault::Silent, .command = 0x8F, .occurrence = 1, .times = 9});
        vb::Long baud = 0;
        ASSERT_EQ(rig.handshake(baud), vb::False) << rig.log().toStdString();
        EXPECT_EQ(rig.tcommands(0x8F), 10);
        EXPECT_EQ(baud, 28800) << "115200, 57600, 38400 unanswered";
        EXPECT_EQ(rig.chip->baud(), 28800);
    }
    {
        // A clock no candidate suits: no test with stale reload bytes, and a failure.
        ChipConfig cfg = seriesI();
        cfg.clockHz = 100000;
        cfg.startBaud = 1200;
        EngineRig rig(cfg, "1200", "115200");
        rig.f->isp.Baud_Reload_High = 0x12;
        rig.f->isp.Baud_Reload_Low = 0x34;
        vb::Long baud = 7;
        EXPECT_EQ(rig.handshake(baud), vb::True);
        EXPECT_EQ(rig.tcommands(0x8F), 0);
        EXPECT_EQ(rig.tcommands(0x8E), 0);
        EXPECT_EQ(baud, 7);
        EXPECT_TRUE(rig.log().endsWith(")")) << rig.log().toStdString();
        EXPECT_TRUE(rig.log().contains("Handshake is failed. / 握手失败 (End: "));
    }
}

TEST(EngineFaults, BaudChangeWaitCountsTheFrameAtTheBaudItWentOutAt)
{
    // From 1200 to 115200 on a paced line: the test and commit frames need about 117 and 109 ms
    // at 1200 baud, 1 ms at 115200. The chip's first answer to the frame is lost, so the tool
    // listens at 115200 for the whole wait before it sends the frame again. That wait counts the
    // frame at 1200: the timer it runs on holds at least the figure plus the frame's time at
    // 1200 as the wait begins, and the port stays at 115200 at least that long (a busy machine
    // only lengthens a wait, so neither check depends on the machine's load).
    struct Case {
        int code;
        WindowTimer *Controls::*timer; // the timer the wait runs on
        int atLeastMs;
    };
    // clang-format off
    const Case cases[] = {
        // code  timer               at least
        {0x8F, &Controls::Timer7, 950 + 117}, // the baud test
        {0x8E, &Controls::Timer8, 800 + 109}, // the commit
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ChipConfig cfg = seriesI();
        cfg.startBaud = 1200;
        EngineRig rig(cfg, "1200", "115200");
        rig.chip->setPaced(true);
        rig.chip->addFault({.kind = ChipPeer::Fault::Silent, .command = c.code, .occurrence = 1});
        InProcessWire &wire = static_cast<InProcessTransport &>(*rig.wire).wire();
        // What the tool wrote, including a retry that reached the chip at the wrong baud.
        QByteArray line;
        QObject::connect(&wire, &InProcessWire::received, [&](const QByteArray &b) { line += b; });
        // At the first event after each switch to 115200: whether the case's wait has begun (its
        // timer runs), and if so its figure; from that switch, how long the port stayed at 115200.
        WindowTimer *timer = rig.f->c.*c.timer;
        QElapsedTimer sinceSwitch, atNewBaud;
        int armedMs = -1;
        qint64 stayedMs = -1;
        QObject::connect(&wire, &InProcessWire::toolOpened, [&] {
            if (wire.toolSettings().baud != 115200 || atNewBaud.isValid())
                return;
            sinceSwitch.start();
            QTimer::singleShot(0, rig.window.get(), [&] {
                if (atNewBaud.isValid() || !timer->Enabled())
                    return;
                armedMs = timer->Interval();
                atNewBaud = sinceSwitch;
            });
        });
        QObject::connect(&wire, &InProcessWire::toolClosed, [&] {
            if (atNewBaud.isValid() && stayedMs < 0)
                stayedMs = atNewBaud.elapsed();
        });
        vb::Long baud = 0;
        ASSERT_EQ(rig.handshake(baud), vb::False) << std::hex << c.code << " " << rig.log().toStdString();
        EXPECT_EQ(baud, 115200);
        EXPECT_GE(armedMs, c.atLeastMs);
        EXPECT_GE(stayedMs, c.atLeastMs);
        std::map<int, int> written;
        for (qsizetype i = 0; i + 5 < line.size(); ++i) {
            const QByteArray head = line.mid(i, 3);
            if (head == "\x46\xB9\x6A")
                ++written[static_cast<quint8>(line[i + 5])];
            else if (head == "\xE3\x1C\xCF") // 46 B9 6A heard at another line format
                ++written[static_cast<quint8>(line[i + 5] ^ 0xA5)];
        }
        EXPECT_EQ(written[c.code], 2) << "the frame whose answer was lost, and its retry";
    }
}

TEST(EngineFaults, OptionWriteResendsWhileBusyForABoundedTime)
{
    for (bool stopEarly : {true, false}) {
        EngineRig rig(seriesI(), "9600", "115200");
        vb::Long baud = 0;
        ASSERT_EQ(rig.handshake(baud), vb::False);
        rig.chip->addFault({.kind = ChipPeer::Fault::WrongCode, .command = 0x8D, .occurrence = 1, .times = -1, .code = 0x81});
        std::size_t writesAtStop = 0;
        if (stopEarly)
            QTimer::singleShot(600, rig.window.get(), [&] {
                writesAtStop = rig.chip->commandsWith(0x8D).size();
                rig.stop();
            });
        QElapsedTimer t;
        t.start();
        rig.isp->write_options();
        const qint64 ms = t.elapsed();
        EXPECT_FALSE(rig.f->link.Reply_OK);
        // A stop is not a failed write: the run that notices it writes the stop line.
        EXPECT_EQ(rig.log().endsWith("设置选项失败。"), !stopEarly) << rig.log().toStdString();
        if (stopEarly) {
            EXPECT_LT(ms, 4000) << "Stop ends the resends at once, not after two passes of 5 s";
            EXPECT_GT(writesAtStop, 1u) << "the busy chip was asked again";
            EXPECT_EQ(rig.chip->commandsWith(0x8D).size(), writesAtStop) << "no write after the stop";
            EXPECT_FALSE(toolOpen(rig));
        } else {
            EXPECT_GE(ms, 2 * 5000);
            EXPECT_LT(ms, 2 * 5000 + 8000) << "two passes of five seconds";
        }
    }
}

TEST(EngineFaults, Family2SecondPassWaitsForItsOwnAnswerAndFailsOnASecondMismatch)
{
    testenv::clearSettings();
    InProcessTransport wire(QStringLiteral("family2-chip"));
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                               QStringLiteral("COM1"), wire.device());
    ScriptedPeer chip(wire, ScriptedPeer::Protocol::Isp);
    MainWindow w;
    Form &f = w.form();
    f.c.combCommPort->setCurrentIndex(0);
    f.c.txtDevice->setText("QMK25C84RC");
    w.devices().load_device_by_name("QMK25C84RC", f.devices.Selected_MCU);
    f.options.Chip_Option_Bytes.fill(0);
    int writes = 0;
    // The chip answers the first write only, and its bytes never take the written byte 1.
    chip.setScript([&](const QByteArray &command) -> std::optional<QByteArray> {
        const quint8 code = quint8(command[5]);
        if (code == 0x8D)
            return ++writes == 1 ? std::optional(PeerFrames::ispReply(0x80, {}, PeerFrames::Check::Sum8)) : std::nullopt;
        if (code == 0x50) {
            QByteArray body(15, '\0');
            body[7] = 0x36;
            body[8] = 'C';
            body[9] = static_cast<char>(f.options.Option_Bytes.bytes[1].Byte_Value ^ 0x01);
            return PeerFrames::ispReply(0x84, body, PeerFrames::Check::Sum8);
        }
        return std::nullopt;
    });
    w.isp().write_options();
    EXPECT_FALSE(f.link.Reply_OK);
    EXPECT_EQ(writes, 3) << "one answered write, then a second pass of two tries";
    std::vector<int> codes;
    for (const QByteArray &c : chip.commands())
        codes.push_back(quint8(c[5]));
    EXPECT_EQ(codes, (std::vector<int>{0x8D, 0x50, 0x8D, 0x8D}));
    EXPECT_TRUE(f.c.textMsg->Text().endsWith("设置选项失败。"));
}

TEST(EngineFaults, AGarbledAnswerCostsOneTry)
{
    // The first erase answer loses its length's low byte: the receiver would read a 132-byte frame
    // and swallow the next tries' answers unless every try starts with an empty receiver.
    EngineRig rig(seriesI(), "9600", "115200");
    rig.chip->addFault({.kind = ChipPeer::Fault::DropByte, .command = 0x84, .occurrence = 1});
    rig.loadCode(300);
    const EngineRig::Outcome o = rig.download();
    EXPECT_TRUE(o.erased) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->erases().size(), 2u);
    EXPECT_TRUE(o.programmed);
    EXPECT_EQ(rig.chip->flash(0, 299).toHex(), rig.f->buffers.AP_File.Buffer.left(300).toHex());
}

TEST(EngineFaults, NoFrameAndNoPortAfterAStopRequest)
{
    ChipConfig cfg = seriesI();
    EngineRig rig(cfg, "9600", "9600"); // both boxes agree: a flush would open the closed port
    rig.loadCode(600);
    vb::Long baud = 0;
    ASSERT_EQ(rig.handshake(baud), vb::False);
    {
        // Erase tries after a stop in the first one's wait: no more frames.
        rig.chip->addFault({.kind = ChipPeer::Fault::Silent, .command = 0x84, .occurrence = 1, .times = -1});
        rig.stopAfter(300);
        QElapsedTimer t;
        t.start();
        rig.isp->erase_application();
        EXPECT_LT(t.elapsed(), 5000) << "not three tries of 5 s";
        EXPECT_FALSE(rig.f->link.Reply_OK);
        EXPECT_EQ(rig.tcommands(0x84), 1);
    }
    const std::size_t before = rig.chip->commands().size();
    rig.isp->send_connect_command();
    rig.isp->request_chip_info(0);
    rig.isp->erase_application();
    rig.isp->program_chip();
    rig.isp->write_options();
    rig.window->link().send_command_82_and_wait();
    EXPECT_EQ(rig.chip->commands().size(), before);
    EXPECT_FALSE(toolOpen(rig));
    EXPECT_FALSE(rig.f->MSComm1->PortOpen());
    EXPECT_FALSE(rig.f->isp.Program_OK);
    EXPECT_TRUE(rig.log().contains("操作被停止."));
}

TEST(EngineFaults, StopInTheProgramEndWaitIsNoSuccess)
{
    ChipConfig cfg = ChipConfig::forModel("QMK49C8371"); // series G: the end command 0x69
    cfg.series = 'G';
    EngineRig rig(cfg, "9600", "115200");
    rig.loadCode(300);
    vb::Long baud = 0;
    ASSERT_EQ(rig.handshake(baud), vb::False);
    rig.chip->addFault({.kind = ChipPeer::Fault::Silent, .command = 0x69, .occurrence = 1, .times = -1});
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, [&](const ChipPeer::CommandRecord &r) {
        if (r.code == 0x69)
            rig.stop();
    });
    rig.f->isp.Program_OK = vb::False;
    rig.isp->program_chip();
    EXPECT_EQ(rig.tcommands(0x69), 1);
    EXPECT_FALSE(rig.f->isp.Program_OK);
    EXPECT_TRUE(rig.log().endsWith("操作被停止."));
}

TEST(EngineFaults, CombinedImageReachesADataAreaAboveTheCode)
{
    ChipConfig cfg = ChipConfig::forModel("QMK49C7889"); // code 0..511, data 4096..5119
    cfg.series = 'D';
    EngineRig rig(cfg, "9600", "115200");
    rig.loadCode(512);
    FileRecord &data = rig.f->buffers.Data_File;
    data.In_Use = vb::True;
    data.Last_Index = 99;
    for (int i = 0; i <= 99; ++i)
        data.Buffer[i] = static_cast<char>(0xC0 ^ i);
    const auto o = rig.download();
    ASSERT_TRUE(o.programmed) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->flash(0, 511), rig.f->buffers.AP_File.Buffer.left(512));
    EXPECT_EQ(rig.chip->flash(4096, 4195), data.Buffer.left(100));
    for (const auto &b : rig.chip->blocks())
        EXPECT_TRUE(b.address + b.data.size() <= 512 || b.address >= 4096) << "a block into the gap at " << b.address;
}

TEST(EngineFaults, WindowClosedDuringProgrammingUnloads)
{
    EngineRig rig(seriesI(), "9600", "115200");
    rig.loadCode(4096);
    vb::Long baud = 0;
    ASSERT_EQ(rig.handshake(baud), vb::False);
    rig.window->show();
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, [&](const ChipPeer::CommandRecord &r) {
        if (r.code == 0x00 && rig.chip->blocks().size() == 2)
            rig.window->close(); // the first close request: the unload waits for the download
    });
    rig.f->isp.Program_OK = vb::False;
    rig.isp->program_chip();
    EXPECT_FALSE(rig.f->isp.Program_OK);
    EXPECT_TRUE(rig.f->c.Timer4->Enabled()) << "the failed block lets the close go on";
    QElapsedTimer t;
    t.start();
    while (rig.window->isVisible() && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(rig.window->isVisible());
}

TEST(EngineFaults, DemoStopBetweenBlocksIsKept)
{
    EngineRig rig(seriesI(), "9600", "115200");
    rig.window->link().reopen_ISP_port();
    rig.f->link.Demo_Mode = vb::True;
    rig.f->targets.Demo_Stop = vb::True;
    bool failed = false;
    QElapsedTimer t;
    t.start();
    rig.isp->send_block(0, 128, false, rig.f->buffers.AP_File.Buffer, failed);
    EXPECT_TRUE(failed);
    EXPECT_LT(t.elapsed(), 1200) << "the wait ends on the stop that came before the block, not after 1500 ms";
    EXPECT_TRUE(rig.f->targets.Demo_Stop);
}
