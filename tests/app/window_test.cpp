// Start-up, UI modes, the option lock, the status log and the close path, on the real window.

#include "app/Shell.h"
#include "base/Clock.h"
#include "form/StatusText.h"
#include "form/WaitScope.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/ThrottledLabel.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The application name as a QString, the first key of every setting the geometry test stores.
const QString kApp = QString::fromLatin1(SettingsStore::kAppName);

// Each test starts from cleared settings, so a window built here finds no stored geometry and
// takes the defaults the geometry test checks.
struct WindowFixture : ::testing::Test {
    void SetUp() override { testenv::clearSettings(); }
    // Builds and shows the window; the geometry test builds windows without showing them, so pos
    // and size stay as the constructor set them.
    std::unique_ptr<MainWindow> open()
    {
        auto w = std::make_unique<MainWindow>();
        w->show();
        return w;
    }
};

// Finds a control by object name, with array members named base_index as in comDownload_0; a
// missing name records a failure that carries the name.
QWidget *control(MainWindow &w, const char *name)
{
    auto *c = w.findChild<QWidget *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

} // namespace

// Checks the state the constructor leaves: download idle (Stop disabled, Download 0 enabled), both
// modes 0, no unload pending, and the default combo, page-step and label values.
TEST_F(WindowFixture, StartUpStateAsTheLoadOrderLeavesIt)
{
    auto w = open();
    Form &f = w->form();
    EXPECT_FALSE(f.c.comStop_Download->isEnabled());
    EXPECT_TRUE(f.c.comDownload[0]->isEnabled());
    EXPECT_TRUE(f.c.comSendUserCode->isEnabled());
    EXPECT_EQ(f.app.UI_Mode, 0);
    EXPECT_EQ(f.app.English_Mode, 0);
    EXPECT_EQ(f.app.Unload_Requested, vb::False);
    EXPECT_EQ(f.c.cobBaudMax->currentText(), "115200");
    EXPECT_EQ(f.c.comWDT_Prescalar->currentText(), "256");
    EXPECT_EQ(f.c.vscFile[0]->pageStep(), 16);
    EXPECT_EQ(f.c.labKbyte->text(), "");

    // Both buffers exist at their sizes and read 0x00 everywhere.
    EXPECT_EQ(f.buffers.AP_File.Buffer_Name, "AP_FILE");
    EXPECT_EQ(f.buffers.Data_File.Buffer_Name, "Data_File");
    // The code buffer holds 0x12001 bytes and the data buffer 0x10001; a count of '\0' equal to
    // the size proves no byte was set.
    EXPECT_EQ(f.buffers.AP_File.Buffer.size(), 0x12001);
    EXPECT_EQ(f.buffers.Data_File.Buffer.size(), 0x10001);
    EXPECT_EQ(f.buffers.AP_File.Buffer.count('\0'), 0x12001);
    EXPECT_EQ(f.buffers.Data_File.Buffer.count('\0'), 0x10001);

    // Bit_Mask[b] selects bit b and Clear_Mask[b] is its complement within a byte, so for b = 3
    // the pair is 8 and 247.
    const std::array<int, 8> bits{1, 2, 4, 8, 16, 32, 64, 128};
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(f.options.Bit_Mask[b], bits[b]);
        EXPECT_EQ(f.options.Clear_Mask[b], 255 - bits[b]);
    }
}

