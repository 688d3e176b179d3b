// The download run from the real window (Download clicked, offscreen) against the simulated
// chip: a row per family and series, Re-Download with serial numbers, faults in each phase, Stop
// in each phase, the short runs and the job guard.

#include "RunRig.h"
#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "isp/OptionWrite.h"
#include "options/OptionComposer.h"
#include "options/OptionPanel.h"
#include "platform/InProcessSerial.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"
#include "project/ProjectFiles.h"
#include "window/EventHook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kProgramOK = QStringLiteral("Program OK / 下载 OK");

struct Row {
    const char *name;
    const char *model; // the selected model
    char series;
    const char *chipId; // "" : the model's own
    const char *start, *baudMax;
    bool pty = false;
};

// clang-format off
const Row kRows[] = {
    // name               model                 series chip    start   max
    {"Family0_A",         "QMK25C82RD",         'A',   "",     "9600", "9600"},
    {"Family1_B",         "QMK25LE82AD",        'B',   "",     "4800", "115200"},
    {"Family2_C",         "QMK25C84RC",         'C',   "",     "2400", "57600"},
    {"Family3_D",         "QMK49C1789",         'D',   "",     "9600", "115200"},
    {"Family4_E",         "QMK49C8171",         'E',   "",     "9600", "115200"},
    {"Family4_F_81xx",    "49C/LE81xx Series",  'F',   "E010", "9600", "115200"},
    {"Family5_G",         "QMK49C8371",         'G',   "",     "9600", "115200"},
    {"Family5_F",         "QMK49C8343",         'F',   "",     "4800", "38400"},
    {"Family6_H",         "QMK49C8971",         'H',   "",     "4800", "115200"},
    {"Family4_E_Pty",     "QMK49C8171",         'E',   "",     "9600", "57600", true},
};
// clang-format on

ChipConfig configOf(const Row &r)
{
    ChipConfig cfg = ChipConfig::forModel(r.model);
    cfg.series = r.series;
    cfg.startBaud = QString(r.start).toInt();
    if (*r.chipId)
        cfg.chipId = r.chipId;
    return cfg;
}

class DownloadRow : public testing::TestWithParam<Row> {};

TEST_P(DownloadRow, ProgramsTheChipAndGivesTheControlsBack)
{
    const Row &r = GetParam();
    const ChipConfig cfg = configOf(r);
    RunRig rig(cfg, r.start, r.baudMax, r.pty);
    Form &f = *rig.f;
    if (cfg.family == 6) {
        // Family 6 compares byte 11 without writing it: the chip holds the composed value.
        compose_option_bytes(f.options, McuFamily(6), *f.sub.options); // the window's panel
        rig.chip->config().options[11] = static_cast<quint8>(f.options.Option_Bytes.bytes[11].Byte_Value);
        rig.chip->powerCycle();
    }
    rig.loadImage(2000);
    f.c.txtWrite_OK_Count->setText(QStringLiteral("0"));
    rig.clickDownload();

    const QString log = rig.log();
    EXPECT_TRUE(log.contains(kProgramOK)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\nprogram times/下载时间: 00:0"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\nNow baud is: / 当前波特率为: ")));
    EXPECT_EQ(rig.chip->flash(0, 1999).toHex(), f.buffers.AP_File.Buffer.left(2000).toHex());
    EXPECT_EQ(rig.chip->state(), ChipPeer::State::Left) << "the closing 0x82 went out";

    // The option bytes as the composer made them for the panel's choices.
    const auto B = OptionWrite::composed_bytes(f.options.Option_Bytes);
    const auto &C = rig.chip->options();
    if (cfg.family == 1) {
        EXPECT_TRUE(rig.chip->optionWrites().empty());
    } else {
        ASSERT_EQ(rig.chip->optionWrites().size(), 1u) << log.toStdString();
        if (cfg.family == 2) {
            EXPECT_EQ(C[1], B[1]);
        }
        if (cfg.family >= 3) {
            for (int i : {2, 8, 10})
                EXPECT_EQ(C[i], B[i]) << "byte " << i;
        }
    }

    // Counter raised and stored, port closed, UI idle.
    EXPECT_EQ(f.c.txtWrite_OK_Count->text(), QStringLiteral(" 1"));
    EXPECT_EQ(SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), "Settings", "Write_OK_Count"), "1");
    EXPECT_TRUE(rig.idle());
    EXPECT_TRUE(rig.messages.empty()) << rig.messages.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PerFamily, DownloadRow, testing::ValuesIn(kRows), [](const auto &info) { return std::string(info.param.name); });


