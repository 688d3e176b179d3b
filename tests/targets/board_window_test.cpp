// The offline board job and the 24C512 read-back from the window, against the board peer: the
// board's contents per firmware and layout, the read-back after a mode-1 write, and the job's
// failures and stops.

#include "TargetsRig.h"
#include "peers/BoardPeer.h"
#include "peers/DemoPeer.h"
#include "platform/WindowTimer.h"
#include "targets/BoardProtocol.h"
#include "targets/OfflineImage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Compares the whole array against one filled with v, so an empty array counts as all v.
bool allBytes(const QByteArray &b, char v)
{
    return b == QByteArray(b.size(), v);
}
} // namespace

// Each case builds a fresh rig and board, runs the offline job and then checks five things: the
// firmware string the window recorded, how the log ends, which board addresses hold the image,
// which stay blank (0xFF), and whether command 0x86 was sent.
TEST(BoardWindow, ContentsPerFirmwareAndLayout)
{
    using BoardProtocol::SecondPart;
    struct Case {
        quint8 firmware;
        bool versionNeverGiven; // the sync's version replies carry another code: firmware "0"
        bool extended;
        const char *Board_Firmware;
        // Last address of the first part, inclusive. For 0xF7FF the compared span is 0xF7FF -
        // 0x4000 + 1 = 0xB800 bytes, from 0x4000 up to 0xF7FF.
        vb::Long firstTo;
        SecondPart second;
    };
    // In the table, firmware 0x17 reports its version and runs to 0xF7FF. Firmwares 0x14 to 0x16,
    // and any board whose version is never given, stop at 0xF3FF. With extended set, the second
    // part is Extended. Otherwise it is Low, except for 0x15 and a reporting 0x17, which get none.
    const Case cases[] = {
        {0x17, false, false, "17", 0xF7FF, SecondPart::None}, {0x17, false, true, "17", 0xF7FF, SecondPart::Extended},
        {0x15, false, false, "15", 0xF3FF, SecondPart::None}, {0x16, false, false, "16", 0xF3FF, SecondPart::Low},
        {0x14, false, false, "14", 0xF3FF, SecondPart::Low},  {0x14, false, true, "14", 0xF3FF, SecondPart::Extended},
        {0x17, true, false, "0", 0xF3FF, SecondPart::Low},    {0x17, true, true, "0", 0xF3FF, SecondPart::Extended},
    };
    for (const Case &c : cases) {
        // Labels failures with the expected firmware string, for example "17 extended".
        SCOPED_TRACE(std::string(c.Board_Firmware) + (c.extended ? " extended" : ""));
        TargetsRig rig;
        BoardPeer board(rig.wire);
        board.config().firmware = c.firmware;
        board.config().extended = c.extended;
        // With two wake-ups required before the board answers, the job is expected to have sent
        // three wake-up bytes in all (checked at the end of the loop).
        board.config().wakeUpsBeforeAnswer = 2;
        // Four replies to 0x0C carry code 0x0E from the first on. Per the Case field, this leaves
        // the firmware string at "0".
        if (c.versionNeverGiven)
            board.addFault({.kind = BoardPeer::Fault::WrongCode, .command = 0x0C, .occurrence = 1, .times = 4, .code = 0x0E});
        rig.loadCode(0x6000);
        rig.f->c.txt_download_max->setText(QStringLiteral("100"));
        rig.f->c.comTJXZ->click();

        EXPECT_EQ(rig.f->targets.Board_Firmware, QString::fromLatin1(c.Board_Firmware));
        // Only a job without a second part ends on the two-language success line. The others end
        // on the Chinese half alone.
        EXPECT_TRUE(rig.log().endsWith(c.second == SecondPart::None ? QStringLiteral("Download OK. / 下载成功。")
                                                                    : QStringLiteral("下载成功。")))
            << qPrintable(rig.log());
        rig.expectEndState();
        const QByteArray &image = rig.f->targets.Offline_Image;
        const QByteArray &mem = board.memory();
        // The image header byte at 0xEC78 is 0xF3 in every case.
        EXPECT_EQ(quint8(image[0xEC78]), 0xF3);
        EXPECT_EQ(mem.mid(0x4000, c.firstTo - 0x4000 + 1), image.mid(0x4000, c.firstTo - 0x4000 + 1));
        // Everything above firstTo up to the end of 64 KiB must be blank. For 0xF7FF that is
        // 0x10000 - 0xF7FF - 1 = 0x800 bytes, 0xF800 to 0xFFFF.
        EXPECT_TRUE(allBytes(mem.mid(c.firstTo + 1, 0x10000 - c.firstTo - 1), char(0xFF)));
        // Exactly one 0x86 command is sent when there is a second part, and none otherwise.
        EXPECT_EQ(board.commandsWith(0x86).size(), c.second == SecondPart::None ? 0u : 1u);
        // Only the Low layout writes 0x2000 to 0x3FFF. The other layouts leave those 0x2000 bytes
        // blank.
        if (c.second == SecondPart::Low)
            EXPECT_EQ(mem.mid(0x2000, 0x2000), image.mid(0x2000, 0x2000));
        else
            EXPECT_TRUE(allBytes(mem.mid(0x2000, 0x2000), char(0xFF)));
        if (c.second == SecondPart::Extended) {
            // For Extended, the file record is rebuilt from the same code, data and MCU. The
            // 0x4C00 bytes from its offset 0xAC00 must sit at board address 0x4000.
            const FileRecord rec = OfflineImage::make_file_buffer(rig.f->buffers.AP_File, rig.f->buffers.Data_File,
                                                                  rig.f->devices.Selected_MCU);
            EXPECT_EQ(mem.mid(0x4000, 0x4C00), rec.Buffer.mid(0xAC00, 0x4C00));
        }
        // No frame the board received may be damaged, including the retried ones.
        for (const auto &cmd : board.commands())
            EXPECT_TRUE(cmd.intact);
        EXPECT_EQ(board.wakeUpBytes(), 3);
    }
}

