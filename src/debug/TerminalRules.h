#pragma once
// The terminal's small rules: send periods, the round-robin choice of the next entry, the
// counter texts and the settings string of its port.

#include <QString>
#include <array>
#include <optional>

namespace TerminalRules {

inline constexpr int kSpreadEntries = 25;
inline constexpr int kMaxPeriod = 65535; // the longest a window timer runs

// The period a start takes from the period box: the leading number rounded half to even and
// held to 65535; nothing (the interval message) when the number is below 1.
std::optional<int> startPeriod(const QString &text);
// The period a change of the box gives a running send: as above but held to 0..65535 (0 stops
// the ticks).
int changedPeriod(const QString &text);

// The round-robin tick: the entry to send from `nonEmpty` (entries whose text is not blank),
// starting at Spread_Send_Index, which it moves on past the empty entries it passed; -1 when
// every entry is empty.
int nextSpreadEntry(int &Spread_Send_Index, const std::array<bool, kSpreadEntries> &nonEmpty);
// Spread_Send_Index after entry i was sent.
inline int indexAfterSend(int i) { return i + 1 >= kSpreadEntries ? 0 : i + 1; }

// Counter labels.
QString sendCountText(int englishMode, qint64 count);
QString receiveCountText(qint64 count);
QString clearedSendCountText(int englishMode);
QString clearedReceiveCountText(int englishMode);

// The terminal's settings string: baud, the parity item's first letter, data bits, stop bits.
QString settingsString(const QString &baud, const QString &parity, const QString &dataBits, const QString &stopBits);

} // namespace TerminalRules
