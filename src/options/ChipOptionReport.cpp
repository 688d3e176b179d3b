/*
 * Turns one of four chip option reports into a plan that the caller applies to the status log and
 * the labels. Each report has one fixed table row. That row gives the option section, how many of
 * its rows feed the log and which feed the label column, the label geometry, and the two heading
 * texts for each language. plan_chip_report scans the section once for the log and once for the
 * labels, and keeps only rows whose value reads above 0. The section must therefore be decoded
 * into its value column before the call.
 */
#include "options/ChipOptionReport.h"

namespace {

struct ReportRow {
    ChipReport which;
    OptionSection section;
    bool notesShown;
    int logLast;
    double headingTop, step;
    int lastPlaced, firstHidden, labelFirst, labelLast;
    const char *first, *second, *firstEnglish, *secondEnglish;
};

// clang-format off
const ReportRow kReports[] = {
    // report            section            notes  log  heading step placed hidden labels   heading texts (Chinese, then English)
    {ChipReport::C,       OptionSection::S2, true,  44,  640,    240, 9,     10,    10, 44, " MCU: ",   "   固件版本号: ",  " MCU: ",  "   固件版本号: "},
    {ChipReport::EFG,     OptionSection::S4, true,  55,  640,    240, 9,     10,    0,  55, "  MCU: ",  "    固件版本号: ", "  MCU:",  "    Firmware V"},
    {ChipReport::H,       OptionSection::S5, false, 50,  220,    230, 12,    13,    0,  50, " MCU: ",   "    固件版本号: ", "  MCU:",  "    Firmware V"},
    {ChipReport::Family7, OptionSection::S6, true,  52,  150,    240, 11,    12,    10, 52, "   MCU: ", "    固件版本号: ", "  MCU:",  "    Firmware V"},
};
// clang-format on

const ReportRow &reportRow(ChipReport which)
{
    for (const ReportRow &r : kReports)
        if (r.which == which)
            return r;
    // Reached only for a ChipReport that is not in kReports; the C row is then used.
    return kReports[0];
}

// A null row counts as unset, so a row index past the section's end is skipped rather than read.
bool isSet(const OptionRow *row)
{
    return row && vb::Val(row->Current_Value) > 0;
}

} // namespace

ChipReportPlan plan_chip_report(ChipReport which, const OptionTable &table, vb::Integer English_Mode,
                                const QString &Chip_Model, const QString &Firmware_Version,
                                const QString &Firmware_Letter)
{
    const ReportRow &r = reportRow(which);
    ChipReportPlan p;
    p.notesShown = r.notesShown;
    p.family7Notes = which == ChipReport::Family7;
    for (int i = 0; i <= r.logLast; ++i) {
        const OptionRow *row = table.row(r.section, i);
        if (isSet(row))
            p.logText += QStringLiteral("\r\n") + vb::Trim(row->Report_Text);
    }
    const bool english = English_Mode != 0;
    // With English_Mode set on EFG, this gives "  MCU:" + model + "    Firmware V" + version +
    // letter, with no separator before the letter.
    p.heading = QString::fromUtf8(english ? r.firstEnglish : r.first) + Chip_Model
                + QString::fromUtf8(english ? r.secondEnglish : r.second) + Firmware_Version + Firmware_Letter;
    p.headingTop = r.headingTop;
    p.step = r.step;
    p.lastPlaced = r.lastPlaced;
    p.firstHidden = r.firstHidden;
    // The label column ends at LabLock(13): a report that would need a fourteenth line stops.
    for (int i = r.labelFirst; i <= r.labelLast && p.labelLines.size() < 12; ++i) {
        const OptionRow *row = table.row(r.section, i);
        if (isSet(row))
            p.labelLines.push_back(vb::Trim(row->Report_Text));
    }
    return p;
}