// Letter number mode of each string tells whether the control is enabled after set_UI_mode:
// comDownload_0 is "YnYn", enabled in modes 0 and 2 and disabled in 1 and 3, while the Stop
// buttons follow the reverse pattern.
TEST_F(WindowFixture, EnableTablePerUiMode)
{
    // control, enabled in modes 0 1 2 3
    struct Row {
        const char *name;
        const char *modes;
    };
    const Row rows[] = {
        {"txtDevice", "Ynnn"},          {"txtAP_FileStart", "Ynnn"},      {"txtFileCheckSum", "Ynnn"},
        {"cheClearAP_Buffer", "Ynnn"},  {"comLoadFile", "Ynnn"},
        {"Command3", "Ynnn"},           {"comDownload_0", "YnYn"},        {"comDownload_1", "YnYn"},
        {"comTJXZ", "Ynnn"},            {"comDebugHelp_1", "YnYn"},       {"comDebugHelp_2", "YnYn"},
        {"comDebugContinue_1", "Ynnn"}, {"comDebugContinue_2", "Ynnn"},   {"comOpenCOM_0", "Ynnn"},
        {"comOpenCOM_1", "Ynnn"},       {"comOpenCOM_2", "Ynnn"},         {"comDebugClear_1", "Ynnn"},
        {"comDebugClear_2", "Ynnn"},    {"comOpenBatchFile", "YnYn"},     {"comSaveBatchFile", "YnYn"},
        {"comLockOptions", "Ynnn"},     {"comUnlockOptions", "YnYn"},     {"comMastWindow", "Ynnn"},
        {"comDebugSend", "Ynnn"},       {"comAutoSend", "Ynnn"},          {"com_Demo_DownLoad", "YnYn"},
        {"com_Demo_Re_DownLoad", "YnYn"}, {"comSendUserCode", "Ynnn"},    {"comReadChipLock", "YnYn"},
        {"comStoreFile", "Ynnn"},       {"comDownSoft_ICE", "Ynnn"},      {"com_Demo_Stop", "nYnY"},
        {"comStop_Download", "nYnY"},
    };
    auto w = open();
    for (int mode = 0; mode <= 3; ++mode) {
        // set_UI_mode stores the mode in app.UI_Mode as well as switching the controls, which the
        // next check relies on.
        w->shell().set_UI_mode(static_cast<vb::Integer>(mode));
        EXPECT_EQ(w->form().app.UI_Mode, mode);
        for (const Row &r : rows)
            EXPECT_EQ(control(*w, r.name)->isEnabled(), r.modes[mode] == 'Y') << r.name << " in mode " << mode;
        // cheClearDataBuffer is one of the data-file controls, which follow the model after the
        // table's rows: the start-up model has no data area.
        EXPECT_FALSE(control(*w, "cheClearDataBuffer")->isEnabled()) << mode;
    }

    // Mode 4 is stored and switches nothing.
    w->shell().set_UI_mode(2);
    // Mode 4 after mode 2 is stored, yet every control keeps its mode-2 state, which is why the
    // check reads column 2.
    w->shell().set_UI_mode(4);
    EXPECT_EQ(w->form().app.UI_Mode, 4);
    for (const Row &r : rows)
        EXPECT_EQ(control(*w, r.name)->isEnabled(), r.modes[2] == 'Y') << r.name;
}

// The Lock button moves to mode 2 without setting Options_Locked; Unlock returns to mode 0, clears
// the flag and enables the auto-increase controls again.
TEST_F(WindowFixture, LockAndUnlock)
{
    auto w = open();
    Form &f = w->form();
    // Disabled beforehand so that the Unlock click is what must enable them again.
    f.c.cheAuto_Increase->setEnabled(false);
    f.c.texAuto_Increase[2]->setEnabled(false);

    f.c.comLockOptions->click();
    EXPECT_EQ(f.app.UI_Mode, 2);
    EXPECT_FALSE(f.c.txtDevice->isEnabled());
    EXPECT_TRUE(f.c.comUnlockOptions->isEnabled());
    EXPECT_EQ(f.app.Options_Locked, vb::False); // the Lock button alone does not set it

    // Set by hand so the test can see the Unlock click clear it.
    f.app.Options_Locked = vb::True;
    f.c.comUnlockOptions->click();
    EXPECT_EQ(f.app.UI_Mode, 0);
    EXPECT_EQ(f.app.Options_Locked, vb::False);
    EXPECT_TRUE(f.c.txtDevice->isEnabled());
    EXPECT_TRUE(f.c.comLoadFile->isEnabled());
    EXPECT_TRUE(f.c.cheAuto_Increase->isEnabled());
    EXPECT_TRUE(f.c.texAuto_Increase[2]->isEnabled());
    for (auto *o : f.c.optAuto_Increase)
        EXPECT_TRUE(o->isEnabled());
}

