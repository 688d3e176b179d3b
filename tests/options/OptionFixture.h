#pragma once
// A filled option state and a stand-in for the option panel: the panel holds one selected
// button per option group and a prescaler text, and is read into the value column the way the
// panel's reader does it.

#include "options/OptionComposer.h"
#include "options/tables/OptionTableBuilders.h"

#include <QHash>
#include <QSet>

namespace optiontest {

inline OptionState startedState(vb::Integer englishMode = 0)
{
    OptionState s;
    fill_option_tables(s.Option_Table, englishMode);
    fill_bit_masks(s.Bit_Mask, s.Clear_Mask);
    return s;
}

// The rows of the family that carry a bit code, grouped by their option button array.
inline QHash<QString, QStringList> optionGroups(const OptionTable &t, McuFamily family)
{
    QHash<QString, QStringList> groups;
    const auto fs = familySection(family);
    for (int r = 0; fs && r <= fs->lastRow; ++r) {
        const OptionRow &row = *t.row(fs->section, r);
        if (!row.Bit_Code.isEmpty())
            groups[row.Control_Name].append(row.Key);
    }
    return groups;
}

class FakePanel : public OptionPanelReader {
public:
    FakePanel(OptionState &s, McuFamily family, vb::Integer englishMode = 0)
        : m_s(s), m_family(family), m_english(englishMode)
    {
    }

    QSet<QString> selected;                   // keys of the selected buttons
    std::optional<QString> prescaler = u"256"_qs;
    int reads = 0;

    // Selects the preselected button of every group (the panel as laid out).
    void selectDefaults()
    {
        selected.clear();
        const auto fs = familySection(m_family);
        for (int r = 0; fs && r <= fs->lastRow; ++r) {
            const OptionRow &row = *m_s.Option_Table.row(fs->section, r);
            if (!row.Bit_Code.isEmpty() && row.Default_Value == u"1")
                selected.insert(row.Key);
        }
    }

    void read_option_panel() override
    {
        ++reads;
        reset_option_values(m_s.Option_Table, m_family, m_english);
        const auto fs = familySection(m_family);
        for (int r = 0; fs && r <= fs->lastRow; ++r) {
            OptionRow &row = *m_s.Option_Table.row(fs->section, r);
            if (row.Key == u"WDT_Prescalar")
                row.Current_Value = QString::number(prescalerIndex());
            else if (!row.Bit_Code.isEmpty())
                row.Current_Value = selected.contains(row.Key) ? u"True"_qs : u"False"_qs;
        }
    }

    std::optional<QString> prescalerText() const override { return prescaler; }

private:
    int prescalerIndex() const
    {
        const QStringList list = {u"2"_qs, u"4"_qs, u"8"_qs, u"16"_qs, u"32"_qs, u"64"_qs, u"128"_qs, u"256"_qs};
        return prescaler ? int(list.indexOf(*prescaler)) : -1;
    }

    OptionState &m_s;
    McuFamily m_family;
    vb::Integer m_english;
};

} // namespace optiontest