// ---- Re-Download, serial numbers and the countdown -------------------------------------------

ChipConfig seriesA()
{
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK25C82RD"));
    cfg.series = 'A';
    cfg.startBaud = 9600;
    return cfg;
}

// A code serial number at `address`: texts of the four boxes, the format option, then ticked.
void setSerial(RunRig &rig, const char *address, const char *bytes, const char *next, int format)
{
    Controls &c = rig.f->c;
    c.texAuto_Increase[0]->setText(address);
    c.texAuto_Increase[1]->setText(bytes);
    c.texAuto_Increase[2]->setText(next);
    c.texAuto_Increase[3]->setText("1");
    c.optAuto_Increase[format]->setChecked(true);
    c.cheAuto_Increase->click();
    ASSERT_EQ(rig.f->buffers.AP_Auto_Increase.Range_Checked, vb::True);
}

// Stop clicked in the countdown once `chips` chips have been retired.
void stopAfterChips(RunRig &rig, std::size_t chips, int delayMs)
{
    QObject::connect(rig.chip.get(), &ChipPeer::stateChanged, rig.window.get(), [&rig, chips, delayMs](ChipPeer::State s) {
        if (s == ChipPeer::State::WaitingForSync && rig.chip->retiredChips().size() == chips)
            QTimer::singleShot(delayMs, rig.window.get(), [&rig] { rig.clickStop(); });
    });
}

TEST(ReDownload, ThreeChipsEachWithItsOwnNumber)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.chip->setFreshChipAfterClose(true);
    rig.loadImage(2048);
    rig.f->c.comDalay_ReDownLoad->setCurrentText("1");
    rig.f->c.txtWrite_OK_Count->setText("0");
    setSerial(rig, "07FF", "2", "0347", 1); // packed BCD
    stopAfterChips(rig, 3, 300);
    rig.clickDownload(1);

    const auto &chips = rig.chip->retiredChips();
    ASSERT_EQ(chips.size(), 3u) << rig.log().toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chips[i].flash.mid(0x7FE, 2).toHex(), QByteArray::number(347 + i).rightJustified(4, '0')) << "chip " << i;
    EXPECT_EQ(rig.f->c.txtWrite_OK_Count->text(), " 3");
    EXPECT_EQ(rig.f->c.texAuto_Increase[2]->text(), "0350");
    EXPECT_TRUE(rig.chip->blocks().empty()) << "the fourth chip gets nothing";
    // Stop in the countdown: the log kept, one stop line, no port opened again.
    const QString log = rig.log();
    EXPECT_TRUE(log.contains("After a few seconds re-connect will continue.  1")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\nOperation is stop. / 操作被停止.")) << log.toStdString();
    testenv::pump(1500);
    EXPECT_TRUE(rig.idle());
    EXPECT_TRUE(rig.chip->commands().empty() || rig.chip->commands().back().chip == 2);
}

TEST(ReDownload, ANumberThatCannotBeWrittenEndsTheRunBeforeTheNextChip)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.chip->setFreshChipAfterClose(true);
    rig.loadImage(2048);
    rig.f->c.comDalay_ReDownLoad->setCurrentText("1");
    rig.f->c.txtWrite_OK_Count->setText("0");
    setSerial(rig, "07FF", "1", "254", 0); // one hexadecimal byte: 254, 255, then 256 does not fit
    QTimer::singleShot(30000, rig.window.get(), [&] { rig.clickStop(); }); // never needed
    rig.clickDownload(1);

    const auto &chips = rig.chip->retiredChips();
    ASSERT_EQ(chips.size(), 2u) << rig.log().toStdString();
    EXPECT_EQ(quint8(chips[0].flash[0x7FF]), 0xFE);
    EXPECT_EQ(quint8(chips[1].flash[0x7FF]), 0xFF);
    EXPECT_TRUE(rig.chip->blocks().empty()) << "chip 3 gets nothing";
    EXPECT_EQ(rig.f->c.txtWrite_OK_Count->text(), " 2");
    ASSERT_FALSE(rig.messages.empty());
    EXPECT_EQ(rig.messages.back().text, QStringLiteral("自动增量字节数太小"));
    EXPECT_EQ(rig.f->buffers.AP_Auto_Increase.Range_Checked, vb::False);
    EXPECT_TRUE(rig.idle());
}

