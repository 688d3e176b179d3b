#pragma once
// The chip information report as data: the log lines after the handshake, the option report a
// series hands over to, the three fixed notes, the placement of the LabLock labels (twips), and
// the clock lines with their advice.

#include "base/vb.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ChipInfoReport {

// Which option report of the option panel a series runs.
enum class OptionReport { None, C, EFG, H };

// What print_MCU_info does, beside running set_byte_sync_by_version.
struct InfoPlan {
    QStringList headLines;                 // type and version line(s); the caret follows them
    QStringList tailLines;                 // the double-speed line or the fixed notes
    OptionReport report = OptionReport::None;
    std::optional<bool> doubleSpeed;       // the new Double_Speed, when the series sets it
    bool fixedNotes = false;               // LabLock(1..3) show the notes (fixedNoteLabels)
};
InfoPlan info_plan(const QString &Chip_Model, const QString &Firmware_Version, const QString &Firmware_Letter,
                   vb::Integer status_byte, bool Fixed_Options, vb::Integer English_Mode);

// The three notes of a model whose options are fixed at the factory.
QStringList fixed_notes(vb::Integer English_Mode);

// One label step: the label at `index` gets each member that is set.
struct LabelStep {
    int index = 0;
    std::optional<QString> caption;
    std::optional<int> top, left, width; // twips
    std::optional<bool> visible, enabled;
};
// The fixed notes' labels: LabLock(1..3) shown greyed at 1000, 1500, 2000; LabLock(4..13) hidden.
std::vector<LabelStep> fixed_note_labels(vb::Integer English_Mode);

// show_MCU_info_labels after its reset step. `reset` tells whether the page is reset at all
// (false for "C" to "H"); `label1Top` is the current Top of LabLock(1) (label 2 goes 230 twips
// below label 1, wherever that is).
struct LabelPlan {
    bool reset = false;
    std::vector<LabelStep> steps;
};
LabelPlan info_labels(const QString &Chip_Model, const QString &Firmware_Version, const QString &Firmware_Letter,
                      vb::Integer status_byte, int label1Top);

// A frequency in MHz as the clock lines write it: up to 15 significant digits, no blank, no
// trailing zeros, the system's decimal point.
QString mhz_text(double mhz, QChar decimalPoint);

struct ClockFacts {
    float MCU_Clock = 0;
    vb::Integer Internal_Oscillator = 0;
    QString Firmware_Letter;
    QString Firmware_Version;
    bool Double_Speed = false;
    QString chipDoubleSpeedState; // Chip_Option_State of Double_speed_YES
    QString Start_Baud;
    vb::Integer English_Mode = 0;
};
// The clock lines and, for fast chips on newer boot loaders, the advice to start at 1200 baud.
QStringList clock_lines(const ClockFacts &facts, QChar decimalPoint);

} // namespace ChipInfoReport
