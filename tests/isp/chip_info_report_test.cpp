// The chip information report and the clock lines as data: the lines and labels by series,
// the MHz text and the clock advice threshold, each as a table of cases.

#include "isp/ChipInfoReport.h"

#include <gtest/gtest.h>

using namespace ChipInfoReport;

namespace {

// Each row runs info_plan and checks its head lines, tail lines, option report, double-speed
// reading and fixed-notes flag. A mode of 0 adds the Chinese version line, and an empty model
// drops the type line. Status 0x08 reads Yes and 0xF7 reads No, so bit 3 decides. Series C to H
// choose an option report and no double-speed value.
TEST(ChipInfoReport, InfoLinesBySeries)
{
    // Fields in the order info_plan takes them, followed by the expected head lines, tail lines,
    // option report and double-speed value; an empty optional means no double-speed line is
    // planned.
    struct Row {
        const char *model, *version, *letter;
        int status;
        bool fixed;
        int mode;
        QStringList head, tail;
        OptionReport report;
        std::optional<bool> doubleSpeed;
    };
    // The Chinese version line is this prefix followed by the version and letter, for example
    // "5.7A", or just "B" when the version is empty.
    const QString cn = QStringLiteral("Chinese:MCU 固件版本号: ");
    const Row rows[] = {
        {"QMK25C8052", "5.7", "A", 0x08, false, 0,
         {"MCU Type is: QMK25C8052", "MCU Firmware Version: 5.7A", cn + "5.7A"}, {"Double speed: Yes"}, OptionReport::None, true},
        {"QMK25C8052", "5.7", "A", 0xF7, false, 1, {"MCU Type is: QMK25C8052", "MCU Firmware Version: 5.7A"},
         {"Double speed: No"}, OptionReport::None, false},
        {"", "", "B", 0xFF, false, 0, {"MCU Firmware Version: B", cn + "B"}, {"Double speed: Unknown"}, OptionReport::None, false},
        {"X", "6.A", "C", 0, false, 1, {"MCU Type is: X", "MCU Firmware Version: 6.AC"}, {}, OptionReport::C, std::nullopt},
        {"X", "5.7", "D", 0, false, 1, {"MCU Type is: X", "MCU Firmware Version: 5.7D"}, {}, OptionReport::EFG, std::nullopt},
        {"X", "5.7", "G", 0, false, 1, {"MCU Type is: X", "MCU Firmware Version: 5.7G"}, {}, OptionReport::EFG, std::nullopt},
        {"X", "5.7", "H", 0, false, 1, {"MCU Type is: X", "MCU Firmware Version: 5.7H"}, {}, OptionReport::H, std::nullopt},
        {"X", "5.7", "I", 0, false, 1, {"MCU Type is: X", "MCU Firmware Version: 5.7I"}, {}, OptionReport::None, std::nullopt},
        {"X", "5.7", "G", 0, true, 1, {"MCU Type is: X", "MCU Firmware Version: 5.7G"}, fixed_notes(1), OptionReport::None,
         std::nullopt},
    };
    for (const Row &r : rows) {
        const InfoPlan p = info_plan(r.model, r.version, r.letter, r.status, r.fixed, r.mode);
        // Failure tag made of the letter and the status in decimal, e.g. "A8" for 0x08 or "A247"
        // for 0xF7; rows sharing letter and status share a tag.
        const QString at = QString::fromLatin1(r.letter) + QString::number(r.status);
        EXPECT_EQ(p.headLines, r.head) << at.toStdString();
        EXPECT_EQ(p.tailLines, r.tail) << at.toStdString();
        EXPECT_EQ(p.report, r.report) << at.toStdString();
        EXPECT_EQ(p.doubleSpeed, r.doubleSpeed) << at.toStdString();
        EXPECT_EQ(p.fixedNotes, r.fixed);
    }
}

// With argument 0, fixed_note_labels plans 13 label steps, indexed from 1. The first three are
// laid out in a column, and the last is hidden.
TEST(ChipInfoReport, FixedNoteLabels)
{
    const auto steps = fixed_note_labels(0);
    ASSERT_EQ(steps.size(), 13u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(steps[i - 1].index, i);
        // The tops step by 500: index 1 sits at 1000, 2 at 1500 and 3 at 2000.
        EXPECT_EQ(*steps[i - 1].top, 500 + 500 * i);
        EXPECT_EQ(*steps[i - 1].left, 850);
        EXPECT_TRUE(*steps[i - 1].visible);
        EXPECT_FALSE(*steps[i - 1].enabled);
    }
    EXPECT_EQ(*steps[1].caption, QStringLiteral("下次冷启动后P1.0/P1.1 = 0/0才可以下载程序"));
    EXPECT_EQ(steps[12].index, 13);
    EXPECT_FALSE(*steps[12].visible);
}

// Linear search over the plan's steps by label index; nullptr means info_labels left that label
// out. The returned pointer lives only as long as p does.
const LabelStep *stepOf(const LabelPlan &p, int index)
{
    for (const auto &s : p.steps)
        if (s.index == index)
            return &s;
    return nullptr;
}

// The last argument of info_labels is label 2's current top, 1550 here. It is used only when there
// is no model line to place label 2 under.
TEST(ChipInfoReport, InfoLabelsBySeries)
{
    // C to H belong to the option reports: the page is not touched.
    for (const char *l : {"C", "D", "E", "F", "G", "H"})
        EXPECT_FALSE(info_labels("X", "5.7", l, 0, 1550).reset) << l;

    // I: the reset and labels 0 and 15 only.
    const LabelPlan i = info_labels("X", "5.7", "I", 0, 1550);
    EXPECT_TRUE(i.reset);
    EXPECT_EQ(i.steps.size(), 2u);

    // A with a model and a version; double speed from bit 3.
    const LabelPlan a = info_labels("QMK25C8052", "5.7", "A", 0x08, 1550);
    EXPECT_EQ(*stepOf(a, 1)->caption, QStringLiteral("MCU Type is:                      QMK25C8052"));
    // With a model line, label 2 goes 230 below label 1's fixed top of 800, which gives 1030.
    EXPECT_EQ(*stepOf(a, 2)->top, 800 + 230);
    EXPECT_EQ(*stepOf(a, 2)->caption, QStringLiteral("MCU Firmware Version / MCU 固件版本号: 5.7A"));
    EXPECT_EQ(*stepOf(a, 3)->caption, QStringLiteral("Double speed (6 clock) / 双倍速:       Yes"));
    EXPECT_EQ(*stepOf(a, 3)->top, 1500);

    // No model: label 1 stays hidden, label 2 goes 230 below its current place.
    const LabelPlan noModel = info_labels("", "5.7", "A", 0xF7, 1550);
    EXPECT_EQ(stepOf(noModel, 1), nullptr);
    // Without a model, the offset is taken from the passed-in top instead: 1550 + 230 = 1780.
    EXPECT_EQ(*stepOf(noModel, 2)->top, 1550 + 230);
    EXPECT_EQ(*stepOf(noModel, 3)->caption, QStringLiteral("Double speed (6 clock) / 双倍速:       No"));

    // Version byte 0: no version label; B reads Unknown.
    const LabelPlan b = info_labels("QMK25LE8052", "", "B", 0x08, 1550);
    EXPECT_EQ(stepOf(b, 2), nullptr);
    EXPECT_EQ(*stepOf(b, 3)->caption, QStringLiteral("Double speed (6 clock) / 双倍速:     Unknown"));
}

// The second argument is the decimal separator. Trailing zeros are dropped, so 12 MHz prints as
// "12".
TEST(ChipInfoReport, MhzText)
{
    EXPECT_EQ(mhz_text(11059200.0 / 1e6, u'.'), QStringLiteral("11.0592"));
    EXPECT_EQ(mhz_text(12000000.0 / 1e6, u'.'), QStringLiteral("12"));
    // A 22.1184 MHz clock divided by 2e6 gives the same 11.0592 as a halved clock would.
    EXPECT_EQ(mhz_text(22118400.0 / 2e6, u'.'), QStringLiteral("11.0592"));
    EXPECT_EQ(mhz_text(11059200.0 / 1e6, u','), QStringLiteral("11,0592"));
    EXPECT_EQ(mhz_text(1.0 / 3.0, u'.'), QStringLiteral("0.333333333333333")); // 15 significant digits
}

// Each row fills ClockFacts and checks the lines clock_lines returns. For series A, Double_Speed
// halves the external clock, and an Internal_Oscillator of 32 doubles the internal one first:
// 22.1184 becomes 44.2368 internal and 22.1184 external. Mode 0 writes Chinese "M." lines and mode
// 1 English "MHz." lines. Series B, D and E give a single line.
TEST(ChipInfoReport, ClockLinesBySeries)
{
    struct Row {
        const char *letter;
        float clock;
        int internal;
        bool doubleSpeed;
        const char *chipState;
        int mode;
        QStringList lines;
    };
    const Row rows[] = {
        {"A", 22118400.f, 0, true, "", 0, {"内部时钟频率:22.1184M.", "外部时钟频率:11.0592M."}},
        {"A", 22118400.f, 32, true, "", 0, {"内部时钟频率:44.2368M.", "外部时钟频率:22.1184M."}},
        {"A", 11059200.f, 0, false, "", 1, {"Internal clock:11.0592MHz.", "External clock:11.0592MHz."}},
        {"E", 22118400.f, 0, true, "1", 0, {"Clock:22.1184MHz./时钟频率:22.1184M."}},
        {"D", 12000000.f, 0, false, "", 1, {"Clock:12MHz."}},
        {"B", 11059200.f, 0, true, "", 0, {"Internal clock:11.0592MHz./内部时钟频率:11.0592M."}},
        // C halves by the chip's option, not by Double_Speed.
        {"C", 22118400.f, 0, false, "1", 0, {"内部时钟频率:22.1184M.", "外部时钟频率:11.0592M."}},
        {"C", 22118400.f, 0, true, "", 0, {"内部时钟频率:22.1184M.", "外部时钟频率:22.1184M."}},
        {"H", 22118400.f, 0, true, "1", 1, {"Internal clock:22.1184MHz.", "External clock:11.0592MHz."}},
    };
    for (const Row &r : rows) {
        ClockFacts x;
        x.Firmware_Letter = r.letter;
        x.MCU_Clock = r.clock;
        x.Internal_Oscillator = r.internal;
        x.Double_Speed = r.doubleSpeed;
        x.chipDoubleSpeedState = r.chipState;
        x.English_Mode = r.mode;
        // Version 5.6 and a start baud of 9600 keep the advice line out, so each row sees only its
        // clock lines.
        x.Firmware_Version = "5.6";
        x.Start_Baud = "9600";
        EXPECT_EQ(clock_lines(x, u'.'), r.lines) << r.letter << r.internal;
    }
}

// Series D gives exactly one clock line, so a second line can only be the advice. The advice needs
// a version of at least 5.7 ("F.F" counts, an empty one does not), a start baud of 2400 and a
// clock of at least 36 MHz.
TEST(ChipInfoReport, ClockAdviceThreshold)
{
    struct Row {
        const char *version, *startBaud;
        float clock;
        int internal;
        bool advice;
    };
    const Row rows[] = {
        {"5.7", "2400", 36000000.f, 0, true},  {"F.F", "2400", 36000000.f, 0, true}, {"5.7", "1200", 36000000.f, 0, false},
        {"5.7", "2400", 35900000.f, 0, false}, {"5.6", "2400", 36000000.f, 0, false}, {"", "2400", 36000000.f, 0, false},
        // The doubling for the internal oscillator does not count.
        {"5.7", "2400", 20000000.f, 32, false},
    };
    for (const Row &r : rows) {
        ClockFacts x;
        x.Firmware_Letter = "D";
        x.MCU_Clock = r.clock;
        x.Internal_Oscillator = r.internal;
        x.Firmware_Version = r.version;
        x.Start_Baud = r.startBaud;
        const QStringList lines = clock_lines(x, u'.');
        EXPECT_EQ(lines.size(), r.advice ? 2 : 1) << r.version << " " << r.startBaud << " " << r.clock;
        if (r.advice) {
            EXPECT_EQ(lines.last(), QStringLiteral("时钟频率较高，建议最低波特率选择 1200"));
        }
    }
}

} // namespace
