#pragma once
// The link's arithmetic on line formats and time-outs.

#include <QString>

namespace LinkTiming {

// The settings text for a baud: ",n,8,1" without parity, ",e,8,1" / ",o,8,1" with it.
QString settingsText(const QString &baud, bool parityOn, bool parityEven);

// The baud at the start of a settings text (the number before the first comma), rounded.
int baudOf(const QString &settings);

// Bits one byte takes on the line of a settings text: the start bit, the data bits (8 when the
// text names none), the parity bit when the text names one (",e," or ",o,") and the stop bits (1
// when the text names none).
int bitsPerByte(const QString &settings);

// The time `bytes` take on the wire at the settings' baud, in whole milliseconds rounded up
// (0 for a text without a baud).
int wireMs(const QString &settings, int bytes);
// The same in nanoseconds, rounded down (0 for a text without a baud).
qint64 wireNs(const QString &settings, qint64 bytes);

// A reply time-out as a procedure gives it (`ms`), stretched by the time the frame sent and the
// answer awaited take on the wire: it never ends before both could have crossed the line. A
// figure of 0 or less (no time-out runs) is returned as it is.
int replyWaitMs(int ms, const QString &settings, int frameBytes, int answerBytes);
// The same when the port switched in between: the frame counted at the settings it went out at
// (`sentSettings`), the answer at those it comes back at (`answerSettings`).
int replyWaitMs(int ms, const QString &sentSettings, int frameBytes, const QString &answerSettings, int answerBytes);

// The interval between writes of `bytes` bytes repeated every `ms`: never shorter than they take
// on the wire at the settings' baud and line format, so repeated writes cannot outrun the line.
int paceMs(int ms, const QString &settings, int bytes);

// The pause before a receive event reads: 30 ms below 4800 baud, else none.
int receivePauseMs(const QString &settings);

// The reply time-out of one programming block: by the chip's clock, raised to the floor of the
// baud's band (5000 ms up to 1200 baud, 3000 up to 2400, 2000 up to 4800, 1500 up to 9600).
int replyTimeoutMs(double mcuClockHz, int baud);

// A flush that had to open the port leaves it open only when the maximum baud's first four
// characters equal the handshake's start baud.
bool flushKeepsPortOpen(const QString &baudMaxText, const QString &startBaud);

} // namespace LinkTiming
