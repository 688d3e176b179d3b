// The terminal on the real window over the in-process wire: open and close, failed opens, a job
// taking the port, sends byte for byte, the receive display, the settings between runs.

#include "TerminalRig.h"

#include "app/MainSettings.h"
#include "app/SplitterShrink.h"
#include "base/CodePage.h"
#include "debug/ReceiveDisplay.h"
#include "form/JobGuard.h"
#include "form/WidgetTwips.h"
#include "platform/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

using testenv::pump;
using testenv::waitUntil;

TEST(TerminalPort, OpensClosesAndTakesANewBaudAtOnce)
{
    TerminalRig r;
    int opens = 0;
    QObject::connect(&r.term.wire(), &InProcessWire::toolOpened, [&] { ++opens; });
    r.c().comOpenCOM[0]->click();
    ASSERT_TRUE(r.term.wire().toolOpen());
    for (QPushButton *b : r.c().comOpenCOM)
        EXPECT_EQ(b->text(), r.f().app.Caption_Close_COM);
    EXPECT_TRUE(r.f().link.Debug_Mode);
    EXPECT_EQ(r.term.wire().toolSettings().baud, 115200);

    r.c().com_Debug_Baud->setCurrentIndex(0); // 256000: reopened now
    EXPECT_EQ(r.term.wire().toolSettings().baud, 256000);
    EXPECT_EQ(opens, 2);
    r.c().com_Debug_ParityCheck->setCurrentIndex(0); // takes effect at the next open only
    EXPECT_EQ(r.term.wire().toolSettings().parity, 'n');
    EXPECT_EQ(opens, 2);

    r.c().comOpenCOM[2]->click(); // the list page's button closes as well
    EXPECT_FALSE(r.term.wire().toolOpen());
    for (QPushButton *b : r.c().comOpenCOM)
        EXPECT_EQ(b->text(), r.f().app.Caption_Open_COM);
    EXPECT_FALSE(r.f().link.Debug_Mode);
    EXPECT_TRUE(r.messages.empty());
}

TEST(TerminalPort, KeepsAPortOpenAtTheSameSettingsWrittenInOtherCase)
{
    TerminalRig r;
    int closes = 0;
    QObject::connect(&r.term.wire(), &InProcessWire::toolClosed, [&] { ++closes; });
    r.c().combCommPort->setCurrentIndex(2); // the ISP side opened COM3 at 115200,n,8,1
    r.w->link().setMSCommSettings(QStringLiteral("115200"));
    ASSERT_EQ(r.w->link().open_ISP_port(), 0);
    r.c().comOpenCOM[0]->click();
    EXPECT_TRUE(r.holds());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(r.w->link().portLampShowsOpen()); // the ISP lamp follows: same port
}

