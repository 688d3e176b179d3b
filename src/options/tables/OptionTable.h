#pragma once
// The option description table store: 9 sections of 56 rows of 19 text fields. Sections 0 to 6
// describe the option panel of the MCU families, section 8 binds the project-file keys to the
// window's controls. Cells are empty until the builders fill them.

#include "base/vb.h"

#include <QString>

#include <array>
#include <optional>

// The 19 fields of an option row, by number.
enum class OptionField : int {
    Key = 0,
    Control_Name = 1,
    Control_Type = 2,
    Control_Index = 3,
    Property = 4,
    Default_Value = 5,
    Current_Value = 6,
    Visible = 7,
    Enabled_Idle = 8,
    Visible_Busy = 9,
    Enabled_Busy = 10,
    Visible_Locked = 11,
    Enabled_Locked = 12,
    Height = 13,
    Width = 14,
    Top = 15,
    Left = 16,
    Report_Text = 17,
    Bit_Code = 18,
};
constexpr int kOptionFieldCount = 19;
constexpr int kOptionRowCount = 56;
constexpr int kOptionSectionCount = 9;

// A field number 0..18 as a field; nullopt outside.
std::optional<OptionField> optionFieldFromNumber(int number);

// A section of the store. Its number is not a family code: families 3, 4 and 5 share
// section 4, family 6 uses section 5 and family 7 section 6 (see OptionSections.h).
enum class OptionSection : int { S0 = 0, S1, S2, S3, S4, S5, S6, S7, S8 };

// A section number 0..8 as a section; nullopt outside.
std::optional<OptionSection> optionSectionFromNumber(int number);

struct OptionRow {
    QString Key, Control_Name, Control_Type, Control_Index, Property, Default_Value, Current_Value;
    QString Visible, Enabled_Idle, Visible_Busy, Enabled_Busy, Visible_Locked, Enabled_Locked;
    QString Height, Width, Top, Left, Report_Text, Bit_Code;

    QString &field(OptionField f);
    const QString &field(OptionField f) const;
};

class OptionTable {
public:
    // The row, or nullptr when the row number is outside 0..55.
    OptionRow *row(OptionSection section, int row);
    const OptionRow *row(OptionSection section, int row) const;

    // Option_Table(field, row, section); "" for a row outside 0..55.
    QString cell(OptionField field, int row, OptionSection section) const;
    // Writes nothing for a row outside 0..55.
    void setCell(OptionField field, int row, OptionSection section, const QString &text);

    bool operator==(const OptionTable &) const = default;

private:
    std::array<std::array<OptionRow, kOptionRowCount>, kOptionSectionCount> m_sections{};
};

inline bool operator==(const OptionRow &a, const OptionRow &b)
{
    for (int f = 0; f < kOptionFieldCount; ++f) {
        const auto field = static_cast<OptionField>(f);
        if (a.field(field) != b.field(field))
            return false;
    }
    return true;
}
