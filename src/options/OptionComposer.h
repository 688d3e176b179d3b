#pragma once
// Composing the option bytes that the option panel describes: the family's default bytes, one
// bit forced for each selected option button (a row whose value is "True"), then the watchdog
// prescaler code in bits 0 to 2 of the prescaler byte. The family composers are pure: they read
// only the section's row values, the prescaler text and the masks.

#include "options/OptionState.h"

#include <optional>

// The prescaler combo's text as a code: "2" .. "256" give 0 .. 7; any other text, and no
// control (nullopt), give 7.
int prescaler_code(const std::optional<QString> &text);

// Family composers; the suffix is the family code. prescalerText is the prescaler combo's text
// (nullopt when the control cannot be found); families 0 to 2 do not read it.
OptionByteTable compose_option_bytes_0(const OptionTable &table, const MaskTables &masks);
OptionByteTable compose_option_bytes_1(const OptionTable &table, const MaskTables &masks);
OptionByteTable compose_option_bytes_2(const OptionTable &table, const MaskTables &masks);
OptionByteTable compose_option_bytes_3_5(const OptionTable &table, const std::optional<QString> &prescalerText,
                                         const MaskTables &masks);
OptionByteTable compose_option_bytes_6(const OptionTable &table, const std::optional<QString> &prescalerText,
                                         const MaskTables &masks);
OptionByteTable compose_option_bytes_7(const OptionTable &table, const std::optional<QString> &prescalerText,
                                         const MaskTables &masks);

// The composer of a family; nullopt for a code outside 0..7.
std::optional<OptionByteTable> composeFamilyOptionBytes(McuFamily family, const OptionTable &table,
                                                        const std::optional<QString> &prescalerText,
                                                        const MaskTables &masks);

// The option panel as the composer sees it. The panel's own code reads the controls into the
// value column of the family's section and gives the prescaler combo's text.
class OptionPanelReader {
public:
    virtual ~OptionPanelReader() = default;
    // Empties the family's value column, then stores each option button's value ("True" or
    // "False") and the prescaler's list index in its row.
    virtual void read_option_panel() = 0;
    // The text of comWDT_Prescalar; nullopt when the control cannot be found.
    virtual std::optional<QString> prescalerText() const = 0;
};

// Reads the panel, composes the family's bytes into Option_Bytes and decodes them into
// Panel_Option_State. For a code outside 0..7 only the panel is read.
void compose_option_bytes(OptionState &s, McuFamily family, OptionPanelReader &panel);