TEST(TerminalPort, FailedOpenLeavesEverythingClosedAndStopsTheAutomaticSends)
{
    struct Case {
        const char *name;
        std::function<void(TerminalRig &)> arrange;
    };
    const Case cases[] = {
        {"refused", [](TerminalRig &r) { r.term.wire().setRefuseOpen(true); }},
        {"four data bits", [](TerminalRig &r) { r.c().com_Debug_DataBits->setCurrentIndex(4); }},
        {"unmapped", [](TerminalRig &r) { r.c().com_Debug_COM->setCurrentIndex(15); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TerminalRig r;
        c.arrange(r);
        r.c().comAutoSend->click();
        r.c().comSpreadAutoSend->click();
        r.c().comOpenCOM[0]->click();
        EXPECT_FALSE(r.term.wire().toolOpen());
        EXPECT_FALSE(r.f().MSComm1->PortOpen()); // never open at earlier settings either
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_FALSE(r.messages[0].text.isEmpty());
        for (QPushButton *b : r.c().comOpenCOM)
            EXPECT_EQ(b->text(), r.f().app.Caption_Open_COM);
        EXPECT_EQ(r.c().comAutoSend->text(), r.f().app.Caption_Repeet_Send);
        EXPECT_EQ(r.c().comSpreadAutoSend->text(), r.f().app.Caption_Round_Send);
        EXPECT_FALSE(r.c().TimerDebugAutoSend->Enabled());
        EXPECT_FALSE(r.c().TimerSpreadAutoSend->Enabled());
        EXPECT_FALSE(r.f().link.Debug_Mode);
    }
}

TEST(TerminalPort, TheOperatorsActsOnThePortDropWhatTheTerminalQueuedAndTakeEffectAtOnce)
{
    struct Case {
        const char *name;
        bool autoSend;
        std::function<void(TerminalRig &)> act;
        int baudAfter; // 0: the port is closed after the act
    };
    const Case cases[] = {
        {"Close COM", false, [](TerminalRig &r) { r.c().comOpenCOM[0]->click(); }, 0},
        {"open lamp", false, [](TerminalRig &r) { r.debug().imgOpenLamp_Click(0); }, 0},
        {"baud change with the auto-send running", true, [](TerminalRig &r) { r.c().com_Debug_Baud->setCurrentIndex(12); },
         2400},
        {"a job's take-over with the auto-send running", true, [](TerminalRig &r) { r.debug().imgOpen_Click(0); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TerminalRig r;
        r.term.wire().setPaced(true);
        r.c().combCommPort->setCurrentIndex(2); // the ISP lamp follows the terminal's port
        r.c().com_Debug_Baud->setCurrentIndex(13); // 1200: 1000 characters take 8.3 s
        r.c().optHexSend[0]->setChecked(true);
        r.c().texSend->setText(QString(1000, u'A'));
        r.c().texSendCycle->setText(QStringLiteral("50"));
        r.c().comOpenCOM[0]->click();
        r.c().comDebugSend->click();
        if (c.autoSend)
            r.c().comAutoSend->click();
        pump(100);

        QElapsedTimer took;
        took.start();
        c.act(r);
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_GT(r.term.wire().cutBytes(), 0);
        const bool open = c.baudAfter != 0;
        EXPECT_EQ(r.term.wire().toolOpen(), open);
        if (open) {
            EXPECT_EQ(r.term.wire().toolSettings().baud, c.baudAfter);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.c().comOpenCOM[i]->text(), open ? r.f().app.Caption_Close_COM : r.f().app.Caption_Open_COM);
            EXPECT_EQ(r.lampShowsOpen(i), open);
        }
        EXPECT_EQ(r.w->link().portLampShowsOpen(), open);
        EXPECT_EQ(r.c().comAutoSend->text(), r.f().app.Caption_Repeet_Send);
        EXPECT_FALSE(r.c().TimerDebugAutoSend->Enabled());
    }
}

TEST(TerminalPort, AJobThatTakesThePortStopsTheAutomaticSendsAndKeepsThePortUntilItHasEnded)
{
    TerminalRig r;
    r.term.wire().setPaced(true);
    r.c().com_Debug_Baud->setCurrentIndex(13); // 1200: each send of the box takes 83 ms
    r.c().texSend->setText(QStringLiteral("AA ").repeated(10));
    r.c().texSendCycle->setText(QStringLiteral("20"));
    r.c().texSpreadSend[0]->setText(QStringLiteral("s"));
    r.c().texSpreadSendCycle->setText(QStringLiteral("20"));
    r.c().comOpenCOM[0]->click();
    r.c().comAutoSend->click();
    r.c().comSpreadAutoSend->click();
    ASSERT_TRUE(waitUntil([&] { return r.target.received().size() >= 2; }, 2000));

    // A job takes the guard and the port through the close operation: both automatic sends
    // stop, what the terminal had queued is dropped. The job opens the ISP port on COM2.
    auto job = std::make_unique<JobGuard>(r.f().app);
    r.debug().imgOpen_Click(0);
    EXPECT_GT(r.term.wire().cutBytes(), 0);
    EXPECT_EQ(r.c().comAutoSend->text(), r.f().app.Caption_Repeet_Send);
    EXPECT_EQ(r.c().comSpreadAutoSend->text(), r.f().app.Caption_Round_Send);
    EXPECT_FALSE(r.c().TimerDebugAutoSend->Enabled());
    EXPECT_FALSE(r.c().TimerSpreadAutoSend->Enabled());
    r.c().combCommPort->setCurrentIndex(1);
    r.w->link().setMSCommSettings(QStringLiteral("9600"));
    ASSERT_EQ(r.w->link().open_ISP_port(), 0);
    pump(20); // the cut bytes reach the target
    const qsizetype sent = r.target.received().size();

    // An automatic send that was running when the job began (its timer left on): its ticks
    // neither reopen the terminal's port nor write into the job's.
    r.c().comAutoSend->setText(r.f().app.Caption_Stop_Repeet);
    r.c().TimerDebugAutoSend->setEnabled(true);
    QByteArray chipGot;
    QObject::connect(&r.chip, &PeerTransport::received, [&](const QByteArray &b) { chipGot += b; });
    pump(200);
    EXPECT_EQ(r.target.received().size(), sent);
    EXPECT_FALSE(r.term.wire().toolOpen());
    EXPECT_TRUE(chipGot.isEmpty());
    EXPECT_EQ(r.f().MSComm1->Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(r.f().MSComm1->CommPort(), 2);
    EXPECT_FALSE(r.f().link.Debug_Mode);

    // The job ends: the send goes on and opens the terminal's port at its next tick.
    r.w->link().close_ISP_port();
    job.reset();
    ASSERT_TRUE(waitUntil([&] { return r.target.received().size() > sent; }, 2000));
    EXPECT_TRUE(r.holds());

    // The operator's own lamp close: the next tick opens the port again.
    r.debug().imgOpenLamp_Click(0);
    EXPECT_FALSE(r.term.wire().toolOpen());
    EXPECT_EQ(r.c().comAutoSend->text(), r.f().app.Caption_Stop_Repeet);
    EXPECT_TRUE(waitUntil([&] { return r.term.wire().toolOpen(); }, 2000));
}

TEST(TerminalPort, AnAutomaticSendStartedAfterAJobHasEndedSends)
{
    TerminalRig r;
    // A chip-lock read on COM2 that finds no chip, stopped by the operator.
    r.c().combCommPort->setCurrentIndex(1);
    QTimer::singleShot(300, r.c().comStop_Download, &QPushButton::click);
    r.c().comReadChipLock->click();
    ASSERT_EQ(r.f().app.Job_Running, vb::False);
    // The periodic send started now opens the terminal's port at its first tick.
    r.c().texSend->setText(QStringLiteral("AB 12"));
    r.c().comAutoSend->click();
    EXPECT_TRUE(waitUntil([&] { return r.target.received().startsWith("\xAB\x12"); }, 2000));
    EXPECT_TRUE(r.holds());
}

TEST(TerminalPort, AJobsOwnBytesLeaveTheLineBeforeTheTerminalsCloseLetsThePortGo)
{
    TerminalRig r;
    r.term.wire().setPaced(true);
    // A job opened COM3 itself and wrote its command; the terminal does not hold the port.
    r.c().combCommPort->setCurrentIndex(2);
    r.w->link().setMSCommSettings(QStringLiteral("1200"));
    ASSERT_EQ(r.w->link().open_ISP_port(), 0);
    const QByteArray command = QByteArray::fromHex("1234567890abcdef");
    ASSERT_EQ(r.f().MSComm1->Output(command), command.size());
    r.debug().imgOpen_Click(0); // the chained download takes the port
    EXPECT_FALSE(r.term.wire().toolOpen());
    EXPECT_EQ(r.term.wire().cutBytes(), 0);
    EXPECT_TRUE(waitUntil([&] { return r.target.received() == command; }, 1000));
}

TEST(TerminalSend, SendsByteForByteAndCountsWhatThePortTook)
{
    struct Case {
        const char *name;
        QString text;
        bool hex;
        QByteArray wire;
        int count;
        size_t messages;
    };
    const Case cases[] = {
        {"hex", QStringLiteral("12 34 AB CD FF"), true, QByteArray::fromHex("1234abcdff"), 5, 0},
        {"text", QString::fromUtf8("串口 A"), false, toSystemCodePage(QString::fromUtf8("串口 A")), 4, 0},
        {"blanks", QStringLiteral("   "), true, {}, 0, 0},
        {"bad hex", QStringLiteral("12 G4"), true, {}, 0, 1},
        {"too long", QString(QStringLiteral("00 ")).repeated(4098), true, {}, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TerminalRig r;
        r.c().comAutoSend->click(); // running: a hex error stops it
        r.debug().send_terminal_data(c.text, c.hex);
        pump(20);
        EXPECT_EQ(r.target.received(), c.wire);
        EXPECT_EQ(r.f().debug.Terminal_Send_Count, c.count);
        EXPECT_EQ(r.messages.size(), c.messages);
        EXPECT_EQ(r.c().TimerDebugAutoSend->Enabled(), c.messages == 0);
    }
    // The continue button: FE AA 54 FE, four bytes counted; a closed unmapped port counts none.
    TerminalRig r;
    r.c().comDebugContinue[1]->click();
    pump(20);
    EXPECT_EQ(r.target.received(), QByteArray::fromHex("feaa54fe"));
    EXPECT_EQ(r.f().debug.Terminal_Send_Count, 4);
    EXPECT_EQ(r.c().labSendCount->text(), QStringLiteral("发送计数:4"));
    r.c().comOpenCOM[0]->click();
    r.c().com_Debug_COM->setCurrentIndex(15);
    r.c().comDebugContinue[2]->click();
    EXPECT_EQ(r.f().debug.Terminal_Send_Count, 4);
}

TEST(TerminalSend, RoundRobinAndTypedKeys)
{
    TerminalRig r;
    r.c().texSpreadSend[2]->setText(QStringLiteral("33"));
    r.c().cheSpreadHex[2]->setChecked(true);
    r.c().texSpreadSend[9]->setText(QStringLiteral("x"));
    r.c().texSpreadSendCycle->setText(QStringLiteral("10"));
    r.c().comSpreadAutoSend->click();
    ASSERT_TRUE(waitUntil([&] { return r.target.received().size() >= 4; }, 2000));
    EXPECT_TRUE(r.target.received().startsWith(QByteArray::fromHex("33") + "x" + QByteArray::fromHex("33") + "x"));
    for (QLineEdit *e : r.c().texSpreadSend)
        e->clear();
    EXPECT_TRUE(waitUntil([&] { return !r.c().TimerSpreadAutoSend->Enabled(); }, 2000));
    EXPECT_EQ(r.c().comSpreadAutoSend->text(), r.f().app.Caption_Round_Send);

    const vb::Long before = r.f().debug.Terminal_Send_Count;
    ASSERT_TRUE(r.holds()); // the first round-robin send opened the port
    r.debug().comOpenCOM_Click(0); // closed: a typed key is not sent
    r.debug().texReceive_KeyPress('k');
    EXPECT_EQ(r.f().debug.Terminal_Send_Count, before);
    r.debug().comOpenCOM_Click(0);
    r.debug().texReceive_KeyPress('k');
    EXPECT_EQ(r.f().debug.Terminal_Send_Count, before + 1);
}

TEST(TerminalSend, APortThatVanishesClosesTheTerminalWithOneMessage)
{
    TerminalRig r;
    r.c().texSendCycle->setText(QStringLiteral("10"));
    r.c().comOpenCOM[0]->click();
    r.c().comAutoSend->click();
    r.c().comSpreadAutoSend->click();
    pump(50);
    r.term.hangUp();
    pump(100);
    EXPECT_FALSE(r.holds());
    EXPECT_EQ(r.messages.size(), 1u);
    EXPECT_FALSE(r.c().TimerDebugAutoSend->Enabled());
    EXPECT_FALSE(r.c().TimerSpreadAutoSend->Enabled());
    EXPECT_FALSE(r.f().link.Debug_Mode);
}

TEST(TerminalDisplay, ASteadyStreamIsShownWhileItLasts)
{
    TerminalRig r;
    r.c().comOpenCOM[0]->click();
    // A byte every 10 ms for 400 ms: each event enables the display timer again, which keeps
    // its count, so the box fills while the stream still runs.
    bool shownDuringStream = false;
    for (int i = 0; i < 40; ++i) {
        r.term.send(QByteArray(1, char(i)));
        pump(10);
        shownDuringStream = shownDuringStream || !r.c().texReceive->Text().isEmpty();
    }
    EXPECT_TRUE(shownDuringStream);
    ASSERT_TRUE(waitUntil([&] { return r.c().texReceive->Text().size() == 120; }, 1000));
    EXPECT_TRUE(r.c().texReceive->Text().startsWith(QStringLiteral("00 01 02 ")));
    EXPECT_EQ(r.c().labReceiveCount->text(), QStringLiteral("接收计数:40"));
}

TEST(TerminalDisplay, TextRunsKeepSplitCharactersAndLineBreaksWhole)
{
    TerminalRig r;
    r.c().optReceiveHex[0]->setChecked(true);
    r.c().comOpenCOM[0]->click();
    auto run = [&](const QByteArray &bytes) {
        r.term.send(bytes);
        pump(80); // one display run each
    };
    run(QByteArray::fromHex("41b4")); // A, then the first byte of 串
    run(QByteArray::fromHex("ae0d"));
    run(QByteArray::fromHex("0a42"));
    EXPECT_EQ(r.c().texReceive->Text(), QString::fromUtf8("A串\r\nB"));
    EXPECT_EQ(r.c().texReceive->document()->blockCount(), 2); // one line break
    // The help text replaces the box; data goes on behind it.
    r.c().comDebugHelp[0]->click();
    run("z");
    EXPECT_TRUE(r.c().texReceive->Text().endsWith(QStringLiteral("\r\nz")));
    EXPECT_TRUE(r.c().texReceive->Text().startsWith(QStringLiteral("    串口调试助手使用说明\r\n")));
}

TEST(TerminalSettings, RoundTripAndFirstRunDefaults)
{
    {
        TerminalRig r;
        Controls &c = r.c();
        // A first run: every list and box at its default.
        EXPECT_EQ(c.cobUserCodeBaud->currentText(), QStringLiteral("38400"));
        EXPECT_EQ(c.cobUserCodeParity->currentText(), QStringLiteral("None"));
        EXPECT_EQ(c.cob_DEMO_DownLoad_Baud->currentText(), QStringLiteral("38400"));
        EXPECT_EQ(c.cob_DEMO_UserCode_Parity->currentText(), QStringLiteral("Even"));
        EXPECT_EQ(c.com_Debug_Baud->currentText(), QStringLiteral("115200"));
        EXPECT_EQ(c.com_Debug_ParityCheck->currentText(), QStringLiteral("None"));
        EXPECT_EQ(c.texSendCycle->text(), QStringLiteral("1000"));
        EXPECT_EQ(c.texSend->text(), QStringLiteral("12 34 AB CD FF"));
        EXPECT_TRUE(c.optHexSend[1]->isChecked());

        c.com_Debug_COM->setCurrentIndex(4);
        c.com_Debug_Baud->setCurrentIndex(10);
        c.cobUserCodeStopBits->setCurrentIndex(2);
        c.cob_DEMO_UserCode_Baud->setCurrentIndex(8);
        c.texSend->setText(QStringLiteral(" ab "));
        c.texSendCycle->setText(QStringLiteral("250"));
        c.cheSpreadHex[24]->setChecked(true);
        c.texSpreadSend[24]->setText(QStringLiteral("last"));
        c.che_AutoOpenPort->setChecked(true);
        c.optHexSend[0]->setChecked(true);
        c.cobUserCodeParity->setCurrentIndex(-1); // nothing selected: the default is written
        r.w->settings().Timer3_Timer();
        EXPECT_EQ(SettingsStore::GetSetting("QMK-ISP V100", "Settings", "UserCodeParity"), QStringLiteral("2"));
        EXPECT_EQ(SettingsStore::GetSetting("QMK-ISP V100", "Settings", "cheSpreadHex_24"), QStringLiteral("1"));
        EXPECT_EQ(SettingsStore::GetSetting("QMK-ISP V100", "Settings", "optHexSend_0"), QStringLiteral("True"));
    }
    SettingsStore::SaveSetting("QMK-ISP V100", "Settings", "DebugDataBits", "9"); // out of range: the default
    TerminalRig r(false);
    Controls &c = r.c();
    EXPECT_EQ(c.com_Debug_COM->currentIndex(), 4);
    EXPECT_EQ(c.com_Debug_Baud->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(c.com_Debug_DataBits->currentIndex(), 0);
    EXPECT_EQ(c.cobUserCodeStopBits->currentText(), QStringLiteral("2"));
    EXPECT_EQ(c.cob_DEMO_UserCode_Baud->currentText(), QStringLiteral("2400"));
    EXPECT_EQ(c.texSend->text(), QStringLiteral(" ab "));
    EXPECT_EQ(c.TimerDebugAutoSend->Interval(), 250);
    EXPECT_TRUE(c.cheSpreadHex[24]->isChecked());
    EXPECT_EQ(c.texSpreadSend[24]->text(), QStringLiteral("last"));
    EXPECT_FALSE(c.che_AutoOpenPort->isChecked()); // never read back
    EXPECT_TRUE(c.optHexSend[1]->isChecked());
}

TEST(TerminalPage, NothingIsCutAtTheDefaultSize)
{
    TerminalRig r;
    r.w->show();
    r.c().TabStrip2->setCurrentIndex(2);
    pump(50);
    // Labels need their whole text; buttons and boxes their text beside the style's margins.
    for (QWidget *w : r.c().fraDebug->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().startsWith(QStringLiteral("img")))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        }
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty()) {
            const int margin = qobject_cast<QPushButton *>(b) ? 8 : 22; // a box or a dot left of it
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + margin) << b->objectName().toStdString();
        }
    }

    // The window is at its default size; the page reaches over the tool strip.
    QWidget *page = r.c().fraDebug;
    EXPECT_NEAR(WidgetTwips::fromPixels(r.w.get(), r.w->width()), 12000, 15);
    EXPECT_NEAR(WidgetTwips::fromPixels(r.w.get(), r.w->height()), 9045, 15);
    EXPECT_TRUE(r.w->rect().contains(page->geometry()));
    EXPECT_GE(page->geometry().bottom(), r.c().TabStrip1->geometry().bottom());
    QWidget *atToolStrip = r.w->childAt(r.c().TabStrip1->geometry().center());
    EXPECT_TRUE(atToolStrip == page || page->isAncestorOf(atToolStrip));

    // Every control shows whole: inside each of its containers, and over no other control (a
    // label by its text, vertically centred). The rows of the multi-string list scroll inside
    // Frame19 and count as Frame19; the two lamps lie at one place by design.
    const QWidget *spreadRows = r.c().Frame19->widget();
    std::vector<std::pair<QWidget *, QRect>> shown;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible() || spreadRows->isAncestorOf(w) || w == spreadRows || w == r.c().ImgSplitter)
            continue;
        if (r.c().Frame19->isAncestorOf(w))
            continue; // the scroll area's own parts
        for (QWidget *in = w; in != page; in = in->parentWidget())
            EXPECT_TRUE(in->parentWidget()->rect().contains(in->geometry()))
                << w->objectName().toStdString() << " in " << in->parentWidget()->objectName().toStdString();
        const bool leaf = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                          qobject_cast<QComboBox *>(w) || w == r.c().texReceive || w == r.c().Frame19 ||
                          (qobject_cast<QLabel *>(w) && !qobject_cast<QLabel *>(w)->text().isEmpty());
        if (!leaf || w == r.c().imgOpen[0])
            continue;
        QRect box(w->mapTo(page, QPoint(0, 0)), w->size());
        if (qobject_cast<QLabel *>(w)) {
            const QSize text = w->sizeHint();
            box = QRect(box.left(), box.top() + (box.height() - text.height()) / 2, text.width(), text.height());
        }
        shown.emplace_back(w, box.adjusted(0, 0, -1, -1)); // a shared edge pixel from rounding is no overlap
    }
    EXPECT_GT(shown.size(), 30u);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].second.adjusted(0, 0, -1, -1).intersects(shown[j].second))
                << shown[i].first->objectName().toStdString() << " over " << shown[j].first->objectName().toStdString();

    // The receive box shows many lines.
    TextBox *box = r.c().texReceive;
    EXPECT_GE(box->viewport()->height(), 12 * box->fontMetrics().lineSpacing());
}