TEST(ReDownload, ACounterAtZeroAdvancesLikeAnyOther)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.chip->setFreshChipAfterClose(true);
    rig.loadImage(2048);
    rig.f->c.comDalay_ReDownLoad->setCurrentText("1");
    setSerial(rig, "07FF", "1", "0", 0);
    stopAfterChips(rig, 2, 100);
    rig.clickDownload(1);
    const auto &chips = rig.chip->retiredChips();
    ASSERT_EQ(chips.size(), 2u) << rig.log().toStdString();
    EXPECT_EQ(quint8(chips[0].flash[0x7FF]), 0x00);
    EXPECT_EQ(quint8(chips[1].flash[0x7FF]), 0x01);
}

// ---- Progress --------------------------------------------------------------------------------

// The caption and the bar as the window last painted them before the bar was put away: at 115200
// the blocks come faster than the window repaints them, so a last change that is set but never
// painted shows as an older one.
TEST(Progress, TheOperatorSeesTheLastBlockBeforeTheBarIsPutAway)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.window.get()));
    rig.loadImage(2000); // blocks of 128 up to 07FF
    const Controls &c = rig.f->c;
    // What each paint of the two controls drew; the bar is painted only while it is shown, and
    // the caption is emptied as the bar is put away.
    QString paintedCaption;
    int paintedValue = -1;
    new EventHook(c.labKbyte, [&](QEvent *e) {
        if (e->type() == QEvent::Paint && !c.labKbyte->text().isEmpty())
            paintedCaption = c.labKbyte->text();
    });
    new EventHook(c.ProgressBar1, [&](QEvent *e) {
        if (e->type() == QEvent::Paint)
            paintedValue = c.ProgressBar1->value();
    });
    rig.clickDownload();

    EXPECT_TRUE(rig.log().contains(kProgramOK)) << rig.log().toStdString();
    EXPECT_FALSE(c.ProgressBar1->isVisible());
    EXPECT_EQ(paintedCaption.toStdString(), "2.000K") << "the window shows an older block";
    EXPECT_EQ(paintedValue, 2048);
    EXPECT_EQ(c.ProgressBar1->maximum(), 2048);
}

// ---- Busy mode and the job guard -------------------------------------------------------------

TEST(JobGuard, BusyControlsDuringARunAndNoSecondRunWhileOneUnwinds)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.loadImage(2048);
    bool checkedBusy = false;
    std::size_t sentAtStop = 0;
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, rig.window.get(), [&](const ChipPeer::CommandRecord &c) {
        if (c.code != 0x00 || rig.chip->commandsWith(0x00).size() != 2)
            return;
        QTimer::singleShot(0, rig.window.get(), [&] {
            const Controls &k = rig.f->c;
            EXPECT_FALSE(k.comDownload[0]->isEnabled());
            EXPECT_FALSE(k.comDownload[1]->isEnabled());
            EXPECT_FALSE(k.comReadChipLock->isEnabled());
            EXPECT_TRUE(k.comStop_Download->isEnabled());
            checkedBusy = true;
            rig.clickStop();
            sentAtStop = rig.chip->commands().size();
            // The stopped run is still on the stack: its job buttons stay disabled until it
            // has unwound, and a click on them does nothing.
            EXPECT_EQ(rig.f->app.UI_Mode, 0);
            EXPECT_FALSE(k.comDownload[0]->isEnabled());
            EXPECT_FALSE(k.comDownload[1]->isEnabled());
            EXPECT_FALSE(k.comReadChipLock->isEnabled());
            EXPECT_TRUE(k.comLoadFile->isEnabled());
            k.comDownload[0]->click();
            k.comReadChipLock->click();
        });
    });
    rig.clickDownload();
    EXPECT_TRUE(checkedBusy);
    EXPECT_TRUE(rig.f->c.comDownload[0]->isEnabled()) << "back once the run has returned";
    EXPECT_TRUE(rig.f->c.comDownload[1]->isEnabled());
    EXPECT_TRUE(rig.f->c.comReadChipLock->isEnabled());
    testenv::pump(300);
    EXPECT_EQ(rig.chip->commands().size(), sentAtStop) << "no second run";
    EXPECT_TRUE(rig.log().contains("操作被停止")) << rig.log().toStdString();
    EXPECT_TRUE(rig.idle());
}

