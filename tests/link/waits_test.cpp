// Waits and delays: each owns its deadline, nested ones included; the timers are armed where
// the senders and callers expect them; a wait keeps the window from unloading under it.

#include "LinkRig.h"
#include "peers/PeerFrames.h"
#include "peers/ScriptedPeer.h"

#include "platform/LocalWait.h"

#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Waits, ZeroDelayReturnsAtOnceAndLeavesTimer6Alone)
{
    LinkRig rig;
    rig.f.c.Timer6->setInterval(77);
    EXPECT_LT(LinkRig::timed([&] { rig.link->delay_ms(0); }), 5);
    EXPECT_EQ(rig.f.c.Timer6->Interval(), 77);
    EXPECT_FALSE(rig.f.c.Timer6->Enabled());
    EXPECT_LT(LinkRig::timed([&] { rig.link->delay_ms(-5); }), 5);
}

TEST(Waits, WhatCameBeforeTheDeadlineIsTakenByAWaitThatWakesLate)
{
    // The answer is already pending when the wait first looks, after its deadline (the process
    // did not get a CPU in time): the wait takes it instead of timing out.
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    const QDeadlineTimer deadline(5, Qt::PreciseTimer);
    QThread::msleep(20);
    EXPECT_TRUE(LocalWait::until([&] { return answered; }, deadline));
    // Nothing came: the time-out, at once.
    EXPECT_LT(LinkRig::timed([&] { EXPECT_FALSE(LocalWait::until([] { return false; }, QDeadlineTimer(0))); }), 50);
}

TEST(Waits, NestedDelaysKeepTheirOwnDeadlines)
{
    LinkRig rig;
    qint64 inner = -1;
    // A handler that runs inside the outer delay and delays again.
    QTimer::singleShot(20, [&] { inner = LinkRig::timed([&] { rig.link->delay_ms(30); }); });
    const qint64 outer = LinkRig::timed([&] { rig.link->delay_ms(120); });
    EXPECT_GE(inner, 29);
    EXPECT_LT(inner, 300);
    EXPECT_GE(outer, 119);
    EXPECT_LT(outer, 400);

    // A long inner delay stretches the outer one only as far as the handler runs.
    QTimer::singleShot(10, [&] { rig.link->delay_ms(100); });
    EXPECT_GE(LinkRig::timed([&] { rig.link->delay_ms(30); }), 100);
}

TEST(Waits, AReceivePauseInsideADelayDoesNotCutItShort)
{
    LinkRig rig;
    InProcessTransport wire(QStringLiteral("slow"));
    LinkRig::pointCom(1, wire.device());
    ASSERT_TRUE(rig.openAt(1, QStringLiteral("2400")));
    QTimer::singleShot(10, [&] { wire.send(PeerFrames::ispReply(0x80, {}, PeerFrames::Check::Sum8)); });
    const qint64 ms = LinkRig::timed([&] { rig.link->delay_ms(100); });
    EXPECT_TRUE(rig.f.link.Reply_OK);
    EXPECT_GE(ms, 99);
    EXPECT_LT(ms, 400);
}

TEST(Waits, LowBaudReceiveEventsPauseBeforeReading)
{
    for (const char *baud : {"2400", "4800"}) {
        LinkRig rig;
        InProcessTransport wire(QStringLiteral("pause"));
        LinkRig::pointCom(1, wire.device());
        ASSERT_TRUE(rig.openAt(1, QString::fromLatin1(baud)));
        wire.send(PeerFrames::ispReply(0x80, {}, PeerFrames::Check::Sum8));
        // The event that reads the reply pauses first at 2400 baud (a 30 ms delay on Timer6).
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(testenv::waitUntil([&] { return bool(rig.f.link.Reply_OK); }, 1000));
        if (QByteArray(baud) == "2400") {
            EXPECT_GE(t.elapsed(), 29);
            EXPECT_EQ(rig.f.c.Timer6->Interval(), 30);
        } else {
            EXPECT_EQ(rig.f.c.Timer6->Interval(), 200); // never armed
        }
    }
}

TEST(Waits, ReplyTimerFollowsClockAndBaud)
{
    LinkRig rig;
    rig.serial.setSettings(QStringLiteral("9600,e,8,1"));
    rig.f.link.MCU_Clock = 11059200.0f;
    rig.link->arm_reply_timer();
    EXPECT_TRUE(rig.f.c.Timer7->Enabled());
    EXPECT_EQ(rig.f.c.Timer7->Interval(), 1500);
    // A 140-byte block and its 9-byte answer at 1200 baud, even parity: 1366 ms on the wire.
    rig.serial.setSettings(QStringLiteral("1200,e,8,1"));
    rig.link->arm_reply_timer(140, 9);
    EXPECT_EQ(rig.f.c.Timer7->Interval(), 5000 + 1366);
}

TEST(Waits, TimerWaitsEndAtTheirOwnDeadlineOrEarly)
{
    LinkRig rig;
    rig.f.c.Timer7->setInterval(60);
    rig.f.c.Timer7->setEnabled(true);
    // An inner wait re-arms the same timer with a shorter interval; the outer still waits 60 ms.
    QTimer::singleShot(5, [&] {
        rig.f.c.Timer7->setEnabled(false);
        rig.f.c.Timer7->setInterval(10);
        rig.f.c.Timer7->setEnabled(true);
        rig.link->waitOnTimer(rig.f.c.Timer7, [] { return false; });
    });
    EXPECT_GE(LinkRig::timed([&] { rig.link->waitOnTimer(rig.f.c.Timer7, [] { return false; }); }), 59);

    rig.f.c.Timer10->setEnabled(true);
    bool flag = false;
    QTimer::singleShot(20, [&] { flag = true; });
    EXPECT_LT(LinkRig::timed([&] { EXPECT_TRUE(rig.link->waitOnTimer(rig.f.c.Timer10, [&] { return flag; })); }), 500);
}

TEST(Waits, ATimerEnabledAgainKeepsItsCountOffThenOnRestartsIt)
{
    WindowTimer timer(60);
    QElapsedTimer clock;
    qint64 tick = -1;
    QObject::connect(&timer, &WindowTimer::Timer, [&] {
        tick = clock.elapsed();
        timer.setEnabled(false);
    });
    // Enabled again every 5 ms while it runs, as the receive event does with the display timer.
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [&] { timer.setEnabled(true); });
    clock.start();
    timer.setEnabled(true);
    again.start(5);
    // Restarted at each enabling it would never fire while the enabling goes on; a loaded
    // machine may only make the tick late.
    ASSERT_TRUE(testenv::waitUntil([&] { return tick >= 0; }, 5000)) << "never fired";
    again.stop();
    EXPECT_GE(tick, 59);

    tick = -1;
    clock.restart();
    timer.setEnabled(true);
    QTimer::singleShot(40, [&] {
        timer.setEnabled(false);
        timer.setEnabled(true);
    });
    ASSERT_TRUE(testenv::waitUntil([&] { return tick >= 0; }, 1000));
    EXPECT_GE(tick, 99);
}

TEST(Waits, AWaitHoldsOffTheWindowsUnload)
{
    LinkRig rig;
    int depthInside = -1;
    int unloads = 0;
    rig.f.app.On_Waits_Done = [&] { ++unloads; };
    QTimer::singleShot(10, [&] {
        depthInside = rig.f.app.Wait_Depth;
        rig.f.app.Unload_Pending = true;
    });
    rig.link->delay_ms(40);
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(rig.f.app.Wait_Depth, 0);
    EXPECT_EQ(unloads, 1);
}

} // namespace