TEST(TerminalPage, TheSplitterHandleIsReachableAtBothEndsAndThePanesFollowIt)
{
    TerminalRig r;
    r.w->show();
    r.c().TabStrip2->setCurrentIndex(2);
    pump(50);
    const Controls &c = r.c();
    SplitterShrink &s = r.w->splitter();
    // Drag far to each side and back to the middle.
    for (double to : {-20000.0, 20000.0, -2000.0}) {
        SCOPED_TRACE(to);
        s.ImgSplitter_MouseDown();
        s.ImgSplitter_MouseMove(to);
        s.ImgSplitter_MouseUp();
        pump(10);
        const QRect handle = c.ImgSplitter->geometry();
        EXPECT_TRUE(c.fraDebug->rect().contains(handle));
        EXPECT_GE(handle.width(), 3);
        // Nothing lies over the handle: the pointer finds it there.
        EXPECT_EQ(c.fraDebug->childAt(handle.center()), c.ImgSplitter);
        EXPECT_EQ(c.frmReceive->geometry().right() + 1, handle.left());
        EXPECT_EQ(c.Frame24->geometry().left(), handle.right() + 1);
        EXPECT_LE(c.Frame24->geometry().right(), c.fraDebug->width() - 1);
        EXPECT_EQ(c.frmReceive->height(), handle.height());
        EXPECT_EQ(c.Frame24->height(), handle.height());
    }
}

