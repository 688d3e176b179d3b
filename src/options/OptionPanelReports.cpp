// The chip option reports on the status log and the check page.

#include "options/OptionPanel.h"

#include "form/WidgetTwips.h"
#include "options/ChipOptionValues.h"
#include "platform/TextBox.h"

#include <QLabel>

// Labels 0, 15 and 16 of LabLock are switched together, so this call shows or hides them as one
// set.
void OptionPanel::show_chip_check_notes(bool show)
{
    for (int i : {0, 15, 16})
        f.c.LabLock[static_cast<std::size_t>(i)]->setVisible(show);
}

// Loads the option values for the report and builds a plan from them. It then appends the plan's
// log text, stacks the heading and the labels in one column and fills their texts.
void OptionPanel::show_report(ChipReport which)
{
    Controls &c = f.c;
    const McuFamily selected(f.devices.Selected_MCU.Family);
    const vb::Integer english = f.app.English_Mode;
    // Only the H report hides the three notes. A family 7 plan may hide two of them again below,
    // which leaves only label 16 shown.
    show_chip_check_notes(which != ChipReport::H);
    switch (which) {
    case ChipReport::C: load_chip_option_values_2(f.options, selected, english); break;
    case ChipReport::EFG: load_chip_option_values_4(f.options, selected, english); break;
    case ChipReport::H: load_chip_option_values_5(f.options, selected, english); break;
    case ChipReport::Family7: load_chip_option_values_6(f.options, selected, english); break;
    }
    // The plan reads f.options.Option_Table, so it is built after the load step above has written
    // f.options.
    const ChipReportPlan p = plan_chip_report(which, f.options.Option_Table, english, f.isp.Chip_Model,
                                              f.isp.Firmware_Version, f.isp.Firmware_Letter);
    c.textMsg->appendText(p.logText); // the caret stays where it was
    if (p.family7Notes) {
        c.LabLock[0]->setVisible(false);
        c.LabLock[15]->setVisible(false);
    }

    QLabel *heading = c.LabLock[1];
    heading->setText(p.heading);
    auto h = WidgetTwips::rectOf(heading);
    h.Top = p.headingTop;
    h.Left = 850;
    h.Width = 4900;
    WidgetTwips::place(heading, h);
    heading->setEnabled(true);
    heading->setVisible(true);
    // Label i sits i - 1 steps under the heading. With headingTop 1000 and step 300, label 2 lands
    // at 1300 and label 3 at 1600.
    for (int i = 2; i <= p.lastPlaced; ++i) {
        QLabel *l = c.LabLock[static_cast<std::size_t>(i)];
        auto r = WidgetTwips::rectOf(l);
        r.Top = p.headingTop + p.step * (i - 1); // each label one step below the one before
        r.Left = h.Left;
        r.Width = h.Width;
        WidgetTwips::place(l, r);
    }
    // When firstHidden is above 13, no label is hidden.
    for (int i = p.firstHidden; i <= 13; ++i)
        c.LabLock[static_cast<std::size_t>(i)]->setVisible(false);
    // Line n of labelLines, counting from zero, goes to label n + 2. Setting it shows that label
    // again even if the loop above hid it.
    int k = 2;
    for (const QString &line : p.labelLines) {
        QLabel *l = c.LabLock[static_cast<std::size_t>(k++)];
        l->setText(line);
        l->setEnabled(true);
        l->setVisible(true);
    }
}

// The four entry points differ only in the report they pass to show_report.
void OptionPanel::show_chip_options_C()
{
    show_report(ChipReport::C);
}

void OptionPanel::show_chip_options_EFG()
{
    show_report(ChipReport::EFG);
}

void OptionPanel::show_chip_options_H()
{
    show_report(ChipReport::H);
}

void OptionPanel::show_chip_options_family7()
{
    show_report(ChipReport::Family7);
}
