// The ISP-demo download, the user command and the emulator download from the window: three demo
// chips with their own serial numbers, a Stop during the connect, the user command ahead of the
// boot loader's handshake at the ISP baud, and the emulator image programmed in its order (its
// closing pause ended by the window's close).

#include "TargetsRig.h"
#include "peers/ChipPeer.h"
#include "peers/DemoPeer.h"
#include "platform/InProcessSerial.h"
#include "targets/EmulatorDownload.h"
#include "targets/EmulatorImage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Start value 1000 is 0x3E8, the number the demo chips are expected to carry at 0x100. Increment 1
// makes the next chip's number 1001.
void serialNumber(TargetsRig &rig)
{
    Controls &c = rig.f->c;
    c.texAuto_Increase[0]->setText(QStringLiteral("0103"));
    c.texAuto_Increase[1]->setText(QStringLiteral("4"));
    c.texAuto_Increase[2]->setText(QStringLiteral("1000"));
    c.texAuto_Increase[3]->setText(QStringLiteral("1"));
    c.optAuto_Increase[0]->setChecked(true);
    c.cheAuto_Increase->setChecked(true);
}
} // namespace

TEST(DemoWindow, ThreeChipsWithTheirOwnSerialNumbers)
{
    TargetsRig rig;
    DemoPeer demo(rig.wire);
    demo.config().modelCode = 0x0003; // F0 04, the selected model's chip ID
    rig.loadCode(0x400);
    serialNumber(rig);
    rig.f->c.comDalay_ReDownLoad->setCurrentText(QStringLiteral("1"));
    // The existing comment implies two 0xB1 commands per chip, so the sixth ends the third chip.
    // Stop is pressed 100 ms later to end the repeat after three chips.
    QObject::connect(&demo, &DemoPeer::commandReceived, &demo, [&](const DemoPeer::CommandRecord &r) {
        if (r.code == 0xB1 && demo.count(0xB1) == 6) // the third chip's second program end
            QTimer::singleShot(100, rig.f->c.com_Demo_Stop, &QPushButton::click);
    });
    rig.f->c.com_Demo_Re_DownLoad->click();

    ASSERT_EQ(demo.chips().size(), 3u);
    QSet<QByteArray> numbers;
    for (const QByteArray &chip : demo.chips()) {
        // Each chip holds the code's first 0x100 bytes, followed by a 4-byte number at 0x100.
        EXPECT_EQ(chip.mid(0, 0x100), rig.f->buffers.AP_File.Buffer.mid(0, 0x100));
        numbers.insert(chip.mid(0x100, 4));
    }
    EXPECT_EQ(numbers.size(), 3) << "each chip its own number";
    EXPECT_TRUE(numbers.contains(QByteArray::fromHex("000003E8")));
    rig.expectEndState();
    // Stopping a repeat must also leave demo mode.
    EXPECT_EQ(rig.f->link.Demo_Mode, vb::False);
}

