#pragma once
// The forms of a status log line: the language choice and the time stamps.

#include <QString>
#include <QTime>

namespace StatusText {

// English_Mode not 0: the English text alone; 0: "english / chinese".
QString twoLanguage(int englishMode, const QString &english, const QString &chinese);
// English_Mode not 0: the English text; 0: the Chinese text alone.
QString chineseOnly(int englishMode, const QString &english, const QString &chinese);
// " (End: hh:mm:ss)", ending a failed operation's line.
QString endStamp(const QTime &t);
// " ( Begin: hh:mm:ss )" (Chinese: " ( 开始时间: hh:mm:ss )"), opening the programming phase.
QString beginStamp(int englishMode, const QTime &t);

} // namespace StatusText