// ---- Connect: advice, model check, start refusals --------------------------------------------

TEST(Connect, SilentChipGetsTheAdviceOnceThenStop)
{
    ChipConfig cfg = seriesA();
    RunRig rig(cfg, "9600", "115200");
    rig.chip->addFault({ChipPeer::Fault::Silent, ChipPeer::kStatus, 1, -1});
    rig.loadImage(256);
    QTimer::singleShot(8500, rig.window.get(), [&] { rig.clickStop(); });
    rig.clickDownload();
    const QString log = rig.log();
    EXPECT_EQ(log.count("Connection is failure. You can try:"), 1) << log.toStdString();
    EXPECT_EQ(log.count("Chinese:连接失败，请尝试以下操作："), 1);
    EXPECT_TRUE(log.contains(" 仍在连接中, 请给 MCU 上电..."));
    EXPECT_TRUE(log.endsWith("Operation is stop. / 操作被停止.")) << log.toStdString();
    EXPECT_TRUE(rig.idle());
}

TEST(Connect, WrongChipIdStopsAndAsksForTheFileAgain)
{
    ChipConfig cfg = ChipConfig::forModel("QMK49C8371");
    cfg.series = 'G';
    cfg.startBaud = 9600;
    RunRig rig(cfg, "9600", "115200");
    ChipPeer::Fault wrong{ChipPeer::Fault::WrongChipId, ChipPeer::kStatus, 1, -1};
    wrong.chipId = "E608"; // QMK49C8372
    rig.chip->addFault(wrong);
    rig.loadImage(256);
    rig.clickDownload();
    EXPECT_TRUE(rig.log().contains("MCU Type is wrong. / MCU 型号错, 请重选")) << rig.log().toStdString();
    EXPECT_TRUE(rig.chip->erases().empty());
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_TRUE(rig.messages[0].text.startsWith("MCU Type is wrong, please select another MCU"));
    EXPECT_TRUE(rig.idle());
    rig.clickDownload();
    ASSERT_EQ(rig.messages.size(), 2u);
    EXPECT_EQ(rig.messages[1].text, "    Please open file./请打开文件。    ");
}

// ---- A Download click starts the run or says why not ------------------------------------------

QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &content)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// The production order: reload ticked, the job's project opened (through the project button or
// through the code file's Load button), Download for one chip after another. Each chip gets the
// project's image and the next serial number; the project is not loaded again.
TEST(StartOrSayWhy, AProjectOpenedWithReloadTickedIsDownloadedAsLoaded)
{
    for (bool throughLoadButton : {false, true}) {
        SCOPED_TRACE(throughLoadButton ? "the code file's Load button" : "the project button");
        QTemporaryDir dir;
        RunRig rig(seriesA(), "9600", "115200");
        rig.chip->setFreshChipAfterClose(true);
        QString nextFile;
        Dialogs::setFileHandler([&nextFile](const Dialogs::FileCall &) { return nextFile; });
        Controls &c = rig.f->c;
        // The job: its image and serial number, saved as a project.
        nextFile = writeFile(dir, "code.bin", QByteArray(1024, '\x5A'));
        c.comLoadFile->click();
        setSerial(rig, "03FF", "2", "0012", 1);
        nextFile = dir.filePath("job.QMK");
        rig.window->project().comSaveBatchFile_Click();
        // Another image in the buffer, then the job opened with the reload ticked.
        nextFile = writeFile(dir, "other.bin", QByteArray(512, '\xA5'));
        c.comLoadFile->click();
        c.cekReloadFile->setChecked(true);
        rig.messages.clear();
        nextFile = dir.filePath("job.QMK");
        (throughLoadButton ? c.comLoadFile : c.comOpenBatchFile)->click();
        ASSERT_EQ(rig.messages.size(), 1u) << "the serial-number reminder";
        rig.messages.clear();

        for (int chip = 0; chip < 2; ++chip) {
            rig.clickDownload();
            ASSERT_TRUE(rig.log().contains(kProgramOK)) << "chip " << chip << ": " << rig.log().toStdString();
            testenv::pump(50); // the closing command reaches the chip and the port closes
        }
        const auto &chips = rig.chip->retiredChips();
        ASSERT_EQ(chips.size(), 2u);
        for (int chip = 0; chip < 2; ++chip) {
            EXPECT_EQ(chips[chip].flash.mid(0, 1024).count('\x5A'), 1022) << "chip " << chip;
            EXPECT_EQ(chips[chip].flash.mid(0x3FE, 2).toHex(), QByteArray::number(12 + chip).rightJustified(4, '0'));
        }
        EXPECT_TRUE(rig.messages.empty()) << rig.messages[0].text.toStdString();
        EXPECT_EQ(c.texAuto_Increase[2]->text(), "0014");
        EXPECT_EQ(rig.f->app.UI_Mode, 2) << "the project's lock stays";
        Dialogs::resetHandlers();
    }
}

// Every way a click can end before the run starts shows its reason, and sends nothing.
TEST(StartOrSayWhy, EveryRefusedStartShowsItsMessage)
{
    struct Case {
        const char *name;
        std::function<void(RunRig &, const QTemporaryDir &)> arrange;
        const char *message; // the start of the one message box
    };
    const auto reloadOf = [](const char *name, QByteArray content) {
        return [name, content](RunRig &rig, const QTemporaryDir &dir) {
            rig.f->c.cekReloadFile->setChecked(true);
            const QString path = content.isNull() ? dir.filePath(QString::fromLatin1(name)) : writeFile(dir, name, content);
            SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), "Settings", "FilePath", path);
        };
    };
    const Case cases[] = {
        {"no code file", [](RunRig &rig, const QTemporaryDir &) { rig.f->buffers.Code_File_Loaded = vb::False; },
         "    Please open file./请打开文件。    "},
        {"reload: the file is gone", reloadOf("gone.hex", QByteArray()), "Can not find the file./找不到文件"},
        {"reload: a malformed HEX file", reloadOf("bad.hex", ":10000000ZZ\r\n"), "The HEX file holds no data record, it is not loaded:"},
        {"reload: a start offset beyond the model",
         [&](RunRig &rig, const QTemporaryDir &dir) {
             reloadOf("code.bin", QByteArray(64, '\x11'))(rig, dir);
             rig.f->c.txtAP_FileStart->setText("FFFFFF");
         },
         "Buffer Start Address Outrun the valid scope. "},
        {"a serial number out of range",
         [](RunRig &rig, const QTemporaryDir &) {
             Controls &c = rig.f->c;
             c.texAuto_Increase[0]->setText("FFFFF");
             c.texAuto_Increase[1]->setText("2");
             c.texAuto_Increase[2]->setText("1");
             c.texAuto_Increase[3]->setText("1");
             c.cheAuto_Increase->setChecked(true); // ticked, not yet checked
         },
         "文件缓冲区自动增量存放地址太大"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        QTemporaryDir dir;
        RunRig rig(seriesA(), "9600", "115200");
        rig.loadImage(256);
        k.arrange(rig, dir);
        rig.messages.clear();
        rig.clickDownload();
        ASSERT_EQ(rig.messages.size(), 1u) << (rig.messages.empty() ? std::string() : rig.messages.back().text.toStdString());
        EXPECT_TRUE(rig.messages[0].text.startsWith(QString::fromUtf8(k.message))) << rig.messages[0].text.toStdString();
        EXPECT_TRUE(rig.chip->commands().empty());
        EXPECT_EQ(rig.f->app.UI_Mode, 0);
        EXPECT_TRUE(rig.f->c.comDownload[0]->isEnabled());
        EXPECT_FALSE(rig.f->MSComm1->PortOpen());
    }
}

