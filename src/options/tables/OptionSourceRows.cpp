/*
 * Turns one compiled-in row into the store's text cells. String fields are read as UTF-8 and
 * trimmed, each of the six flag fields is one character of Flags, and Current_Value and Height
 * always come out "".
 */
#include "options/tables/OptionSourceRows.h"

namespace {

QString text(const char *s)
{
    return s ? vb::Trim(QString::fromUtf8(s)) : QString();
}

// Returns character k of Flags as a one-character string. A null Flags (as in a blank row {}) or a
// string shorter than k+1 gives "". For example, "101010" with k = 1 gives "0".
QString flag(const char *flags, int k)
{
    if (!flags)
        return QString();
    const QString all = QString::fromUtf8(flags);
    return k < all.size() ? QString(all.at(k)) : QString();
}

} // namespace

QString OptionSourceRow::cell(OptionField field) const
{
    switch (field) {
    case OptionField::Key: return text(Key);
    case OptionField::Control_Name: return text(Control_Name);
    case OptionField::Control_Type: return text(Control_Type);
    case OptionField::Control_Index: return text(Control_Index);
    case OptionField::Property: return text(Property);
    case OptionField::Default_Value: return text(Default_Value);
    case OptionField::Current_Value: return QString();
    case OptionField::Visible: return flag(Flags, 0);
    case OptionField::Enabled_Idle: return flag(Flags, 1);
    case OptionField::Visible_Busy: return flag(Flags, 2);
    case OptionField::Enabled_Busy: return flag(Flags, 3);
    case OptionField::Visible_Locked: return flag(Flags, 4);
    case OptionField::Enabled_Locked: return flag(Flags, 5);
    case OptionField::Height: return QString();
    case OptionField::Width: return text(Width);
    case OptionField::Top: return text(Top);
    case OptionField::Left: return text(Left);
    case OptionField::Report_Text: return text(Report_Text);
    case OptionField::Bit_Code: return text(Bit_Code);
    }
    return QString();
}
