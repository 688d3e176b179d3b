#pragma once
// The chip option reports as data: for each report, the rows of its section that go to the
// status log and to the LabLock label column, the column's places and the heading. The rows are
// taken as the section's decoder left them: a row is set when its value reads above 0.

#include "options/tables/OptionTable.h"

#include <QString>
#include <QStringList>

enum class ChipReport { C, EFG, H, Family7 };

struct ChipReportPlan {
    bool notesShown = true;     // LabLock(0), (15), (16) before the report
    bool family7Notes = false;  // afterwards LabLock(0) and (15) hidden, (16) kept
    QString logText;            // appended to the status log: CR LF and the line of each set row
    QString heading;            // LabLock(1)
    double headingTop = 0;
    double step = 0;            // between the label tops
    int lastPlaced = 0;         // labels 2 .. lastPlaced are placed under the heading
    int firstHidden = 0;        // labels firstHidden .. 13 are hidden
    QStringList labelLines;     // LabLock(2), (3), ...: at most 12 lines (the labels end at 13)
};

// The report's section (decoded beforehand) into its plan. The heading joins its two texts
// (by English_Mode) with the chip's model, firmware version and series letter.
ChipReportPlan plan_chip_report(ChipReport which, const OptionTable &table, vb::Integer English_Mode,
                                const QString &Chip_Model, const QString &Firmware_Version,
                                const QString &Firmware_Letter);
