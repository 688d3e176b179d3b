/*
 * Builds the chip information report as plain data, touching no widget; the callers in DownloadRun
 * apply each result. info_plan gives print_MCU_info its log lines, an optional Double_Speed value
 * and the option report to run. fixed_notes and fixed_note_labels give the factory-fixed notes and
 * their label steps. info_labels plans where the LabLock labels go for letters other than C to H.
 * mhz_text and clock_lines write the clock lines. The firmware letter chooses the branch in each
 * function.
 */
#include "isp/ChipInfoReport.h"

namespace ChipInfoReport {

namespace {

// Any nonzero English_Mode means English; zero adds the Chinese lines.
bool isEnglish(vb::Integer English_Mode)
{
    return English_Mode != 0;
}

} // namespace

InfoPlan info_plan(const QString &Chip_Model, const QString &Firmware_Version, const QString &Firmware_Letter,
                   vb::Integer status_byte, bool Fixed_Options, vb::Integer English_Mode)
{
    InfoPlan p;
    if (!Chip_Model.isEmpty())
        p.headLines << QStringLiteral("MCU Type is: ") + Chip_Model;
    p.headLines << QStringLiteral("MCU Firmware Version: ") + Firmware_Version + Firmware_Letter;
    if (!isEnglish(English_Mode))
        p.headLines << QStringLiteral("Chinese:MCU 固件版本号: ") + Firmware_Version + Firmware_Letter;

    // Fixed options end the plan early: the notes replace the tail lines, Double_Speed keeps its
    // value and no option report runs.
    if (Fixed_Options) {
        p.fixedNotes = true;
        p.tailLines = fixed_notes(English_Mode);
        return p;
    }
    const QString &l = Firmware_Letter;
    if (l == QLatin1String("A")) {
        // Bit 3 of the status byte is double speed: a status of 0x0C gives 0x0C & 8 = 8, so the
        // line says Yes and Double_Speed becomes true.
        const bool on = (status_byte & 8) != 0;
        p.doubleSpeed = on;
        p.tailLines << (on ? QStringLiteral("Double speed: Yes") : QStringLiteral("Double speed: No"));
    } else if (l == QLatin1String("B")) {
        // Letter B cannot read the bit, so Double_Speed becomes false while the line says Unknown.
        p.doubleSpeed = false;
        p.tailLines << QStringLiteral("Double speed: Unknown");
    } else if (l == QLatin1String("C")) {
        p.report = OptionReport::C;
    } else if (l == QLatin1String("D") || l == QLatin1String("E") || l == QLatin1String("F") || l == QLatin1String("G")) {
        p.report = OptionReport::EFG;
    } else if (l == QLatin1String("H")) {
        p.report = OptionReport::H;
    }
    // Letters C to H write no tail line here, and an unknown letter leaves only the head lines.
    return p;
}

QStringList fixed_notes(vb::Integer English_Mode)
{
    if (isEnglish(English_Mode))
        return {QStringLiteral("Next download Use Exterior Crystal OSC."), QStringLiteral("P1.0 and P1.1 Must Connect to ground."),
                QStringLiteral("Next Cold Start watchdog did not start.")};
    return {QStringLiteral("下次冷启动后使用外部晶体或时钟"), QStringLiteral("下次冷启动后P1.0/P1.1 = 0/0才可以下载程序"),
            QStringLiteral("下次上电后内部看门狗未启动")};
}

std::vector<LabelStep> fixed_note_labels(vb::Integer English_Mode)
{
    std::vector<LabelStep> steps;
    const QStringList notes = fixed_notes(English_Mode);
    // Top is 500 + 500 × i, so labels 1, 2 and 3 sit at 1000, 1500 and 2000 twips. notes[i - 1]
    // relies on exactly three notes.
    for (int i = 1; i <= 3; ++i)
        steps.push_back({i, notes[i - 1], 500 + 500 * i, 850, 4000, true, false});
    for (int i = 4; i <= 13; ++i)
        steps.push_back({i, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt});
    return steps;
}

LabelPlan info_labels(const QString &Chip_Model, const QString &Firmware_Version, const QString &Firmware_Letter,
                      vb::Integer status_byte, int label1Top)
{
    LabelPlan p;
    // The whole letter must match exactly, case included; these letters get their report from the
    // option panel.
    static const QStringList ownReport = {"C", "D", "E", "F", "G", "H"};
    if (ownReport.contains(Firmware_Letter))
        return p;
    p.reset = true;
    const int left = 800; // LabLock(0).Left after its own step
    // Every letter that gets past the check has label 0 moved to left 800, shown and enabled, and
    // label 15 shown.
    p.steps.push_back({0, std::nullopt, std::nullopt, left, std::nullopt, true, true});
    p.steps.push_back({15, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, std::nullopt});
    const bool a = Firmware_Letter == QLatin1String("A");
    if (!a && Firmware_Letter != QLatin1String("B"))
        return p;
    // With a model name, label 1 goes to 800 and label 2 lands at 1030; without one, label 2 goes
    // 230 below label 1's current Top. Label 3 stays at 1500 either way.
    int top1 = label1Top;
    if (!Chip_Model.isEmpty()) {
        top1 = 800;
        p.steps.push_back({1, QStringLiteral("MCU Type is:                      ") + Chip_Model, 800, left, 5000, true, true});
    }
    if (!Firmware_Version.isEmpty())
        p.steps.push_back({2, QStringLiteral("MCU Firmware Version / MCU 固件版本号: ") + Firmware_Version + Firmware_Letter,
                           top1 + 230, left, 4000, true, true});
    QString speed;
    if (a)
        speed = (status_byte & 8) != 0 ? QStringLiteral("Double speed (6 clock) / 双倍速:       Yes")
                                       : QStringLiteral("Double speed (6 clock) / 双倍速:       No");
    else
        speed = QStringLiteral("Double speed (6 clock) / 双倍速:     Unknown");
    p.steps.push_back({3, speed, 1500, left, 5000, true, true});
    return p;
}

QString mhz_text(double mhz, QChar decimalPoint)
{
    // The 'g' format with 15 significant digits drops trailing zeros, so 11.0592 stays "11.0592".
    // Tiny values turn to exponent form, such as "1e-06"; the fixed form with 15 decimals then
    // trims that to "0.000001".
    QString t = QString::number(mhz, 'g', 15);
    if (t.contains(u'e')) {
        t = QString::number(mhz, 'f', 15);
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
    }
    // The point is swapped only after trimming; with a comma, "11.0592" becomes "11,0592".
    t.replace(u'.', decimalPoint);
    return t;
}

QStringList clock_lines(const ClockFacts &x, QChar point)
{
    // A positive Internal_Oscillator doubles the clock in float before the MHz division: 11059200
    // becomes 22118400, written as "22.1184".
    float f = x.MCU_Clock;
    if (x.Internal_Oscillator > 0)
        f = f + f;
    const double fd = static_cast<double>(f);
    const QString M = mhz_text(fd / 1000000.0, point);
    const bool en = isEnglish(x.English_Mode);
    const QString &l = x.Firmware_Letter;
    QStringList lines;
    if (l == QLatin1String("B")) {
        lines << (en ? QStringLiteral("Internal clock:") + M + QStringLiteral("MHz.")
                     : QStringLiteral("Internal clock:") + M + QStringLiteral("MHz./内部时钟频率:") + M + QStringLiteral("M."));
    } else if (l == QLatin1String("D") || l == QLatin1String("E")) {
        lines << (en ? QStringLiteral("Clock:") + M + QStringLiteral("MHz.")
                     : QStringLiteral("Clock:") + M + QStringLiteral("MHz./时钟频率:") + M + QStringLiteral("M."));
    } else {
        // Letter C reads the double-speed state from the option text; the other letters use
        // Double_Speed. When it is set, the external clock is half: 22118400 Hz gives 11.0592
        // against an internal 22.1184.
        const bool halved = l == QLatin1String("C") ? vb::Val(x.chipDoubleSpeedState) > 0 // "" counts as 0
                                                    : x.Double_Speed;
        const QString X = halved ? mhz_text(fd / 2000000.0, point) : M;
        if (en)
            lines << QStringLiteral("Internal clock:") + M + QStringLiteral("MHz.")
                  << QStringLiteral("External clock:") + X + QStringLiteral("MHz.");
        else
            lines << QStringLiteral("内部时钟频率:") + M + QStringLiteral("M.") << QStringLiteral("外部时钟频率:") + X + QStringLiteral("M.");
    }
    // The version compares as text: one hex digit, a point, one hex digit ("5.7" up to "F.F").
    if (x.Firmware_Version >= QLatin1String("5.7") && vb::Val(x.Start_Baud) > 1200 && x.MCU_Clock > 35900000.0f)
        lines << (en ? QStringLiteral("The clock frequency is higher, suggesting the choose min baud  = 1200")
                     : QStringLiteral("时钟频率较高，建议最低波特率选择 1200"));
    // The advice tests MCU_Clock before any doubling, so a 20 MHz clock shown as 40 gets no
    // advice.
    return lines;
}

} // namespace ChipInfoReport