TEST(BoardWindow, SerialNumberBlockReachesTheBoard)
{
    TargetsRig rig;
    BoardPeer board(rig.wire);
    board.config().wakeUpsBeforeAnswer = 0;
    rig.loadCode(0x2000);
    Controls &c = rig.f->c;
    // The start value 305419896 is 0x12345678. Those four bytes appear at the end of the 20-byte
    // block expected at 0xEC80.
    c.texAuto_Increase[0]->setText(QStringLiteral("0101"));
    c.texAuto_Increase[1]->setText(QStringLiteral("4"));
    c.texAuto_Increase[2]->setText(QStringLiteral("305419896"));
    c.texAuto_Increase[3]->setText(QStringLiteral("2"));
    c.optAuto_Increase[0]->setChecked(true);
    c.cheAuto_Increase->setChecked(true);
    // The limit 2048 replaces the 100 the other board tests use.
    c.txt_download_max->setText(QStringLiteral("2048"));
    c.comTJXZ->click();
    ASSERT_TRUE(rig.log().endsWith(QStringLiteral("Download OK. / 下载成功。"))) << qPrintable(rig.log());
    const QByteArray &mem = board.memory();
    EXPECT_EQ(mem.mid(0xEC80, 20).toHex(), QByteArray("010000fe02000100020200" "0000000000" "12345678"));
    EXPECT_EQ(quint8(mem[0xED00]), 0x01);
    // The code lands at board address 0x4000, so code offsets 0xFE to 0x101 sit at 0x40FE onward.
    EXPECT_EQ(mem.mid(0x4000 + 0xFE, 4), QByteArray(4, char(0xFF))); // the number's bytes blanked
    // The byte just before the number keeps the loaded code pattern (i*7+3)&0xFF. For i = 0xFD
    // that is 253*7+3 = 1774, and 1774 & 0xFF = 0xEE.
    EXPECT_EQ(mem[0x4000 + 0xFD], char((0xFD * 7 + 3) & 0xFF));
    // Only the board's copy is blanked there. The window's buffer still holds the number bytes.
    EXPECT_EQ(rig.f->buffers.AP_File.Buffer.mid(0xFE, 4).toHex(), QByteArray("12345678")) << "the code buffer keeps it";
    rig.expectEndState();
}