// The lines a plain text box shows: each shown line's text, block by block.
static QStringList shownLines(QPlainTextEdit *box)
{
    QStringList lines;
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) {
        box->document()->documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            lines << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength());
    }
    return lines;
}

TEST(TerminalDisplay, ALongHexLineShowsSelectsAndCopiesAsOneLine)
{
    TerminalRig r;
    r.w->show();
    r.c().TabStrip2->setCurrentIndex(2);
    pump(50);
    TextBox *box = r.c().texReceive;
    QPlainTextEdit ref(box->parentWidget());
    ref.setGeometry(box->geometry());
    ref.setFont(box->font());
    ref.show();

    QString all;
    for (int run = 0; run < 200; ++run) {
        const QString s = ReceiveDisplay::hexText(QByteArray(7 + run % 13, char(run)));
        box->appendText(s);
        all += s;
    }
    auto sameAsOneLine = [&](const char *when) {
        SCOPED_TRACE(when);
        ref.setPlainText(box->Text());
        pump(10);
        const QStringList lines = shownLines(box);
        EXPECT_GT(lines.size(), 20);
        EXPECT_EQ(lines, shownLines(&ref));
        EXPECT_EQ(box->document()->blockCount(), lines.size()); // a block per shown line
        // Positions count in the text, whatever block they lie in.
        const int n = static_cast<int>(box->Text().size());
        for (int pos : {0, 1, 2, 3, 299, 300, 301, n / 2, n - 1, n}) {
            box->setSelStart(pos);
            EXPECT_EQ(box->SelStart(), pos);
        }
        // A copy takes the text, without the breaks between the blocks.
        box->selectAll();
        box->copy();
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied == box->Text()) << copied.size() << " of " << box->Text().size() << " first apart at "
                                           << std::mismatch(copied.begin(), copied.end(), box->Text().begin()).first - copied.begin();
    };
    EXPECT_EQ(box->Text(), all);
    sameAsOneLine("appended");

    // Narrower, and wider again: the lines wrap anew.
    for (int width : {box->width() * 2 / 3, box->width()}) {
        box->resize(width, box->height());
        ref.resize(width, ref.height());
        pump(10);
        sameAsOneLine("resized");
    }
    // The cut sets a new text; what comes after it continues its last line.
    box->setText(all.right(1000));
    box->appendText(ReceiveDisplay::hexText("\x01\x02\x03"));
    sameAsOneLine("cut");
}
