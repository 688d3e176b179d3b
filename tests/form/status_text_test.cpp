/*
 * Checks the status-line pieces StatusText builds: with a first argument of 1 the two-language
 * form gives English alone, and with 0 it gives English, a slash, then Chinese. It also covers the
 * Chinese-only form and the begin and end time stamps appended after a line.
 */
#include "form/StatusText.h"

#include <gtest/gtest.h>

TEST(StatusText, LineForms)
{
    // Single-digit hours, minutes and seconds come out zero-padded in both stamps, so 9:5:3 prints
    // as 09:05:03.
    QTime t(9, 5, 3);
    EXPECT_EQ(QStringLiteral("Handshake is failed. (End: 09:05:03)"),
              StatusText::twoLanguage(1, "Handshake is failed.", QStringLiteral("握手失败")) + StatusText::endStamp(t));
    EXPECT_EQ(QStringLiteral("Handshake is failed. / 握手失败 (End: 09:05:03)"),
              StatusText::twoLanguage(0, "Handshake is failed.", QStringLiteral("握手失败")) + StatusText::endStamp(t));
    EXPECT_EQ(QStringLiteral("正在下载..."), StatusText::chineseOnly(0, "Programming...", QStringLiteral("正在下载...")));
    EXPECT_EQ(QStringLiteral("Programming... ( Begin: 23:59:59 )"),
              QStringLiteral("Programming...") + StatusText::beginStamp(1, QTime(23, 59, 59)));
    EXPECT_EQ(QStringLiteral("正在下载... ( 开始时间: 00:00:00 )"),
              QStringLiteral("正在下载...") + StatusText::beginStamp(0, QTime(0, 0, 0)));
}
