/*
 * Formats the language choice and time stamps of status lines. Each function takes English_Mode as
 * an int, where any value other than 0 means English.
 */
#include "form/StatusText.h"

#include "base/vb.h"

namespace StatusText {

QString twoLanguage(int englishMode, const QString &english, const QString &chinese)
{
    // With englishMode 0, "Done" and its Chinese text give "Done / " followed by the Chinese.
    return englishMode != 0 ? english : english + QStringLiteral(" / ") + chinese;
}

QString chineseOnly(int englishMode, const QString &english, const QString &chinese)
{
    return englishMode != 0 ? english : chinese;
}

QString endStamp(const QTime &t)
{
    return QStringLiteral(" (End: ") + vb::timeText(t) + QStringLiteral(")");
}

QString beginStamp(int englishMode, const QTime &t)
{
    return (englishMode != 0 ? QStringLiteral(" ( Begin: ") : QStringLiteral(" ( 开始时间: ")) + vb::timeText(t)
           + QStringLiteral(" )");
}

} // namespace StatusText