TEST(BoardWindow, ModeOneThenReadBack)
{
    TargetsRig rig;
    BoardPeer board(rig.wire);
    board.config().wakeUpsBeforeAnswer = 1;
    // The store gets a pattern unlike the loaded code's. The read-back is compared with store(),
    // while mode 1's writes are checked in memory().
    for (int i = 0; i < 0x10000; ++i)
        board.store()[i] = char((i >> 7) ^ (i * 13));
    rig.loadCode(0x800);
    rig.f->buffers.AP_File.Buffer[0x10000] = char(0x77); // past the read range: cleared
    rig.f->c.Read24C512->click();

    EXPECT_TRUE(rig.log().endsWith(QStringLiteral("读 24C512 OK"))) << qPrintable(rig.log());
    const FileRecord &ap = rig.f->buffers.AP_File;
    EXPECT_EQ(ap.Buffer.mid(0, 0x10000), board.store());
    EXPECT_EQ(ap.Buffer[0x10000], '\0');
    // A 64 KiB read-back ends the buffer's used range at 0xFFFF.
    EXPECT_EQ(ap.Last_Index, 0xFFFF);
    rig.expectEndState();
    // Mode 1 wrote the whole record, with the chip ID and option bytes in its top.
    EXPECT_EQ(board.blocks().size(), 512u);
    // The last byte of the 0x800 loaded bytes keeps its pattern: 2047*7+3 = 14332, and 14332 &
    // 0xFF = 0xFC.
    EXPECT_EQ(board.memory()[0x7FF], char((0x7FF * 7 + 3) & 0xFF));
    // Per the comment above, these top bytes carry the chip ID.
    EXPECT_EQ(board.memory().mid(0xFFD0, 2).toHex().toUpper(), QByteArray("F004"));
    EXPECT_EQ(board.commandsWith(0x53).size(), 512u);
    // "ff80" in bytes 6 and 7 of the last read frame equals 511 × 0x80. This matches 512 reads
    // stepping 0x80 through 64 KiB.
    EXPECT_EQ(board.commandsWith(0x53).back().frame.mid(6, 2).toHex(), QByteArray("ff80"));
}

// The option bytes of the image header and of the mode-1 record are the panel's, as the operator
// set it: family 2 keeps its bytes in byte 1 (0xFD by default, 0x20 with every other choice).
TEST(BoardWindow, OptionBytesComeFromThePanel)
{
    // Six panel choices, each different from the default. Picking them all must move family 2's
    // option byte from 0xFD to 0x20.
    const char *others[] = {"Double_speed_YES",  "Half_Gain_YES",    "P10_P11_00_Download",
                            "AUX_RAM_Enable_NO", "Clear_EEPROM_FFH", "Reset_Close_WDT_NO"};
    TargetsRig rig; // family 2
    BoardPeer board(rig.wire);
    board.config().wakeUpsBeforeAnswer = 0;
    rig.loadCode(0x800);
    rig.f->c.txt_download_max->setText(QStringLiteral("100"));
    for (const char *key : others)
        rig.chooseOption(QString::fromLatin1(key));
    rig.f->c.comTJXZ->click();
    ASSERT_TRUE(rig.log().endsWith(QStringLiteral("下载成功。"))) << qPrintable(rig.log());
    // In the image header, byte 1 of the option bytes (0xEC31) carries the panel's 0x20, and byte
    // 0 stays 0xFF.
    EXPECT_EQ(quint8(board.memory()[0xEC31]), 0x20);
    EXPECT_EQ(quint8(board.memory()[0xEC30]), 0xFF);

    // The read-back's mode-1 write puts the same option byte into the record's top, at 0xFFF1,
    // between two 0xFF bytes.
    rig.f->c.Read24C512->click(); // mode 1 first: the record's top bytes
    EXPECT_EQ(board.memory().mid(0xFFF0, 3).toHex(), QByteArray("ff20ff"));
    EXPECT_EQ(board.memory().mid(0xFFE0, 2).toHex(), QByteArray("ffff"));
}

