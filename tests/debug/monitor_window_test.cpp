// The debug monitor on the real window: a target's frames fill the four lists, the PC answers
// and retries as its switch says, and nothing of the monitor outlives the terminal's port.

#include "TerminalRig.h"

#include <QCheckBox>
#include <QListWidget>
#include <gtest/gtest.h>

using testenv::pump;
using testenv::waitUntil;

namespace {

struct MonitorRig : TerminalRig {
    MonitorTarget monitor;
    explicit MonitorRig(bool answer)
    {
        target.setScript([this](const QByteArray &cmd) { return monitor(cmd); });
        c().che_disable_Debug_SFR_232->setChecked(!answer);
        c().TimerDebug->setInterval(40); // the retry tick, shortened
        f().devices.Selected_MCU.Family = 5;
        debug().comDebugClear_Click(2); // the lists as the clear button leaves them
        c().comOpenCOM[0]->click();
    }
};

} // namespace

TEST(Monitor, GoodFramesAreAnsweredAndFillEveryList)
{
    MonitorRig r(true);
    r.c().comDebugContinue[2]->click();
    ASSERT_TRUE(waitUntil([&] { return r.commandLetters() == "TPPPP"; }, 3000)) << r.commandLetters().toStdString();
    pump(100);
    EXPECT_EQ(r.commandLetters(), "TPPPP"); // no answer comes after the code page
    auto *sfr = r.c().lst_debug1;
    EXPECT_EQ(sfr->item(0)->text(), QStringLiteral("E0H  ACC         11H   17"));
    EXPECT_TRUE(sfr->item(0)->isSelected());
    EXPECT_EQ(r.c().lst_debug2->item(1)->text(), QStringLiteral("08H  01 01 01 01 01 01 01 01"));
    EXPECT_EQ(r.c().lst_debug3->item(7)->text(), QStringLiteral("0038 02 02 02 02 02 02 02 02"));
    EXPECT_EQ(r.c().lst_debug3->item(8)->text(), QStringLiteral("0040 "));
    EXPECT_EQ(r.c().lst_debug4->item(0)->text(), QStringLiteral("0400 03 03 03 03 03 03 03 03"));
    EXPECT_FALSE(r.c().TimerDebug->Enabled());

    // The clear button of either list page: labels only, the code list back at page 0000.
    r.c().comDebugClear[1]->click();
    EXPECT_EQ(sfr->item(0)->text(), QStringLiteral("E0H  ACC"));
    EXPECT_EQ(r.c().lst_debug2->item(1)->text(), QStringLiteral("08H "));
    ASSERT_EQ(r.c().lst_debug4->count(), 64);
    EXPECT_EQ(r.c().lst_debug4->item(0)->text(), QStringLiteral("0000 "));
}

TEST(Monitor, ABadCheckIsFollowedByThreeRetriesOnly)
{
    MonitorRig r(true);
    r.monitor.answerR = false;
    r.target.setFault(ScriptedPeer::Fault::CorruptCheck, 1);
    r.c().comDebugContinue[1]->click();
    ASSERT_TRUE(waitUntil([&] { return r.commandLetters() == "TRRR"; }, 3000)) << r.commandLetters().toStdString();
    pump(300);
    EXPECT_EQ(r.commandLetters(), "TRRR");
    EXPECT_EQ(r.c().lst_debug2->item(0)->text(), QStringLiteral("00H ")); // nothing shown
}

TEST(Monitor, AFrameInPiecesIsShownOnceAndOtherTypesNowhere)
{
    MonitorRig r(false); // the switch ticked, as at start: no answers
    r.target.setChunkSize(5);
    const QByteArray frame = PeerFrames::monitorFrame(1, MonitorTarget::payload(1));
    r.target.sendRaw(frame);
    ASSERT_TRUE(waitUntil([&] { return r.f().debug.Terminal_Receive_Count == frame.size(); }, 3000));
    pump(100);
    EXPECT_EQ(r.c().lst_debug2->item(31)->text(), QStringLiteral("F8H  01 01 01 01 01 01 01 01"));
    EXPECT_TRUE(r.target.commands().empty());

    const QStringList before = [&] {
        QStringList rows;
        for (QListWidget *l : {r.c().lst_debug1, r.c().lst_debug2, r.c().lst_debug3, r.c().lst_debug4})
            for (int i = 0; i < l->count(); ++i)
                rows << l->item(i)->text();
        return rows;
    }();
    r.target.sendRaw(PeerFrames::monitorFrame(4, MonitorTarget::payload(3)));
    pump(200);
    QStringList after;
    for (QListWidget *l : {r.c().lst_debug1, r.c().lst_debug2, r.c().lst_debug3, r.c().lst_debug4})
        for (int i = 0; i < l->count(); ++i)
            after << l->item(i)->text();
    EXPECT_EQ(after, before);
}

TEST(Monitor, ClosingMidFrameEndsTheRetries)
{
    MonitorRig r(true);
    const QByteArray frame = PeerFrames::monitorFrame(1, MonitorTarget::payload(1));
    r.target.sendRaw(frame.left(30));
    ASSERT_TRUE(waitUntil([&] { return r.f().link.Receive_Count > 0; }, 2000));
    r.c().comOpenCOM[0]->click(); // close
    // A job opens the same line for itself.
    r.c().combCommPort->setCurrentIndex(2);
    r.w->link().setMSCommSettings(QStringLiteral("115200"));
    ASSERT_EQ(r.w->link().open_ISP_port(), 0);
    pump(300);
    EXPECT_TRUE(r.target.commands().empty());
    EXPECT_EQ(r.f().link.Receive_Count, 0);
    EXPECT_FALSE(r.f().link.Sync_Byte1_Found);
    EXPECT_FALSE(r.c().TimerDebug->Enabled());
}
