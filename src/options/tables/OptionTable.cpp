/*
 * Gives range-checked access to the store. The number-to-enum conversions return nullopt out of
 * range, and row() returns nullptr outside 9 sections by 56 rows. cell and setCell go through
 * row(), so an out-of-range read yields "" and an out-of-range write changes nothing.
 */
#include "options/tables/OptionTable.h"

std::optional<OptionField> optionFieldFromNumber(int number)
{
    if (number < 0 || number >= kOptionFieldCount)
        return std::nullopt;
    return static_cast<OptionField>(number);
}

std::optional<OptionSection> optionSectionFromNumber(int number)
{
    if (number < 0 || number >= kOptionSectionCount)
        return std::nullopt;
    return static_cast<OptionSection>(number);
}

QString &OptionRow::field(OptionField f)
{
    // Reuses the const lookup and removes constness from its result; the referenced member belongs
    // to this non-const row.
    return const_cast<QString &>(std::as_const(*this).field(f));
}

const QString &OptionRow::field(OptionField f) const
{
    switch (f) {
    case OptionField::Key: return Key;
    case OptionField::Control_Name: return Control_Name;
    case OptionField::Control_Type: return Control_Type;
    case OptionField::Control_Index: return Control_Index;
    case OptionField::Property: return Property;
    case OptionField::Default_Value: return Default_Value;
    case OptionField::Current_Value: return Current_Value;
    case OptionField::Visible: return Visible;
    case OptionField::Enabled_Idle: return Enabled_Idle;
    case OptionField::Visible_Busy: return Visible_Busy;
    case OptionField::Enabled_Busy: return Enabled_Busy;
    case OptionField::Visible_Locked: return Visible_Locked;
    case OptionField::Enabled_Locked: return Enabled_Locked;
    case OptionField::Height: return Height;
    case OptionField::Width: return Width;
    case OptionField::Top: return Top;
    case OptionField::Left: return Left;
    case OptionField::Report_Text: return Report_Text;
    case OptionField::Bit_Code: return Bit_Code;
    }
    return Key; // not reached: every field is named above
}

OptionRow *OptionTable::row(OptionSection section, int row)
{
    return const_cast<OptionRow *>(std::as_const(*this).row(section, row));
}

const OptionRow *OptionTable::row(OptionSection section, int row) const
{
    const int s = static_cast<int>(section);
    // Also checks the section, since an OptionSection can be cast from an unchecked int.
    if (s < 0 || s >= kOptionSectionCount || row < 0 || row >= kOptionRowCount)
        return nullptr;
    return &m_sections[static_cast<std::size_t>(s)][static_cast<std::size_t>(row)];
}

QString OptionTable::cell(OptionField field, int row, OptionSection section) const
{
    const OptionRow *r = this->row(section, row);
    // Returns a copy of the field, not a reference into the store.
    return r ? r->field(field) : QString();
}

void OptionTable::setCell(OptionField field, int row, OptionSection section, const QString &text)
{
    if (OptionRow *r = this->row(section, row))
        r->field(field) = text;
}
