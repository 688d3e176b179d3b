/*
 * Decodes the chip's option bytes into the value column of one option section, so the report code
 * can tell which options the chip holds. Each load function passes decode a fixed section, last
 * row and prescaler byte. decode first resets the values, then marks each row that has a parsable
 * bit code "1" or "0" by testing the named chip byte with choiceHolds. For sections with a
 * prescaler byte, it then writes the prescaler line, using the power-on watchdog row's value that
 * the row loop has just set.
 */
#include "options/ChipOptionValues.h"

#include "options/tables/OptionTableBuilders.h"

namespace {

struct Decoder {
    OptionSection section;
    int lastRow;
    int prescalerByte; // -1: the section has no prescaler row
};

// Linear scan of rows 0 to lastRow; the first row with exactly this key wins, and -1 means no row
// has it.
int firstRowWithKey(const OptionTable &t, const Decoder &d, const QString &key)
{
    for (int r = 0; r <= d.lastRow; ++r) {
        if (t.row(d.section, r)->Key == key)
            return r;
    }
    return -1;
}

void decode(OptionState &s, const Decoder &d, McuFamily selected, vb::Integer English_Mode)
{
    reset_option_values(s.Option_Table, selected, English_Mode);
    for (int r = 0; r <= d.lastRow; ++r) {
        OptionRow &row = *s.Option_Table.row(d.section, r);
        // Rows with an empty or unparsable code keep the value that reset_option_values left in
        // them.
        if (row.Bit_Code.isEmpty())
            continue;
        const auto code = parseBitCode(row.Bit_Code);
        if (!code)
            continue; // a code that names no option byte or mask is left out
        const bool holds = choiceHolds(*code, s.Chip_Option_Bytes[static_cast<std::size_t>(code->Byte_No)], s.Bit_Mask);
        row.Current_Value = holds ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (d.prescalerByte < 0)
        return;
    const int prescalerRow = firstRowWithKey(s.Option_Table, d, QStringLiteral("WDT_Prescalar"));
    if (prescalerRow < 0)
        return;
    OptionRow &row = *s.Option_Table.row(d.section, prescalerRow);
    // The prescaler row is marked set whatever the chip holds, so the report always lists it.
    row.Current_Value = QStringLiteral("1");
    const int powerOnRow = firstRowWithKey(s.Option_Table, d, QStringLiteral("Power_On_Run_WDT_YES"));
    const bool startsAtPowerOn = powerOnRow >= 0 && vb::Val(s.Option_Table.row(d.section, powerOnRow)->Current_Value) > 0;
    row.Report_Text = prescalerReportLine(s.Chip_Option_Bytes[static_cast<std::size_t>(d.prescalerByte)], startsAtPowerOn,
                                          English_Mode);
}

} // namespace

QString prescalerReportLine(vb::Integer prescalerByte, bool startsAtPowerOn, vb::Integer English_Mode)
{
    // Maps the low three bits k to 2^(k+1). A byte of 5 gives 1 << 6 = 64, and 255 gives 1 << 8 =
    // 256. This is the same list that prescaler_code reads back as codes 0 to 7.
    const int p = 1 << ((prescalerByte & 7) + 1);
    QString label;
    if (English_Mode != 0)
        label = startsAtPowerOn ? QStringLiteral("Pre-scale time of WDT:               ")
                                : QStringLiteral("Pre-scale time of WDT(did not start): ");
    else
        label = startsAtPowerOn ? QString::fromUtf8("冷启动后内部看门狗预分频数:            ")
                                : QString::fromUtf8("冷启动后内部看门狗预分频数(未启动):     ");
    return label + QString::number(p);
}

void load_chip_option_values_0(OptionState &s, McuFamily selected, vb::Integer English_Mode)
{
    decode(s, {OptionSection::S0, 4, -1}, selected, English_Mode);
}

void load_chip_option_values_1(OptionState &s, McuFamily selected, vb::Integer English_Mode)
{
    // A last row of -1 skips the row loop, and prescalerByte -1 skips the rest, so this decoder
    // only resets the values.
    decode(s, {OptionSection::S1, -1, -1}, selected, English_Mode);
}

void load_chip_option_values_2(OptionState &s, McuFamily selected, vb::Integer English_Mode)
{
    decode(s, {OptionSection::S2, 44, -1}, selected, English_Mode);
}

void load_chip_option_values_4(OptionState &s, McuFamily selected, vb::Integer English_Mode)
{
    decode(s, {OptionSection::S4, 55, 3}, selected, English_Mode);
}

void load_chip_option_values_5(OptionState &s, McuFamily selected, vb::Integer English_Mode)
{
    decode(s, {OptionSection::S5, 50, 3}, selected, English_Mode);
}

void load_chip_option_values_6(OptionState &s, McuFamily selected, vb::Integer English_Mode)
{
    decode(s, {OptionSection::S6, 52, 4}, selected, English_Mode);
}