TEST(DemoWindow, FaultsEndWithTheirLine)
{
    struct Case {
        const char *name;
        std::vector<DemoPeer::Fault> faults;
        quint16 modelCode;
        int stopAfterMs; // press Stop after this long (0: never)
        const char *lastLine;
    };
    using F = DemoPeer::Fault;
    const Case cases[] = {
        {"silent program: Stop during the connect", {{.kind = F::Silent, .command = 0xB0, .times = -1}}, 0x0003, 800,
         "Operation is stop. / 操作被停止."},
        {"read info with a bad sum", {{.kind = F::BadSum, .command = 0xB5, .times = -1}}, 0x0003, 0, ")"},
        {"another model", {}, 0x0005, 0, "MCU Type is wrong. / MCU 型号错, 请重选"},
        {"blocks answered with another sum", {{.kind = F::WrongSum, .command = 0xB4, .times = -1},
                                              {.kind = F::WrongSum, .command = 0xB3, .times = -1}},
         0x0003, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TargetsRig rig;
        DemoPeer demo(rig.wire);
        demo.config().modelCode = c.modelCode;
        for (const auto &fault : c.faults)
            demo.addFault(fault);
        rig.loadCode(0x400);
        if (c.stopAfterMs)
            QTimer::singleShot(c.stopAfterMs, rig.f->c.com_Demo_Stop, &QPushButton::click);
        rig.f->c.com_Demo_DownLoad->click();
        if (c.lastLine) {
            EXPECT_TRUE(rig.log().endsWith(QString::fromUtf8(c.lastLine))) << qPrintable(rig.log());
        }
        EXPECT_FALSE(rig.log().contains(QStringLiteral("Program OK")));
        // No case may reach a program end (0xB1).
        EXPECT_EQ(demo.count(0xB1), 0);
        rig.expectEndState();
    }
}

TEST(UserCommandWindow, CommandThenTheHandshakeAtTheIspBaud)
{
    TargetsRig rig(QStringLiteral("QMK25C86RC"));
    QByteArray line;
    std::vector<int> bauds;
    // Records the tool's baud once per received byte, so bauds[i] is the baud line[i] went out at.
    QObject::connect(&rig.wire, &PeerTransport::received, &rig.wire, [&](const QByteArray &b) {
        line += b;
        bauds.insert(bauds.end(), b.size(), rig.wire.wire().toolSettings().baud);
    });
    rig.loadCode(0x400);
    Controls &c = rig.f->c;
    c.cobUserCodeBaud->setCurrentText(QStringLiteral("9600"));
    c.cobUserCodeParity->setCurrentText(QStringLiteral("None"));
    c.txtUserCode->setPlainText(QStringLiteral("12 34 5A\r\n"));
    c.cobBaudMin->setCurrentText(QStringLiteral("2400"));
    // No chip answers the handshake, so the timed Stop ends the job after the sync bytes.
    QTimer::singleShot(1500, c.comStop_Download, &QPushButton::click);
    c.comSendUserCode->click();
    ASSERT_GE(line.size(), 5);
    // The command "12 34 5A" arrives as these three bytes, at the user-command baud 9600.
    EXPECT_EQ(line.left(3).toHex(), QByteArray("12345a"));
    EXPECT_EQ(bauds[0], 9600);
    // Then the download's sync bytes at its own start baud.
    const qsizetype sync = line.indexOf(char(0x7F), 3);
    ASSERT_GE(sync, 3);
    EXPECT_NE(bauds[sync], 9600);
    EXPECT_EQ(rig.f->app.Job_Running, vb::False);
}

TEST(UserCommandWindow, RefusedLineFormatNeverOpensThePort)
{
    TargetsRig rig;
    rig.loadCode(0x400);
    // A stop-bits choice of 1.5 is refused with a single message before the port is opened.
    rig.f->c.cobUserCodeStopBits->setCurrentText(QStringLiteral("1.5"));
    rig.f->c.comSendUserCode->click();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, QStringLiteral("  调试用串口     "));
    EXPECT_FALSE(rig.f->MSComm1->PortOpen());
    EXPECT_FALSE(rig.wire.wire().toolOpen());
}

namespace {
QByteArray pattern(int size, int seed)
{
    // Byte i is (i*11+seed)&0xFF. For example, seed 1 at i = 24 gives 265 & 0xFF = 9, and a
    // different seed shifts every byte.
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 11 + seed) & 0xFF);
    return b;
}
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT failure here returns only from this helper. The test goes on, but it is still
    // marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(EmulatorWindow, ImageProgrammedUpperPartFirstThenTheVectorPage)
{
    QTemporaryDir dir;
    const QByteArray common = pattern(384, 1), model = pattern(4096, 2);
    // Both ROM files get trailing bytes past the 384 and 4096 the image is built from. The chip is
    // expected to hold only what the image builds from those bytes.
    writeFile(dir.filePath(QStringLiteral("QMK9777.rom")), common + pattern(100, 9));
    writeFile(dir.filePath(QStringLiteral("QMK82_9776.ROM")), model + pattern(0x2000, 9));
    // The folder is set back to empty after the job, so later tests do not read from the deleted
    // temporary folder.
    EmulatorDownload::setRomFolder(dir.path());
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK25C82RD"));
    TargetsRig rig(QStringLiteral("QMK25C82RD"));
    ChipPeer chip(rig.wire, cfg);
    rig.f->c.cobBaudMin->setCurrentText(QString::number(cfg.startBaud));
    rig.f->c.comDownSoft_ICE->click();
    EmulatorDownload::setRomFolder(QString());

    const QByteArray image = EmulatorImage::build(common, model, QStringLiteral("QMK82_9776.ROM")).image;
    // 0x2000 to 0x33FF is 0x1400 bytes of the upper part. 0 to 0x7F is the vector page.
    EXPECT_EQ(chip.flash(0x2000, 0x33FF), image.mid(0x2000, 0x1400));
    EXPECT_EQ(chip.flash(0, 0x7F), image.mid(0, 0x80));
    ASSERT_FALSE(chip.blocks().empty());
    EXPECT_EQ(chip.blocks().front().address, 0x2000u);
    // The upper part goes out whole before the vector page.
    const auto &blocks = chip.blocks();
    const auto firstLow = std::find_if(blocks.begin(), blocks.end(), [](const auto &b) { return b.address < 0x2000; });
    ASSERT_NE(firstLow, blocks.end());
    EXPECT_EQ(firstLow->address, 0u);
    // The upper part goes out as 0x1400 / 0x80 = 40 blocks before the first block below 0x2000.
    EXPECT_EQ(std::distance(blocks.begin(), firstLow), 0x1400 / 0x80);
    EXPECT_TRUE(std::all_of(firstLow, blocks.end(), [](const auto &b) { return b.address < 0x2000; }));
    // One box each for the two questions, plus the success box.
    EXPECT_EQ(rig.messages.size(), 3u); // two questions and the success
    EXPECT_TRUE(rig.log().contains(QStringLiteral("Download Soft_ICE is succeed")));
    rig.expectEndState();
}