// ---- Short runs ------------------------------------------------------------------------------

TEST(ShortRuns, ChipLockReadShowsTheChipAndChangesNothing)
{
    for (int length : {0, 24}) { // a long status frame, and a short one that needs the requests
        ChipConfig cfg = seriesA();
        cfg.statusLength = length;
        RunRig rig(cfg, "9600", "115200");
        rig.f->c.comReadChipLock->click();
        const QString log = rig.log();
        EXPECT_TRUE(log.contains("MCU Firmware Version: 3.6")) << length << log.toStdString();
        EXPECT_FALSE(log.contains("Now baud is")) << "no baud line";
        EXPECT_TRUE(rig.chip->erases().empty());
        EXPECT_TRUE(rig.chip->blocks().empty());
        EXPECT_TRUE(rig.chip->optionWrites().empty());
        EXPECT_TRUE(rig.idle());
    }
}

TEST(ShortRuns, EraseOnlyRunErasesWithoutProgramming)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.f->isp.Stop_Download = vb::False;
    rig.f->isp.Stop_Requested = vb::False;
    EXPECT_TRUE(rig.run->run_erase_only()) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->erases().size(), 1u);
    EXPECT_TRUE(rig.chip->blocks().empty());
    rig.run->comStop_Download_Click();
    EXPECT_TRUE(rig.idle());
}

TEST(ShortRuns, CounterReset)
{
    RunRig rig(seriesA(), "9600", "115200");
    QLineEdit *box = rig.f->c.txtWrite_OK_Count;
    auto stored = [] { return SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), "Settings", "Write_OK_Count"); };
    struct Case {
        const char *shown;
        int answer;
        bool asks;
        const char *after, *stored;
    };
    const Case cases[] = {{" 5", Dialogs::vbYes, true, "0", "0"}, {" 5", Dialogs::vbNo, true, " 5", "5"}, {"0", 0, false, "0", "0"}};
    for (const Case &c : cases) {
        box->setText(c.shown);
        rig.messages.clear();
        Dialogs::setMessageHandler([&](const Dialogs::MessageCall &m) {
            rig.messages.push_back(m);
            return c.answer;
        });
        rig.f->c.comClear_OK_Count->click();
        EXPECT_EQ(rig.messages.size(), c.asks ? 1u : 0u) << c.shown;
        if (c.asks) {
            EXPECT_EQ(rig.messages[0].text, "您要把下载成功计数清0吗(Y/N)? ");
        }
        EXPECT_EQ(box->text(), c.after);
        EXPECT_EQ(stored(), c.stored);
    }
}

// ---- Edge cases: a chip after another, a stop in a pause, a reload, a file change ------------

TEST(RunEdges, AChipWithoutEraseShowsNoEraseTimeOfTheChipBefore)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.loadImage(256);
    rig.clickDownload();
    ASSERT_TRUE(rig.log().contains("erase times/擦除时间 :  ")) << rig.log().toStdString();
    rig.chip->config().version = 0x00; // firmware without erase
    rig.chip->powerCycle();
    rig.clickDownload();
    EXPECT_TRUE(rig.log().contains(kProgramOK)) << rig.log().toStdString();
    EXPECT_TRUE(rig.chip->erases().empty());
    EXPECT_FALSE(rig.log().contains("erase times")) << rig.log().toStdString();
}

// The log of a run with its clock times masked: what stays is the same for the same chip.
QString logWithoutTimes(const RunRig &rig)
{
    QString log = rig.log();
    return log.replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d(:\\d\\d)?")), QStringLiteral("hh:mm"));
}

