/*
 * Turns stored setting texts into values: a safety-lock number into three option flags and back, a
 * Boolean, and list indices read either from a leading number or as a whole integer. The functions
 * share no state and touch no widgets, so each can be called alone.
 */
#include "app/SettingsRules.h"

#include "app/vb.h"

#include <cmath>

namespace SettingsRules {

SafetyLock decode_safety_lock(const QString &text)
{
    const double v = vb::Val(text);
    SafetyLock s;
    // A text that is not finite or lies beyond the 32-bit range sets no flag, so no row changes.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return s;
    // Example: "5" rounds to 5, which is above 3 and sets Option0; 5 & 3 = 1 is not above 1; 1 & 1
    // = 1 sets Option2.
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

// A missing index, or one outside 0 to count - 1, gives defaultIndex.
int list_index_or_default(std::optional<int> stored, int count, int defaultIndex)
{
    return stored && *stored >= 0 && *stored < count ? *stored : defaultIndex;
}

} // namespace SettingsRules
