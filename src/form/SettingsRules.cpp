/*
 * Turns stored settings text into values: the safety-lock bits, Booleans and list indices. A read
 * that fails gives nullopt, or for the safety lock a result with no bit set. It also builds the
 * two-language status text for a settings file that cannot be read or written.
 */
#include "form/SettingsRules.h"

#include "base/vb.h"
#include "form/StatusText.h"

#include <cmath>

namespace SettingsRules {

SafetyLock decode_safety_lock(const QString &text)
{
    const double v = vb::Val(text);
    SafetyLock s;
    // A value that is not finite or lies outside the 32-bit range sets no option, and the cast
    // below is never reached with it.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return s;
    // Worked example: "6" rounds to 6, which is above 3, so Option0 is set; 6 & 3 = 2 sets
    // Option1; 2 & 1 = 0 leaves Option2 clear. encode_safety_lock(true, true, false) gives 6 back.
    auto n = static_cast<long long>(vb::roundHalfEven(v));
    if (n > 3)
        s.Option0 = true;
    n &= 3;
    if (n > 1)
        s.Option1 = true;
    n &= 1;
    if (n > 0)
        s.Option2 = true;
    return s;
}

int encode_safety_lock(bool option0, bool option1, bool option2)
{
    return (option0 ? 4 : 0) + (option1 ? 2 : 0) + (option2 ? 1 : 0);
}

std::optional<bool> read_boolean(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v != 0;
}

std::optional<int> leading_number_index(const QString &text)
{
    const double v = vb::Val(text);
    // A number vb::CInt does not convert gives nullopt rather than an index.
    auto i = vb::CInt(v);
    if (!i)
        return std::nullopt;
    return *i;
}

std::optional<int> integer_index(const QString &text)
{
    auto i = vb::parseInteger(text);
    if (!i)
        return std::nullopt;
    return *i;
}

int list_index_or_default(std::optional<int> stored, int count, int defaultIndex)
{
    // Stored 5 with count 3 gives defaultIndex, and so do nullopt and any negative index.
    return stored && *stored >= 0 && *stored < count ? *stored : defaultIndex;
}

QString settings_file_text(bool readFails, bool writeFails, const QString &path, int englishMode)
{
    if (!readFails && !writeFails)
        return QString();
    const auto text = [englishMode](const char *english, const char *chinese) {
        return StatusText::twoLanguage(englishMode, QString::fromUtf8(english), QString::fromUtf8(chinese));
    };
    QString head, effect;
    if (readFails && writeFails) {
        head = text("Can not read or write the settings file:", "无法读写设置文件:");
        effect = text("The settings take their defaults and none is saved.", "设置使用默认值, 且不会被保存。");
    } else if (readFails) {
        head = text("Can not read the settings file:", "无法读取设置文件:");
        effect = text("The settings that can not be read take their defaults.", "读不出的设置使用默认值。");
    } else {
        head = text("Can not write the settings file:", "无法写入设置文件:");
        effect = text("No setting is saved.", "设置不会被保存。");
    }
    // The path sits on its own line between the head and the effect, joined by CR LF like the
    // log's other lines.
    return head + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + effect;
}

} // namespace SettingsRules