TEST(RunEdges, AChipNoTableKnowsIsReportedAsAfterAFreshStart)
{
    // A series-A chip in double-speed mode, its ID (its family-0 row's own) in no look-up table.
    ChipConfig doubleSpeed = seriesA();
    doubleSpeed.options[0] |= 0x08;
    auto downloadAsSelected = [&doubleSpeed](RunRig &rig) {
        rig.selectModel(doubleSpeed);
        ASSERT_EQ(rig.f->sub.model->set_up_model_UI(), doubleSpeed.modelName);
        rig.loadImage(256);
        rig.clickDownload();
    };
    QString fresh;
    {
        RunRig rig(doubleSpeed, "9600", "115200");
        downloadAsSelected(rig);
        fresh = logWithoutTimes(rig);
        ASSERT_TRUE(fresh.contains("\r\nDouble speed: Yes\r\n")) << fresh.toStdString();
    }

    // First a family-6 chip whose options are fixed, then the series-A chip on the same line.
    ChipConfig fixed = ChipConfig::forModel(QStringLiteral("QMK49C8978"));
    ASSERT_TRUE(fixed.fixedOptions);
    RunRig rig(fixed, "9600", "115200");
    rig.loadImage(256);
    rig.clickDownload();
    ASSERT_TRUE(rig.log().contains(kProgramOK)) << rig.log().toStdString();
    rig.chip->config() = doubleSpeed;
    rig.chip->powerCycle();
    downloadAsSelected(rig);
    EXPECT_EQ(logWithoutTimes(rig).toStdString(), fresh.toStdString());
}

TEST(RunEdges, StopInTheSettlePauseWritesNoOptions)
{
    RunRig rig(seriesA(), "9600", "9600"); // the baud is kept: a 1000 ms pause
    rig.loadImage(256);
    std::size_t sentAtStop = 0;
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, rig.window.get(), [&](const ChipPeer::CommandRecord &c) {
        if (c.code == 0x00 && rig.chip->commandsWith(0x00).size() == 2) // the last block of 256 bytes
            QTimer::singleShot(500, rig.window.get(), [&] {
                rig.clickStop();
                sentAtStop = rig.chip->commands().size();
            });
    });
    rig.clickDownload();
    testenv::pump(300);
    EXPECT_TRUE(rig.chip->optionWrites().empty()) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->commands().size(), sentAtStop);
    EXPECT_TRUE(rig.log().endsWith("Operation is stop. / 操作被停止.")) << rig.log().toStdString();
    EXPECT_FALSE(rig.log().contains("Program OK"));
    EXPECT_TRUE(rig.idle());
}

TEST(RunEdges, ReloadKeepsATickedSerialNumberInForce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("code.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1024, '\x5A'));
    file.close();
    RunRig rig(seriesA(), "9600", "115200");
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), "Settings", "FilePath", path);
    ASSERT_TRUE(rig.window->buffers().load_file_into_buffer(path, rig.f->buffers.AP_File));
    setSerial(rig, "03FF", "2", "0012", 1);
    rig.f->c.cekReloadFile->setChecked(true);
    rig.clickDownload();
    EXPECT_TRUE(rig.log().contains(kProgramOK)) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->flash(0x3FE, 0x3FF).toHex(), QByteArray("0012"));
    EXPECT_EQ(rig.chip->flash(0, 0).toHex(), QByteArray("5a"));
    EXPECT_TRUE(rig.f->c.cheAuto_Increase->isChecked());
    EXPECT_EQ(rig.f->c.texAuto_Increase[2]->text(), "0013");
}

TEST(RunEdges, FileWatchWaitsWhileAJobRuns)
{
    RunRig rig(seriesA(), "9600", "115200");
    BufferState &b = rig.f->buffers;
    b.Code_File_Loaded = vb::True;
    rig.f->c.cekReloadFileWhileFileChange->setChecked(true);
    b.Watched_Path = "before";
    rig.f->app.Job_Running = vb::True;
    rig.window->buffers().Timer12_Timer();
    EXPECT_EQ(b.Watched_Path, "before") << "nothing recorded while a job runs";
    rig.f->app.Job_Running = vb::False;
}

TEST(NormalEnd, AutoOpenPortHandsThePortToTheTerminal)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.loadImage(256);
    rig.f->c.com_Debug_COM->setCurrentIndex(0); // the terminal on the same COM 1
    rig.f->c.che_AutoOpenPort->setChecked(true);
    rig.clickDownload();
    EXPECT_TRUE(rig.log().contains(kProgramOK)) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->state(), ChipPeer::State::Left);
    EXPECT_TRUE(rig.f->MSComm1->PortOpen()) << "the terminal holds the port";
    EXPECT_EQ(rig.f->app.UI_Mode, 0);
    EXPECT_EQ(rig.f->app.Job_Running, vb::False);
}

