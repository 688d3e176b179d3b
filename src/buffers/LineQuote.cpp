/*
 * Builds the short line quotes that load messages carry and formats them in one or two languages.
 */
#include "buffers/LineQuote.h"

LineQuote LineQuote::of(const char *line, qsizetype length, qint64 number)
{
    LineQuote q;
    q.number = number;
    // A line longer than kMaxChars keeps its first 80 characters and sets cut, so shown() appends
    // " ...".
    q.cut = length > kMaxChars;
    q.text = QString::fromLatin1(line, q.cut ? kMaxChars : length);
    return q;
}

QString LineQuote::shown(vb::Integer English_Mode) const
{
    const QString head = English_Mode == 0 ? QStringLiteral("Line %1 / 第 %1 行: ").arg(number)
                                           : QStringLiteral("Line %1: ").arg(number);
    return head + text + (cut ? QStringLiteral(" ...") : QString());
}
