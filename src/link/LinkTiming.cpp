/*
 * Turns a port's settings text, such as "9600,e,8,1", into time on the wire, and that time
 * stretches reply time-outs and paces repeated writes. The clock and baud bands give the time-out
 * of one programming block.
 */
#include "link/LinkTiming.h"

#include "base/vb.h"

#include <algorithm>

namespace LinkTiming {

QString settingsText(const QString &baud, bool parityOn, bool parityEven)
{
    if (!parityOn)
        return baud + QStringLiteral(",n,8,1");
    return baud + (parityEven ? QStringLiteral(",e,8,1") : QStringLiteral(",o,8,1"));
}

int baudOf(const QString &settings)
{
    const qsizetype comma = settings.indexOf(u',');
    const QString number = comma < 0 ? settings : settings.left(comma);
    return vb::CLng(vb::Val(number)).value_or(0);
}

int bitsPerByte(const QString &settings)
{
    const QString parity = settings.section(u',', 1, 1).trimmed().toLower();
    bool ok = false;
    int data = settings.section(u',', 2, 2).trimmed().toInt(&ok);
    if (!ok || data <= 0)
        data = 8;
    int stop = settings.section(u',', 3, 3).trimmed().toInt(&ok);
    if (!ok || stop <= 0)
        stop = 1;
    // For example, "9600,e,8,1" gives 1 + 8 + 1 + 1 = 11 bits, and "9600,n,8,1" gives 10.
    return 1 + data + (parity.isEmpty() || parity == u"n" ? 0 : 1) + stop;
}

int wireMs(const QString &settings, int bytes)
{
    const int baud = baudOf(settings);
    if (baud <= 0 || bytes <= 0)
        return 0;
    const qint64 bits = qint64(bytes) * bitsPerByte(settings) * 1000;
    // Adding baud - 1 rounds up: 10 bytes at "9600,n,8,1" are 100000 bit-ms, and (100000 + 9599) /
    // 9600 = 11 ms.
    return static_cast<int>((bits + baud - 1) / baud);
}

qint64 wireNs(const QString &settings, qint64 bytes)
{
    const int baud = baudOf(settings);
    if (baud <= 0 || bytes <= 0)
        return 0;
    return bytes * bitsPerByte(settings) * 1'000'000'000LL / baud;
}

int replyWaitMs(int ms, const QString &settings, int frameBytes, int answerBytes)
{
    return replyWaitMs(ms, settings, frameBytes, settings, answerBytes);
}

int replyWaitMs(int ms, const QString &sentSettings, int frameBytes, const QString &answerSettings, int answerBytes)
{
    if (ms <= 0)
        return ms; // no time-out to run: nothing to stretch
    frameBytes = std::max(0, frameBytes);
    answerBytes = std::max(0, answerBytes);
    // One sum keeps the answer from being rounded up separately from the frame, which could add an
    // extra millisecond.
    if (sentSettings == answerSettings)
        return ms + wireMs(sentSettings, frameBytes + answerBytes); // one line: rounded once
    return ms + wireMs(sentSettings, frameBytes) + wireMs(answerSettings, answerBytes);
}

int paceMs(int ms, const QString &settings, int bytes)
{
    return std::max(ms, wireMs(settings, bytes));
}

int receivePauseMs(const QString &settings)
{
    return baudOf(settings) < 4800 ? 30 : 0;
}

int replyTimeoutMs(double mcuClockHz, int baud)
{
    int interval;
    if (mcuClockHz < 3000000)
        interval = 4000;
    else if (mcuClockHz < 4000000)
        interval = 3000;
    else if (mcuClockHz < 6000000)
        interval = 2000;
    else if (mcuClockHz < 8000000)
        interval = 1500;
    else if (mcuClockHz < 12000000)
        interval = 1200;
    else
        interval = 1000;

    // The clock band comes first, then the baud raises it to that band's floor. For example, an
    // 11.0592 MHz clock gives 1200, and at 2400 baud that is raised to 3000.
    if (baud <= 1200 && interval < 5000)
        interval = 5000;
    else if (baud <= 2400 && interval < 3000)
        interval = 3000;
    else if (interval < 2000 && baud <= 4800)
        interval = 2000;
    else if (baud <= 9600 && interval < 1500)
        interval = 1500;
    return interval;
}

bool flushKeepsPortOpen(const QString &baudMaxText, const QString &startBaud)
{
    // Only the first four characters count: "9600" matches "9600", while "115200" becomes "1152".
    return vb::Left(baudMaxText, 4) == startBaud;
}

} // namespace LinkTiming