// The terminal holds the port and repeats a send: a job takes the port from it first and stops
// the repeated send, which never writes into the job's line.
TEST(BoardWindow, JobsTakeThePortFromTheTerminal)
{
    struct Case {
        const char *name;
        bool demo;
    };
    for (const Case k : {Case{"board", false}, Case{"ISP demo", true}}) {
        SCOPED_TRACE(k.name);
        TargetsRig rig;
        Controls &c = rig.f->c;
        // Index 0 puts the terminal on the port the jobs use, so the job must take the port over.
        c.com_Debug_COM->setCurrentIndex(0); // the terminal on the jobs' port
        c.optHexSend[1]->setChecked(true);
        c.texSend->setText(QStringLiteral("5A 5A 5A 5A")); // "ZZZZ"
        c.texSendCycle->setText(QStringLiteral("20"));
        c.comOpenCOM[0]->click();
        ASSERT_EQ(c.comOpenCOM[0]->text(), rig.f->app.Caption_Close_COM);
        c.comAutoSend->click();
        QByteArray line;
        // Gathers every byte the line receives, from the terminal and from the job alike.
        QObject::connect(&rig.wire, &PeerTransport::received, &rig.wire, [&](const QByteArray &b) { line += b; });
        // Gives the repeated send time to go out at least once, proving it runs before the job
        // starts.
        testenv::pump(100);
        ASSERT_TRUE(line.contains("ZZZZ"));
        // Cleared so that only bytes sent once the job begins are checked.
        line.clear();
        rig.loadCode(0x400);
        c.txt_download_max->setText(QStringLiteral("100"));
        if (k.demo) {
            // The peer lives only in this branch. It must exist before the click because the job
            // runs to its end inside click().
            DemoPeer demo(rig.wire);
            demo.config().modelCode = 0x0003;
            c.com_Demo_DownLoad->click();
            EXPECT_EQ(demo.chips().size(), 1u) << qPrintable(rig.log());
        } else {
            BoardPeer board(rig.wire);
            board.config().wakeUpsBeforeAnswer = 0;
            c.comTJXZ->click();
            EXPECT_TRUE(rig.log().endsWith(QStringLiteral("Download OK. / 下载成功。"))) << qPrintable(rig.log());
        }
        EXPECT_FALSE(line.contains("ZZZZ")) << "the terminal wrote into the job's line";
        // After the job, the terminal's port button, repeat button and timer are all back in their
        // idle state. The terminal does not reopen by itself.
        EXPECT_EQ(c.comOpenCOM[0]->text(), rig.f->app.Caption_Open_COM);
        EXPECT_EQ(c.comAutoSend->text(), rig.f->app.Caption_Repeet_Send);
        EXPECT_FALSE(c.TimerDebugAutoSend->Enabled());
        rig.expectEndState();
    }
}

TEST(BoardWindow, ReadBackThatStopsAnsweringLeavesTheCodeBuffer)
{
    TargetsRig rig;
    BoardPeer board(rig.wire);
    board.config().wakeUpsBeforeAnswer = 0;
    // From the 301st read request on, the board stays silent for good (times -1).
    board.addFault({.kind = BoardPeer::Fault::Silent, .command = 0x53, .occurrence = 301, .times = -1});
    rig.loadCode(0x800);
    const QByteArray before = rig.f->buffers.AP_File.Buffer;
    rig.f->c.Read24C512->click();
    EXPECT_TRUE(rig.log().endsWith(QStringLiteral("读 24C512 失败"))) << qPrintable(rig.log());
    // A failed read-back leaves the code buffer and its Last_Index (0x7FF, from the 0x800 loaded
    // bytes) unchanged.
    EXPECT_EQ(rig.f->buffers.AP_File.Buffer, before);
    EXPECT_EQ(rig.f->buffers.AP_File.Last_Index, 0x7FF);
    // There are 300 answered requests plus three more sent into the silence before the job gives
    // up.
    EXPECT_EQ(board.commandsWith(0x53).size(), 300u + 3u);
    rig.expectEndState();
}

