/*
 * Turns the option panel's selections into the option bytes of one family. compose starts from the
 * family's default step and applies the bit code of each row the panel marked "True". Then, for
 * families with a prescaler byte and a WDT_Prescalar row, it writes the prescaler code into bits 0
 * to 2. Each family composer only binds a fixed section, last row, default step and prescaler byte
 * to compose. compose_option_bytes reads the panel first, runs the family's composer, and then
 * decodes the result into the panel states.
 */
#include "options/OptionComposer.h"

namespace {

struct Composer {
    OptionSection section;
    int lastRow;
    void (*defaultStep)(OptionByteTable &);
    int prescalerByte; // -1: the family has no prescaler
};

// Rows are applied in index order to the same byte variable. If two selected rows name one byte,
// both take effect, the later one on top of the earlier.
OptionByteTable compose(const Composer &c, const OptionTable &table, const std::optional<QString> &prescalerText,
                        const MaskTables &masks)
{
    OptionByteTable bytes;
    c.defaultStep(bytes);
    for (int r = 0; r <= c.lastRow; ++r) {
        const OptionRow &row = *table.row(c.section, r);
        // The comparison is exact, so values such as "true" or " True" count as unselected.
        if (row.Current_Value != u"True")
            continue; // only the selected button of a group acts
        if (const auto code = parseBitCode(row.Bit_Code)) {
            vb::Integer &b = bytes.bytes[static_cast<std::size_t>(code->Byte_No)].Byte_Value;
            b = applyChoice(*code, b, masks);
        }
    }
    if (c.prescalerByte < 0)
        return bytes;
    bool hasPrescalerRow = false;
    for (int r = 0; r <= c.lastRow && !hasPrescalerRow; ++r)
        hasPrescalerRow = table.row(c.section, r)->Key == u"WDT_Prescalar";
    if (!hasPrescalerRow)
        return bytes;
    vb::Integer &p = bytes.bytes[static_cast<std::size_t>(c.prescalerByte)].Byte_Value;
    // Keeps bits 3 to 7 and replaces bits 0 to 2. For example, a byte of 255 with the text "64"
    // gives (255 & 248) | 5 = 253.
    p = static_cast<vb::Integer>((p & 248) | prescaler_code(prescalerText));
    return bytes;
}

const Composer kFamily0{OptionSection::S0, 4, set_default_option_bytes_0, -1};
const Composer kFamily1{OptionSection::S1, 4, set_default_option_bytes_0, -1};
const Composer kFamily2{OptionSection::S2, 44, set_default_option_bytes_2, -1};
const Composer kFamilies3to5{OptionSection::S4, 55, set_default_option_bytes_4, 3};
const Composer kFamily6{OptionSection::S5, 50, set_default_option_bytes_5, 3};
const Composer kFamily7{OptionSection::S6, 52, set_default_option_bytes_6, 4};

} // namespace

int prescaler_code(const std::optional<QString> &text)
{
    static const char *const kTexts[] = {"2", "4", "8", "16", "32", "64", "128", "256"};
    // Each text is matched exactly against the list, and its index is the code, so "2" gives 0 and
    // "128" gives 6.
    if (text) {
        for (int code = 0; code < 8; ++code) {
            if (*text == QLatin1String(kTexts[code]))
                return code;
        }
    }
    // Unknown text and a missing control both fall back to 7, which is the code for "256".
    return 7;
}

OptionByteTable compose_option_bytes_0(const OptionTable &table, const MaskTables &masks)
{
    return compose(kFamily0, table, std::nullopt, masks);
}

OptionByteTable compose_option_bytes_1(const OptionTable &table, const MaskTables &masks)
{
    return compose(kFamily1, table, std::nullopt, masks);
}

OptionByteTable compose_option_bytes_2(const OptionTable &table, const MaskTables &masks)
{
    return compose(kFamily2, table, std::nullopt, masks);
}

OptionByteTable compose_option_bytes_3_5(const OptionTable &table, const std::optional<QString> &prescalerText,
                                         const MaskTables &masks)
{
    return compose(kFamilies3to5, table, prescalerText, masks);
}

OptionByteTable compose_option_bytes_6(const OptionTable &table, const std::optional<QString> &prescalerText,
                                       const MaskTables &masks)
{
    return compose(kFamily6, table, prescalerText, masks);
}

OptionByteTable compose_option_bytes_7(const OptionTable &table, const std::optional<QString> &prescalerText,
                                       const MaskTables &masks)
{
    return compose(kFamily7, table, prescalerText, masks);
}

std::optional<OptionByteTable> composeFamilyOptionBytes(McuFamily family, const OptionTable &table,
                                                        const std::optional<QString> &prescalerText,
                                                        const MaskTables &masks)
{
    switch (family.code) {
    case 0: return compose_option_bytes_0(table, masks);
    case 1: return compose_option_bytes_1(table, masks);
    case 2: return compose_option_bytes_2(table, masks);
    case 3:
    case 4:
    case 5: return compose_option_bytes_3_5(table, prescalerText, masks);
    case 6: return compose_option_bytes_6(table, prescalerText, masks);
    case 7: return compose_option_bytes_7(table, prescalerText, masks);
    default: return std::nullopt;
    }
}

void compose_option_bytes(OptionState &s, McuFamily family, OptionPanelReader &panel)
{
    // The panel must be read first, because the composer takes its row values and prescaler text
    // from what this call stores.
    panel.read_option_panel();
    const auto bytes = composeFamilyOptionBytes(family, s.Option_Table, panel.prescalerText(), s.masks());
    // An unknown family leaves Option_Bytes and Panel_Option_State as they were.
    if (!bytes)
        return;
    s.Option_Bytes = *bytes;
    decode_panel_options(s, family);
}
