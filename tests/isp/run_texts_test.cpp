// The run's texts where a decision hides in them: the result lines with and without an erase
// time, the counter's blank, the countdown and the advice lists of both modes.

#include "isp/EraseFrame.h"
#include "isp/RunTexts.h"

#include <gtest/gtest.h>

using namespace RunTexts;

namespace {

TEST(RunTexts, ResultLines)
{
    EXPECT_EQ(result_lines(0, "01:15", "00:02"),
              (QStringList{"Program OK / 下载 OK", "Verify  OK / 校验 OK ", "erase times/擦除时间 :  00:02",
                           "program times/下载时间: 01:15", "Have already encrypt. / 已加密"}));
    // A chip without erase shows no erase line.
    EXPECT_EQ(result_lines(0, "00:03", "").size(), 4);
    EXPECT_EQ(result_lines(1, "00:03", "00:01"),
              (QStringList{"Program OK", "Verify  OK ( Total: 00:03 )", "Have already encrypt."}));
    // The programming time keeps the last two digits of its minutes.
    EXPECT_EQ(EraseFrame::erase_time_text(75), QStringLiteral("01:15"));
    EXPECT_EQ(EraseFrame::erase_time_text(100 * 60 + 5), QStringLiteral("00:05"));
}

TEST(RunTexts, CounterRaised)
{
    struct Row {
        const char *text, *shown, *stored;
    };
    const Row rows[] = {{"0", " 1", "1"}, {" 5", " 6", "6"}, {"", " 1", "1"}, {"-3", "-2", "-2"}};
    for (const Row &r : rows) {
        const Count c = raised_count(r.text);
        EXPECT_EQ(c.text, QString::fromUtf8(r.shown)) << r.text;
        EXPECT_EQ(c.stored, QString::fromUtf8(r.stored)) << r.text;
    }
}

TEST(RunTexts, CountdownAndAdvice)
{
    EXPECT_EQ(countdown_lines(0, 3), (QStringList{"", "Program succeed. / 下载成功.", "", "After a few seconds re-connect will continue.  3",
                                                  "", "Chinese:几秒钟后将继续下载下一个 MCU...  3"}));
    EXPECT_EQ(countdown_lines(1, 1).size(), 4);

    const QStringList chinese = advice_lines(false, 0);
    EXPECT_EQ(chinese.first(), QStringLiteral("Connection is failure. You can try:"));
    EXPECT_EQ(chinese[7], QStringLiteral("Chinese:连接失败，请尝试以下操作："));
    EXPECT_EQ(chinese.last(), QStringLiteral(" 仍在连接中, 请给 MCU 上电..."));
    EXPECT_EQ(chinese.size(), 7 + 13 + 2);
    EXPECT_EQ(advice_lines(false, 1).size(), 7);
    const QStringList demo = advice_lines(true, 1); // Chinese whatever the mode
    EXPECT_EQ(demo.first(), QStringLiteral("连接失败，请尝试以下操作："));
    EXPECT_EQ(demo.size(), 10 + 2);
}

} // namespace