// The open lamp or the window's close while the run's closing command waits for its answer (the
// window has left its busy mode, so the Stop button is off by then): the chip was programmed, so
// its result lines stay, then the stop line once; nothing opens the port again, not even the
// terminal that takes it after a run when its box is ticked.
TEST(NormalEnd, AStopDuringTheClosingCommandEndsTheRunThere)
{
    struct Case {
        const char *name;
        bool windowClose;
        bool autoOpen;
    };
    for (const Case &c : {Case{"open lamp", false, false}, Case{"open lamp, terminal ticked", false, true},
                          Case{"window's close", true, false}, Case{"window's close, terminal ticked", true, true}}) {
        SCOPED_TRACE(c.name);
        RunRig rig(seriesA(), "9600", "115200");
        rig.loadImage(256);
        rig.f->c.com_Debug_COM->setCurrentIndex(0); // the terminal on the run's COM 1
        rig.f->c.che_AutoOpenPort->setChecked(c.autoOpen);
        if (c.windowClose)
            rig.window->show();
        InProcessWire &line = static_cast<InProcessTransport &>(*rig.wire).wire();
        bool asked = false, stopped = false;
        int opensAfterStop = 0;
        QObject::connect(&line, &InProcessWire::toolOpened, rig.window.get(), [&] { opensAfterStop += stopped; });
        // The run leaves its busy mode (the Stop button goes off) just before the closing command:
        // the stop comes at the first look at the events after that, the closing command's wait.
        new EventHook(rig.f->c.comStop_Download, [&](QEvent *e) {
            if (asked || e->type() != QEvent::EnabledChange || rig.f->c.comStop_Download->isEnabled() || rig.chip->blocks().empty())
                return;
            asked = true;
            QTimer::singleShot(0, rig.window.get(), [&] {
                stopped = true;
                if (c.windowClose) {
                    rig.window->close();
                } else {
                    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(rig.f->c.imgOpen_sys, &release);
                }
            });
        });
        rig.clickDownload();
        testenv::pump(200);

        ASSERT_TRUE(stopped) << rig.log().toStdString();
        EXPECT_EQ(rig.chip->state(), ChipPeer::State::Left) << "the closing command went out before the stop";
        const QString log = rig.log();
        EXPECT_EQ(log.count(kProgramOK), 1) << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("操作被停止")), 1) << log.toStdString();
        EXPECT_TRUE(log.endsWith(QStringLiteral("Operation is stop. / 操作被停止."))) << log.toStdString();
        EXPECT_EQ(opensAfterStop, 0) << "the port was opened after the stop";
        EXPECT_FALSE(line.toolOpen());
        EXPECT_EQ(rig.f->app.Job_Running, vb::False);
        if (c.windowClose) {
            EXPECT_TRUE(testenv::waitUntil([&] { return !rig.window->isVisible(); }, 2000));
        } else {
            EXPECT_TRUE(rig.idle());
        }
    }
}

TEST(StopRoutine, LockedRunEndsLockedAndASecondStopChangesNothing)
{
    RunRig rig(seriesA(), "9600", "115200");
    rig.loadImage(256);
    rig.f->app.Options_Locked = vb::True;
    rig.window->shell().comLockOptions_Click();
    int modeDuringRun = -1;
    QObject::connect(rig.chip.get(), &ChipPeer::commandReceived, rig.window.get(), [&](const ChipPeer::CommandRecord &c) {
        if (c.code == 0x00)
            modeDuringRun = rig.f->app.UI_Mode;
    });
    rig.clickDownload();
    EXPECT_TRUE(rig.log().contains(kProgramOK)) << rig.log().toStdString();
    EXPECT_EQ(modeDuringRun, 3);
    EXPECT_EQ(rig.f->app.UI_Mode, 2);
    rig.run->comStop_Download_Click();
    rig.run->imgOpen_sys_Click();
    EXPECT_EQ(rig.f->app.UI_Mode, 2);
    EXPECT_EQ(rig.f->isp.Stop_Download, vb::True);
    EXPECT_FALSE(rig.f->MSComm1->PortOpen());
}

} // namespace
