#pragma once
// The link's arithmetic on line formats and time-outs.

#include <QString>

namespace LinkTiming {

// The settings text for a baud: ",n,8,1" without parity, ",e,8,1" / ",o,8,1" with it.
QString settingsText(const QString &baud, bool parityOn, bool parityEven);

// The baud at the start of a settings text (the number before the first comma), rounded.
int baudOf(const QString &settings);

// The pause before a receive event reads: 30 ms below 4800 baud, else none.
int receivePauseMs(const QString &settings);

// The reply time-out of one programming block: by the chip's clock, raised to the floor of the
// baud's band (5000 ms up to 1200 baud, 3000 up to 2400, 2000 up to 4800, 1500 up to 9600).
int replyTimeoutMs(double mcuClockHz, int baud);

// A flush that had to open the port leaves it open only when the maximum baud's first four
// characters equal the handshake's start baud.
bool flushKeepsPortOpen(const QString &baudMaxText, const QString &startBaud);

} // namespace LinkTiming
