// The chip information report: the log lines, the option report by series, the labels on the
// option-check page, and the clock lines.

#include "isp/DownloadRun.h"

#include "app/Shell.h"
#include "form/WidgetTwips.h"
#include "isp/ChipInfoReport.h"
#include "isp/FirmwareVersion.h"
#include "isp/IspEngine.h"
#include "options/OptionKeys.h"
#include "options/OptionPanel.h"

#include <QLabel>
#include <QLocale>

namespace {

// Sets only the members the step carries, in the order caption, top, left, width, visible,
// enabled; a null label makes the whole step do nothing.
void applyLabel(QLabel *label, const ChipInfoReport::LabelStep &s)
{
    if (!label)
        return;
    if (s.caption)
        label->setText(*s.caption);
    if (s.top)
        WidgetTwips::setTop(label, *s.top);
    if (s.left)
        WidgetTwips::setLeft(label, *s.left);
    if (s.width)
        WidgetTwips::setWidth(label, *s.width);
    if (s.visible)
        label->setVisible(*s.visible);
    if (s.enabled)
        label->setEnabled(*s.enabled);
}

} // namespace

// The series byte is unused. The byte-sync step runs before any line is written, and the plan from
// info_plan decides everything after it.
void DownloadRun::print_MCU_info(vb::Integer /*series_byte*/, vb::Integer status_byte)
{
    // Byte-sync by version. The version table holds indexes 0 to 39 only; a later version changes nothing.
    if (f.devices.Selected_MCU.Family != 0 && f.isp.Status_Extended == vb::False
        && FirmwareVersion::version_number(f.isp.Firmware_Version) <= 39)
        f.sub.isp->set_byte_sync_by_version(0);
    // With Fixed_Options set, the plan carries only the notes: no Double_Speed value and no option
    // report.
    const ChipInfoReport::InfoPlan p = ChipInfoReport::info_plan(f.isp.Chip_Model, f.isp.Firmware_Version, f.isp.Firmware_Letter,
                                                         status_byte, f.devices.Detected_MCU.Fixed_Options != vb::False,
                                                         f.app.English_Mode);
    // Model, version and series lines.
    f.log.addLines(p.headLines);
    f.log.caretToEnd();
    // Double speed, the fixed notes and the chip's option report.
    if (p.doubleSpeed)
        f.isp.Double_Speed = vb::fromBool(*p.doubleSpeed);
    // The steps cover LabLock 1 to 13: labels 1 to 3 get the notes and labels 4 to 13 are hidden.
    if (p.fixedNotes)
        for (const ChipInfoReport::LabelStep &s : ChipInfoReport::fixed_note_labels(f.app.English_Mode))
            applyLabel(f.c.LabLock[s.index], s);
    f.log.addLines(p.tailLines);
    // The option panel writes its own report after the tail lines. Letter C picks C, letters D to
    // G pick EFG, H picks H, and any other letter runs none.
    switch (p.report) {
    case ChipInfoReport::OptionReport::C:
        f.sub.options->show_chip_options_C();
        break;
    case ChipInfoReport::OptionReport::EFG:
        f.sub.options->show_chip_options_EFG();
        break;
    case ChipInfoReport::OptionReport::H:
        f.sub.options->show_chip_options_H();
        break;
    case ChipInfoReport::OptionReport::None:
        break;
    }
    // The caret to the end of the report.
    f.log.caretToEnd();
}

// Of the four arguments only the status byte is used. The Top of LabLock(1) is read before the
// reset, so label 2 is placed 230 twips below where label 1 stood before the reset.
void DownloadRun::show_MCU_info_labels(vb::Integer, vb::Integer, vb::Integer status_byte, vb::Integer)
{
    const int label1Top = static_cast<int>(WidgetTwips::rectOf(f.c.LabLock[1]).Top);
    const ChipInfoReport::LabelPlan p =
        ChipInfoReport::info_labels(f.isp.Chip_Model, f.isp.Firmware_Version, f.isp.Firmware_Letter, status_byte, label1Top);
    // Letters C to H get no reset and no label steps here.
    if (!p.reset)
        return;
    f.sub.shell->reset_LabLock_labels();
    for (const ChipInfoReport::LabelStep &s : p.steps)
        applyLabel(f.c.LabLock[s.index], s);
}

void DownloadRun::print_clock_info()
{
    ChipInfoReport::ClockFacts x;
    x.MCU_Clock = f.link.MCU_Clock;
    x.Internal_Oscillator = f.isp.Internal_Oscillator;
    x.Firmware_Letter = f.isp.Firmware_Letter;
    x.Firmware_Version = f.isp.Firmware_Version;
    x.Double_Speed = f.isp.Double_Speed != vb::False;
    x.chipDoubleSpeedState = f.options.Chip_Option_State[0]; // Double_speed_YES
    x.Start_Baud = f.link.Start_Baud;
    x.English_Mode = f.app.English_Mode;
    // The system locale's decimal point goes into every frequency; an empty one falls back to a
    // point.
    const QString point = QLocale::system().decimalPoint();
    f.log.addLines(ChipInfoReport::clock_lines(x, point.isEmpty() ? QChar(u'.') : point.front()));
    f.log.caretToEnd();
}