// reset_LabLock_labels hides and disables labels 1 through 12 only; labels outside that range keep
// whatever state they had.
TEST_F(WindowFixture, ChipInformationLabelsReset)
{
    auto w = open();
    Form &f = w->form();
    for (auto *l : f.c.LabLock) {
        l->setVisible(true);
        l->setEnabled(true);
    }
    // Hidden before the reset, so the check on label 13 shows the reset neither shows nor touches
    // it.
    f.c.LabLock[13]->setVisible(false);
    w->shell().reset_LabLock_labels();
    EXPECT_FALSE(f.c.LabLock[0]->isHidden());
    EXPECT_FALSE(f.c.LabLock[15]->isHidden());
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(f.c.LabLock[i]->isHidden()) << i;
        EXPECT_FALSE(f.c.LabLock[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(f.c.LabLock[13]->isHidden()); // untouched
    EXPECT_FALSE(f.c.LabLock[16]->isHidden());
}

// Each appended line is prefixed with CR LF and the caret is left at the end of the text; with
// English_Mode 0 the two texts are joined by " / " and the fixed clock stamps 09:05:03.
TEST_F(WindowFixture, StatusLogLinesAndCaret)
{
    auto w = open();
    Form &f = w->form();
    // A fixed clock makes endStamp predictable; it is cleared right after the line is built so
    // later code sees the normal clock.
    Clock::setNowForTests([] { return QTime(9, 5, 3); });
    f.log.clear();
    f.log.append_status_line(StatusText::twoLanguage(f.app.English_Mode, "Handshake is failed.", QStringLiteral("握手失败"))
                             + StatusText::endStamp(Clock::now()));
    Clock::setNowForTests(nullptr);
    const QString expected = QStringLiteral("\r\nHandshake is failed. / 握手失败 (End: 09:05:03)");
    EXPECT_EQ(f.c.textMsg->Text(), expected);
    EXPECT_EQ(f.c.textMsg->SelStart(), expected.size());

    // A second line goes after the first, again behind CR LF, and the caret moves to the new end.
    f.log.append_status_line(QStringLiteral("second"));
    EXPECT_EQ(f.c.textMsg->Text(), expected + QStringLiteral("\r\nsecond"));
    EXPECT_EQ(f.c.textMsg->SelStart(), f.c.textMsg->Text().size());
    f.log.clear();
    EXPECT_EQ(f.c.textMsg->Text(), "");
}

// The first close is refused: it sets Unload_Requested and starts TimerUnload, and the window goes
// away only when that timer fires (within 2 s here) and turns itself off.
TEST_F(WindowFixture, FirstCloseWaitsForTheTimerSecondCloseUnloadsAtOnce)
{
    auto w = open();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->form().app.Unload_Requested, vb::True);
    EXPECT_TRUE(w->form().c.TimerUnload->Enabled());
    EXPECT_TRUE(testenv::waitUntil([&] { return !w->isVisible(); }, 2000));
    EXPECT_FALSE(w->form().c.TimerUnload->Enabled());

    // Every request stops a running download and a running ISP-demo download.
    // Each stop raises its own flag: Stop_Download for the download, Demo_Stop for the demo.
    auto w2 = open();
    Form &f2 = w2->form();
    f2.isp.Stop_Download = vb::False;
    f2.targets.Demo_Stop = vb::False;
    // w2 is a fresh window, so this is its first request: refused, yet both stop flags are raised.
    EXPECT_FALSE(w2->close());
    EXPECT_EQ(f2.isp.Stop_Download, vb::True);
    EXPECT_EQ(f2.targets.Demo_Stop, vb::True);
    // Cleared again so the second request's effect can be seen.
    f2.isp.Stop_Download = vb::False;
    f2.targets.Demo_Stop = vb::False;
    // With Unload_Requested already set by the first request, the second close is accepted at once
    // and still raises both flags.
    EXPECT_TRUE(w2->close());
    EXPECT_FALSE(w2->isVisible());
    EXPECT_EQ(f2.isp.Stop_Download, vb::True);
    EXPECT_EQ(f2.targets.Demo_Stop, vb::True);
}

// While a WaitScope is alive the unload timer does not close the window; the close happens only
// after the handler has returned.
TEST_F(WindowFixture, CloseDuringAWaitUnloadsOnlyAfterTheHandlerReturns)
{
    auto w = open();
    QPointer<MainWindow> guard(w.get());
    bool visibleAfterWait = false;
    bool waitEnded = false;
    // A handler that sits in a 1.2 s wait; the close request comes 100 ms into it, so the
    // unload timer fires while the wait is still running.
    QTimer::singleShot(0, w.get(), [&] {
        // The scope marks the app as waiting for as long as this handler runs.
        WaitScope scope(w->form().app);
        QTimer::singleShot(100, w.get(), [&] { w->close(); });
        // A nested event loop keeps timers running, so the close request at 100 ms and the unload
        // timer both fire inside the 1.2 s wait.
        QEventLoop loop;
        QTimer::singleShot(1200, &loop, &QEventLoop::quit);
        loop.exec();
        // Read after the wait but before the handler returns: the window must still be shown.
        visibleAfterWait = w->isVisible();
        waitEnded = true;
    });
    // Waits up to 3 s for the handler, then up to 1 s more for the deferred unload.
    EXPECT_TRUE(testenv::waitUntil([&] { return waitEnded; }, 3000));
    EXPECT_TRUE(visibleAfterWait);
    EXPECT_TRUE(testenv::waitUntil([&] { return !w->isVisible(); }, 1000));
}

// Stored geometry is in twips and px converts it with the screen's dpi: at 96 dpi 1440 twips are
// 96 pixels, so 12000 by 9045 twips become 800 by 603 pixels.
TEST_F(WindowFixture, GeometryFromTheStoreWithBadValuesFallingBack)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen->logicalDotsPerInch();
    auto px = [&](double twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };

    // No stored geometry: left 0, top 0, 12000 by 9045 twips.
    {
        auto w = std::make_unique<MainWindow>();
        EXPECT_EQ(w->pos(), QPoint(0, 0));
        EXPECT_EQ(w->size(), QSize(px(12000), px(9045)));
    }
    struct Case {
        QString left, top, width, height;
        QPoint pos;
        QSize size;
    };
    const QPoint origin = screen->availableGeometry().topLeft();
    // The screen's room, and one pixel more, in twips.
    const QSize room = screen->availableGeometry().size();
    // The inverse of px, for building stored values that convert to a given pixel count of the
    // screen's room.
    auto twips = [&](int pixels) { return QString::number(pixels * 1440.0 / dpi); };
    const QSize def(px(12000), px(9045));
    // Each row is the stored left, top, width and height, then the expected pos and size; in the
    // "abc" row text that does not parse or does not fit gives position 0,0 and the default size.
    const Case cases[] = {
        {"150", "300", "9000", "6000", QPoint(px(150), px(300)), QSize(px(9000), px(6000))},
        {"abc", "", "1e40", "-", QPoint(0, 0), def},
        // Off every screen: moved back, size kept.
        {"9999999", "9999999", "9000", "6000", origin, QSize(px(9000), px(6000))},
        {"-9999999", "0", "9000", "6000", origin, QSize(px(9000), px(6000))},
        // A size below the window's minimum (1000 by 800) or beyond the screen's room: the
        // default size, the position kept.
        {"150", "300", "0", "6000", QPoint(px(150), px(300)), def},
        {"150", "300", "9000", "-6000", QPoint(px(150), px(300)), def},
        {"150", "300", "900", "6000", QPoint(px(150), px(300)), def},
        {"150", "300", "9000", "700", QPoint(px(150), px(300)), def},
        {"150", "300", "1000", "800", QPoint(px(150), px(300)), QSize(px(1000), px(800))},
        {"0", "0", "3000000", "6000", QPoint(0, 0), def},
        {"0", "0", twips(room.width()), twips(room.height()), QPoint(0, 0), room},
        {"0", "0", twips(room.width() + 1), twips(room.height()), QPoint(0, 0), def},
        {"0", "0", twips(room.width()), twips(room.height() + 1), QPoint(0, 0), def},
    };
    for (const Case &c : cases) {
        // Cleared per case so no value from an earlier case remains in the store.
        testenv::clearSettings();
        SettingsStore::SaveSetting(kApp, "Settings", "MainLeft", c.left);
        SettingsStore::SaveSetting(kApp, "Settings", "MainTop", c.top);
        SettingsStore::SaveSetting(kApp, "Settings", "MainWidth", c.width);
        SettingsStore::SaveSetting(kApp, "Settings", "MainHeight", c.height);
        // The constructor reads the stored geometry, so no show is needed before the checks.
        auto w = std::make_unique<MainWindow>();
        SCOPED_TRACE((c.left + ", " + c.top + ", " + c.width + " by " + c.height).toStdString());
        EXPECT_EQ(w->pos(), c.pos);
        EXPECT_EQ(w->size(), c.size);
    }
}

// clampDebugPanelWidth keeps the stored width between 300 and frame − 100, with 300 winning when
// the frame is too narrow: 7950 in 8000 gives 7900, 2000 in 350 gives 300.
TEST(DebugPanelWidth, ClampedIntoItsFrame)
{
    struct Case {
        vb::Integer stored;
        double frame;
        vb::Integer width;
    };
    const Case cases[] = {
        {100, 8000, 300},  {2000, 8000, 2000}, {7950, 8000, 7900}, {-5, 8000, 300},
        {2000, 350, 300},  {2000, 0, 300},     {300, 400, 300},    {32767, 40000, 32767},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shell::clampDebugPanelWidth(c.stored, c.frame), c.width) << c.stored << " in " << c.frame;
}
