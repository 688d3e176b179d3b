/*
 * Holds the terminal's small rules as plain functions of their inputs. Both period rules share
 * heldPeriod, and nextSpreadEntry keeps the round-robin position in an index that the caller owns.
 */
#include "debug/TerminalRules.h"

#include "base/vb.h"

#include <algorithm>
#include <cmath>

namespace TerminalRules {
namespace {

// Rounds the leading number half to even, maps NaN to low, then clamps into low..65535: "2.5"
// gives 2 and "70000" gives 65535.
double heldPeriod(const QString &text, double low)
{
    const double v = vb::roundHalfEven(vb::Val(text));
    if (std::isnan(v))
        return low;
    return std::clamp(v, low, double(kMaxPeriod));
}

} // namespace

std::optional<int> startPeriod(const QString &text)
{
    const double v = vb::Val(text);
    // The test runs before rounding and is written as !(v >= 1), so NaN fails too: "0.6" gives
    // nothing even though it would round to 1.
    if (!(v >= 1))
        return std::nullopt;
    return static_cast<int>(heldPeriod(text, 1));
}

int changedPeriod(const QString &text)
{
    return static_cast<int>(heldPeriod(text, 0));
}

// Example: index 23 with only entry 1 non-empty. Entries 23 and 24 are passed, the index wraps to
// 0, entry 0 is passed, and entry 1 is returned with the index at 1.
int nextSpreadEntry(int &index, const std::array<bool, kSpreadEntries> &nonEmpty)
{
    if (index < 0 || index >= kSpreadEntries)
        index = 0;
    const int s = index;
    for (int i = s; i < kSpreadEntries; ++i) {
        if (nonEmpty[i])
            return i;
        if (++index == kSpreadEntries) {
            index = 0;
            break;
        }
    }
    for (int i = 0; i < s; ++i) {
        if (nonEmpty[i])
            return i;
        ++index;
    }
    return -1;
}

QString sendCountText(int englishMode, qint64 count)
{
    return (englishMode == 0 ? QStringLiteral("发送计数:") : QStringLiteral("Send:")) + QString::number(count);
}

QString receiveCountText(qint64 count)
{
    return QStringLiteral("接收计数:") + QString::number(count);
}

QString clearedSendCountText(int englishMode)
{
    return englishMode == 0 ? QStringLiteral("发送计数: 0") : QStringLiteral("Send: 0");
}

QString clearedReceiveCountText(int englishMode)
{
    return englishMode == 0 ? QStringLiteral("接收计数:0") : QStringLiteral("Receive:0");
}

QString settingsString(const QString &baud, const QString &parity, const QString &dataBits, const QString &stopBits)
{
    return vb::Trim(baud) + u',' + vb::Left(parity, 1) + u',' + vb::Trim(dataBits) + u',' + vb::Trim(stopBits);
}

} // namespace TerminalRules