// The window closed during the pause after the closing command: the job ends there, without
// the success box, and the window goes.
TEST(EmulatorWindow, TheWindowsCloseEndsTheClosingPause)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("QMK9777.rom")), pattern(384, 1));
    writeFile(dir.filePath(QStringLiteral("QMK82_9776.ROM")), pattern(4096, 2));
    EmulatorDownload::setRomFolder(dir.path());
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK25C82RD"));
    TargetsRig rig(QStringLiteral("QMK25C82RD"));
    ChipPeer chip(rig.wire, cfg);
    rig.f->c.cobBaudMin->setCurrentText(QString::number(cfg.startBaud));
    rig.w->show();
    QElapsedTimer sinceClose;
    // When the chip reaches Left, the close waits 200 ms. The timer starts at the close, so the
    // pause is measured only from then.
    QObject::connect(&chip, &ChipPeer::stateChanged, rig.w.get(), [&] {
        if (chip.state() == ChipPeer::State::Left && !sinceClose.isValid())
            QTimer::singleShot(200, rig.w.get(), [&] {
                sinceClose.start();
                rig.w->close();
            });
    });
    rig.f->c.comDownSoft_ICE->click();
    EmulatorDownload::setRomFolder(QString());

    ASSERT_TRUE(sinceClose.isValid()) << qPrintable(rig.log());
    EXPECT_LT(sinceClose.elapsed(), 1000) << "the pause ran on after the close";
    EXPECT_EQ(rig.messages.size(), 2u); // the two questions; no success
    EXPECT_FALSE(rig.log().contains(QStringLiteral("Download Soft_ICE is succeed")));
    EXPECT_TRUE(rig.log().endsWith(QStringLiteral("Operation is stop. / 操作被停止."))) << qPrintable(rig.log());
    EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 1000));
}

TEST(EmulatorWindow, ShortOrMissingRomChangesNothing)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("QMK9777.rom")), pattern(384, 1));
    // The model ROM here is 4095 bytes, one short of the 4096 used elsewhere.
    writeFile(dir.filePath(QStringLiteral("QMK82_9776.ROM")), pattern(4095, 2));
    EmulatorDownload::setRomFolder(dir.path());
    TargetsRig rig(QStringLiteral("QMK25C82RD"));
    rig.loadCode(0x100);
    const QByteArray before = rig.f->buffers.AP_File.Buffer;
    rig.f->c.comDownSoft_ICE->click();
    EXPECT_EQ(rig.messages.size(), 3u); // two questions, then the refusal
    EXPECT_EQ(rig.f->buffers.AP_File.Buffer, before);
    // The refusal comes before the tool line is opened.
    EXPECT_TRUE(rig.wire.wire().toolOpen() == false);

    rig.messages.clear();
    // With the ROM name cleared, the job stops at the file lookup and shows a single "file not
    // found" box.
    rig.f->devices.ICE_ROM_Name.clear();
    rig.f->c.comDownSoft_ICE->click();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_TRUE(rig.messages[0].text.startsWith(QStringLiteral("找不到文件 ")));
    EmulatorDownload::setRomFolder(QString());
}

TEST(DemoWindow, StopAfterTheLastBlockStillUsesUpTheNumber)
{
    TargetsRig rig;
    DemoPeer demo(rig.wire);
    rig.loadCode(0x400);
    serialNumber(rig);
    QObject::connect(&demo, &DemoPeer::commandReceived, &demo, [&](const DemoPeer::CommandRecord &r) {
        // Stop is queued right after the first chip's program end, so the repeat ends after one
        // chip.
        if (r.code == 0xB1)
            QTimer::singleShot(0, rig.f->c.com_Demo_Stop, &QPushButton::click);
    });
    rig.f->c.com_Demo_Re_DownLoad->click();
    EXPECT_EQ(demo.chips().size(), 1u);
    EXPECT_EQ(demo.chips()[0].mid(0x100, 4).toHex(), QByteArray("000003e8"));
    // The stop comes after the number was programmed, so 1000 is used up and the next chip would
    // get 1001.
    EXPECT_EQ(vb::Val(rig.f->buffers.AP_Auto_Increase.Next_Value), 1001) << "the next chip gets the next number";
    // A stop after the last block ends the repeat without logging the stop line.
    EXPECT_FALSE(rig.log().contains(QStringLiteral("操作被停止")));
    rig.expectEndState();
}
