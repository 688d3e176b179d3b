/*
 * Checks conversion of text to and from the system code page. Whole strings round-trip, from empty
 * to a four-byte UTF-8 character. A character split across chunks becomes U+FFFD in the one-shot
 * decoder, while CodePageStream holds its lead byte until the next chunk.
 */
#include "base/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, TextRoundTripsThroughTheSystemCodePage)
{
    const QString texts[] = {QString(), QStringLiteral("12 34 AB"), QString::fromUtf8("串口调试助手"),
                             QString::fromUtf8("ß€\r\n"), QString::fromUtf8("\xF0\x9F\x98\x80")}; // 4-byte form
    for (const QString &t : texts)
        EXPECT_EQ(fromSystemCodePage(toSystemCodePage(t)), t) << t.toStdString();
    EXPECT_EQ(toSystemCodePage(QString::fromUtf8("串")), QByteArray::fromHex("b4ae"));
    EXPECT_EQ(toSystemCodePage(QStringLiteral("A")), QByteArray("A"));
}

TEST(CodePage, IncompleteCharacterReadsAsReplacementOrWaitsInAStream)
{
    EXPECT_EQ(fromSystemCodePage(QByteArray::fromHex("41b4")), QString::fromUtf8("A\xEF\xBF\xBD"));
    // The stream keeps an unfinished byte between decode calls; reset drops it, so "x" decodes
    // alone.
    CodePageStream s;
    EXPECT_EQ(s.decode(QByteArray::fromHex("41b4")), QStringLiteral("A"));
    EXPECT_EQ(s.decode(QByteArray::fromHex("ae42")), QString::fromUtf8("串B"));
    EXPECT_EQ(s.decode(QByteArray::fromHex("81")), QString());
    s.reset();
    EXPECT_EQ(s.decode(QByteArray("x")), QStringLiteral("x"));
}