// Every stop the operator has during the mode-1 write ends the read-back too: the Stop button,
// the open lamp and the window's close.
TEST(BoardWindow, StopDuringTheModeOneWriteEndsTheReadBack)
{
    enum Stopper { StopButton, OpenLamp, WindowClose };
    struct Case {
        const char *name;
        Stopper stopper;
    };
    for (const Case &c : {Case{"Stop button", StopButton}, Case{"open lamp", OpenLamp}, Case{"window's close", WindowClose}}) {
        SCOPED_TRACE(c.name);
        TargetsRig rig;
        BoardPeer board(rig.wire);
        board.config().wakeUpsBeforeAnswer = 0;
        rig.loadCode(0x800);
        // Only a shown window can be closed, and the test later checks it disappears.
        if (c.stopper == WindowClose)
            rig.w->show();
        const QByteArray before = rig.f->buffers.AP_File.Buffer;
        // Fires on every command. Acting only once ten mode-1 blocks have arrived puts the stop in
        // the middle of the write.
        QObject::connect(&board, &BoardPeer::commandReceived, &board, [&](const BoardPeer::CommandRecord &) {
            if (board.blocks().size() != 10)
                return;
            // The zero-delay timer runs the stop from the event loop after the peer's signal
            // returns, not from inside it.
            QTimer::singleShot(0, rig.w.get(), [&] {
                switch (c.stopper) {
                case StopButton:
                    rig.f->c.comStop_Download->click();
                    break;
                case OpenLamp: {
                    // A left-button release at (2, 2) on the open lamp, sent directly to the
                    // widget.
                    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(rig.f->c.imgOpen_sys, &release);
                    break;
                }
                case WindowClose:
                    rig.w->close();
                    break;
                }
            });
        });
        rig.f->c.Read24C512->click();
        // No read request at all, so the stop ended the job before its read phase.
        EXPECT_TRUE(board.commandsWith(0x53).empty()) << board.commandsWith(0x53).size() << " read requests";
        EXPECT_LT(board.blocks().size(), 20u);
        EXPECT_TRUE(rig.log().endsWith(QStringLiteral("操作被停止."))) << qPrintable(rig.log());
        EXPECT_EQ(rig.f->buffers.AP_File.Buffer, before);
        EXPECT_EQ(rig.f->isp.Stop_Download, vb::True);
        rig.expectEndState();
        if (c.stopper == WindowClose) {
            EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 3000));
        }
    }
}

