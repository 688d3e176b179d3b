#pragma once
// The option bytes while they are composed: 17 bytes of start value, AND mask and OR mask, and
// the default step of each family, which loads the family's values and combines them into the
// default option bytes. Only Byte_Value is read elsewhere.

#include "options/BitCode.h"
#include "options/tables/OptionSections.h"

struct OptionByteEntry {
    vb::Integer Byte_Value = 0; // column 0: the composed option byte
    vb::Integer And_Mask = 0;   // column 1
    vb::Integer Or_Mask = 0;    // column 2
    vb::Integer Unused = 0;     // column 3: never written
    bool operator==(const OptionByteEntry &) const = default;
};

struct OptionByteTable {
    std::array<OptionByteEntry, kOptionByteCount> bytes{};
    bool operator==(const OptionByteTable &) const = default;
};

// Column fillers: column 0, 1 or 2 of bytes 0..16 from the family's table; any other column
// number writes nothing. The suffix is the option section of the families served.
void fill_option_byte_column_0(OptionByteTable &table, vb::Integer column); // families 0 and 1
void fill_option_byte_column_2(OptionByteTable &table, vb::Integer column); // family 2
void fill_option_byte_column_4(OptionByteTable &table, vb::Integer column); // families 3, 4, 5
void fill_option_byte_column_5(OptionByteTable &table, vb::Integer column); // family 6
void fill_option_byte_column_6(OptionByteTable &table, vb::Integer column); // family 7

// Default steps: columns 0 to 2 of all 17 bytes, then Byte_Value = (Or_Mask Or Byte_Value)
// And And_Mask.
void set_default_option_bytes_0(OptionByteTable &table);
void set_default_option_bytes_2(OptionByteTable &table);
void set_default_option_bytes_4(OptionByteTable &table);
void set_default_option_bytes_5(OptionByteTable &table);
void set_default_option_bytes_6(OptionByteTable &table);

// The default step of a family (family 1 shares family 0's); false, and nothing written, for a
// code outside 0..7.
bool set_family_default_option_bytes(OptionByteTable &table, McuFamily family);
