// Enabling the option panel and the project-item controls by UI mode.

#include "options/OptionPanel.h"

#include "app/ModelSetup.h"
#include "form/ControlIndex.h"
#include "options/tables/OptionTableBuilders.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// The Enabled flag of mode m (0 idle, 1 busy, 2 locked).
const QString &flagOf(const OptionRow &row, vb::Integer m)
{
    // Any mode other than 0 or 1 reads Enabled_Locked.
    return m == 0 ? row.Enabled_Idle : m == 1 ? row.Enabled_Busy : row.Enabled_Locked;
}

} // namespace

void OptionPanel::row_walk(OptionSection section, int first, int last, vb::Integer m)
{
    // The walk stops at the first row the section lacks. A control is enabled only when vb::Val of
    // the flag is above 0, so "1" enables it and "", "0" or "-1" disable it.
    for (int r = first; r <= last; ++r) {
        const OptionRow *row = f.options.Option_Table.row(section, r);
        if (!row)
            break;
        if (QWidget *control = m_controls.find(row->Control_Name, row->Control_Index))
            control->setEnabled(vb::Val(flagOf(*row, m)) > 0);
    }
}

void OptionPanel::enable_project_item_controls(vb::Integer m)
{
    // The option values are reset before the section 8 rows are walked; the data-file controls
    // then follow has_data_flash.
    reset_option_values(f.options.Option_Table, McuFamily(f.devices.Selected_MCU.Family), f.app.English_Mode);
    row_walk(OptionSection::S8, 0, 20, m);
    f.sub.model->enable_data_file_controls(f.sub.model->has_data_flash());
}

void OptionPanel::watchdog_rule(OptionSection section, int last)
{
    auto controlOf = [&](const char *key) -> QWidget * {
        // The search starts at row 10, so a matching key in rows 0 to 9 is never found.
        for (int r = 10; r <= last; ++r) {
            const OptionRow *row = f.options.Option_Table.row(section, r);
            if (row && row->Key == QLatin1String(key))
                return m_controls.find(row->Control_Name, row->Control_Index);
        }
        return nullptr;
    };
    QWidget *powerOn = controlOf("Power_On_Run_WDT_YES");
    if (!powerOn)
        return;
    // An unreadable Value compares unequal, so the dependent rows are disabled.
    const bool on = ControlIndex::get(powerOn, ControlIndex::Property::Value) == QStringLiteral("True");
    for (const char *key : {"Idle_Run_WDT_YES", "Idle_Run_WDT_NO", "WDT_Prescalar"})
        if (QWidget *w = controlOf(key))
            w->setEnabled(on);
}

void OptionPanel::enable_option_panel()
{
    const vb::Integer mode = f.app.UI_Mode;
    // A UI_Mode outside 0..2 is treated as locked (2).
    const vb::Integer m = (mode >= 0 && mode < 3) ? mode : vb::Integer(2);
    enable_project_item_controls(m);

    const McuFamily family(f.devices.Selected_MCU.Family);
    const auto fs = familySection(family);
    if (!fs)
        return; // another family code leaves the option controls as they are
    reset_option_values(f.options.Option_Table, family, f.app.English_Mode);
    row_walk(fs->section, 0, fs->lastRow, m);
    // The row walk may have enabled these labels, so fixed-options models of families 3 to 6
    // disable them again afterwards.
    if (family.code >= 3 && family.code <= 6 && f.devices.Selected_MCU.Fixed_Options != vb::False)
        for (int i = 0; i <= 6; ++i)
            f.c.LabOption[static_cast<std::size_t>(i)]->setEnabled(false);
    // The power-on watchdog rule applies only in idle mode; in busy and locked modes the row
    // walk's flags stand.
    if (family.code >= 3 && m == 0)
        watchdog_rule(fs->section, fs->lastRow);
}