TEST(BoardWindow, FailuresAndStops)
{
    struct Case {
        const char *name;
        std::vector<BoardPeer::Fault> faults;
        std::function<void(TargetsRig &)> setUp;
        // A negative value does not count blocks. It presses Stop 1500 ms after the job starts.
        int stopAtBlock; // press Stop when this many blocks have come (0: never)
        const char *lastLine;
        // The job is refused before any command. Only one message box appears, and the offline
        // image is not rebuilt.
        bool nothingSent;
    };
    using F = BoardPeer::Fault;
    // Returns a set-up that fills the auto-increase fields with the given increment. "256" is the
    // case expected to be refused.
    auto autoIncrease = [](const char *increment) {
        return [increment](TargetsRig &rig) {
            Controls &c = rig.f->c;
            c.texAuto_Increase[0]->setText(QStringLiteral("0100"));
            c.texAuto_Increase[1]->setText(QStringLiteral("4"));
            c.texAuto_Increase[2]->setText(QStringLiteral("1000"));
            c.texAuto_Increase[3]->setText(QString::fromLatin1(increment));
            c.optAuto_Increase[0]->setChecked(true);
            c.cheAuto_Increase->setChecked(true);
        };
    };
    const Case cases[] = {
        {"board never powered", {{.kind = F::Silent, .command = 0x80, .occurrence = 1, .times = -1}}, {}, -1,
         "操作被停止.", false},
        {"capacity silent", {{.kind = F::Silent, .command = 0x0E, .occurrence = 1, .times = -1}}, {}, 0, "连接失败。", false},
        {"capacity too short", {{.kind = F::Short, .command = 0x0E, .occurrence = 1, .times = -1}}, {}, 0, "连接失败。", false},
        {"erase silent", {{.kind = F::Silent, .command = 0x84, .occurrence = 1, .times = -1}}, {}, 0, "擦除失败", false},
        {"blocks with a bad CRC",
         {{.kind = F::BadCheck, .command = 0x00, .occurrence = 1, .times = -1},
          {.kind = F::BadCheck, .command = 0x30, .occurrence = 1, .times = -1}},
         {}, 0, "下载失败。", false},
        {"a dropped byte in every answer",
         {{.kind = F::DropByte, .command = 0x00, .occurrence = 1, .times = -1},
          {.kind = F::DropByte, .command = 0x30, .occurrence = 1, .times = -1}},
         {}, 0, "下载失败。", false},
        {"board vanishes", {{.kind = F::Vanish, .command = 0x00, .occurrence = 5, .times = 1}}, {}, 0, "下载失败。", false},
        {"stop during the blocks", {}, {}, 20, "操作被停止.", false},
        {"increment over 255", {}, autoIncrease("256"), 0, nullptr, true},
        {"limit refused", {}, [](TargetsRig &rig) { rig.f->c.txt_download_max->setText(QStringLiteral("0.5")); }, 0,
         nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TargetsRig rig;
        BoardPeer board(rig.wire);
        board.config().wakeUpsBeforeAnswer = 0;
        for (const auto &fault : c.faults)
            board.addFault(fault);
        rig.loadCode(0x2000);
        rig.f->c.txt_download_max->setText(QStringLiteral("100"));
        if (c.setUp)
            c.setUp(rig);
        if (c.stopAtBlock > 0) {
            QObject::connect(&board, &BoardPeer::commandReceived, &board, [&](const BoardPeer::CommandRecord &) {
                if (int(board.blocks().size()) == c.stopAtBlock)
                    QTimer::singleShot(0, rig.f->c.comStop_Download, &QPushButton::click);
            });
        } else if (c.stopAtBlock < 0) {
            QTimer::singleShot(1500, rig.f->c.comStop_Download, &QPushButton::click);
        }
        // Kept so that refused jobs can be shown to leave the image as it was.
        const QByteArray imageBefore = rig.f->targets.Offline_Image;
        rig.f->c.comTJXZ->click();
        if (c.nothingSent) {
            EXPECT_TRUE(board.commands().empty());
            EXPECT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.f->targets.Offline_Image, imageBefore);
        } else {
            EXPECT_TRUE(rig.log().endsWith(QString::fromUtf8(c.lastLine))) << qPrintable(rig.log());
        }
        // No case, whether failure, stop or refusal, may reach the success line.
        EXPECT_FALSE(rig.log().contains(QStringLiteral("下载成功")));
        rig.expectEndState();
    }
}

TEST(BoardWindow, WindowClosedDuringTheDownloadAndTheDemoConnect)
{
    {
        TargetsRig rig;
        BoardPeer board(rig.wire);
        board.config().wakeUpsBeforeAnswer = 0;
        rig.loadCode(0x2000);
        rig.f->c.txt_download_max->setText(QStringLiteral("100"));
        rig.w->show();
        QObject::connect(&board, &BoardPeer::commandReceived, &board, [&](const BoardPeer::CommandRecord &) {
            if (board.blocks().size() == 10)
                QTimer::singleShot(0, rig.w.get(), [&] { rig.w->close(); });
        });
        rig.f->c.comTJXZ->click();
        EXPECT_TRUE(rig.log().endsWith(QStringLiteral("操作被停止."))) << qPrintable(rig.log());
        EXPECT_LT(board.blocks().size(), 20u);
        // Closing mid-job must still close the port and clear CRC frame mode.
        EXPECT_FALSE(rig.f->MSComm1->PortOpen());
        EXPECT_EQ(rig.f->link.CRC_Frame_Mode, vb::False);
        EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 3000));
    }
    {
        TargetsRig rig;
        InProcessTransport &wire = rig.wire; // a demo program that never answers
        (void)wire;
        rig.loadCode(0x400);
        rig.w->show();
        // The close comes 500 ms in, while the demo connect is still waiting for an answer.
        QTimer::singleShot(500, rig.w.get(), [&] { rig.w->close(); });
        rig.f->c.com_Demo_DownLoad->click();
        EXPECT_TRUE(rig.log().endsWith(QStringLiteral("Operation is stop. / 操作被停止."))) << qPrintable(rig.log());
        EXPECT_FALSE(rig.f->MSComm1->PortOpen());
        EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 3000));
    }
}
