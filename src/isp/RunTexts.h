#pragma once
// The texts of a download run in both modes, and the small decisions on them: the result lines,
// the countdown, the connection advice, the success counter.

#include "base/vb.h"

#include <QString>
#include <QStringList>

namespace RunTexts {

QString please_open_file(vb::Integer English_Mode);
QString stop_line(vb::Integer English_Mode);
// The erase failure: two lines, the first with the end time "hh:mm:ss".
QStringList erase_failed_lines(vb::Integer English_Mode, const QString &endTime);
QString handshake_failed_line(vb::Integer English_Mode, const QString &endTime);
QString connecting_line(vb::Integer English_Mode);
QString baud_line(vb::Integer English_Mode, vb::Long newbaud);

// The file is longer than the series allows: the English box text, or the Chinese log lines.
QString range_message(double Board_Capacity);
QStringList range_lines();

// The lines after a programmed chip. `eraseTime` is shown (Chinese) when not empty.
QStringList result_lines(vb::Integer English_Mode, const QString &programTime, const QString &eraseTime);

// One step of the Re-Download countdown, written after the kept log.
QStringList countdown_lines(vb::Integer English_Mode, int secondsLeft);

// Timer9's advice while the chip stays silent: the ISP-demo list, or the ISP list.
QStringList advice_lines(bool Demo_Mode, vb::Integer English_Mode);

// The success counter raised by one: the box text (a blank before a non-negative count) and
// what the store keeps (without blanks).
struct Count {
    QString text;
    QString stored;
};
Count raised_count(const QString &counterText);
QString count_question(vb::Integer English_Mode);

} // namespace RunTexts
