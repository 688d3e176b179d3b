/*
 * Builds each MCU family's default option bytes from fixed per-family tables with one entry per
 * option byte. Each table row holds a start value, an AND mask and an OR mask for one byte.
 * fillColumn copies one of those three columns into an OptionByteTable. defaultStep loads all
 * three columns in order and then folds each byte into (Or_Mask | Byte_Value) & And_Mask. The
 * public functions bind a table to this logic, and set_family_default_option_bytes picks one by
 * family code, with families 0 and 1 sharing one table and 3 to 5 sharing another.
 */
#include "options/OptionBytes.h"

#include <span>

namespace {

// One table row: the start value and the two masks of one option byte, copied into the matching
// OptionByteEntry fields.
struct DefaultByte {
    vb::Integer Byte_Value, And_Mask, Or_Mask;
};

// clang-format off
// Families 0 and 1. Bytes 0 to 7 are unrestricted (255 in all three columns), as in every
// other family; the double-speed choice sets or clears bit 3 of byte 1 in column 0.
const DefaultByte kDefaults0[kOptionByteCount] = {
    // Byte_Value And_Mask Or_Mask      byte
    {255,        255,     255},       // 0
    {255,        255,     255},       // 1
    {255,        255,     255},       // 2
    {255,        255,     255},       // 3
    {255,        255,     255},       // 4
    {255,        255,     255},       // 5
    {255,        255,     255},       // 6
    {255,        255,     255},       // 7
    {255,        255,     255},       // 8
    {255,        255,     255},       // 9
    {255,        255,     255},       // 10
    {255,        255,     255},       // 11
    {255,        255,     255},       // 12
    {255,        255,     255},       // 13
    {255,        255,     255},       // 14
    {255,        255,     255},       // 15
    {255,        255,     252},       // 16 (Or 0xFC)
};

// Family 2.
const DefaultByte kDefaults2[kOptionByteCount] = {
    // Byte_Value And_Mask Or_Mask      byte
    {255,        255,     255},       // 0
    {255,        253,     32},        // 1 (And 0xFD, Or 0x20)
    {255,        255,     255},       // 2
    {255,        255,     255},       // 3
    {255,        255,     255},       // 4
    {255,        255,     255},       // 5
    {255,        255,     255},       // 6
    {255,        255,     255},       // 7
    {255,        255,     255},       // 8
    {255,        255,     255},       // 9
    {255,        255,     255},       // 10
    {255,        255,     255},       // 11
    {255,        255,     255},       // 12
    {255,        255,     255},       // 13
    {255,        255,     255},       // 14
    {255,        255,     255},       // 15
    {255,        255,     252},       // 16 (Or 0xFC)
};

// Families 3, 4 and 5.
const DefaultByte kDefaults4[kOptionByteCount] = {
    // Byte_Value And_Mask Or_Mask      byte
    {255,        255,     255},       // 0
    {255,        255,     255},       // 1
    {255,        255,     253},       // 2 (Or 0xFD)
    {255,        255,     80},        // 3 (Or 0x50)
    {255,        255,     255},       // 4
    {255,        255,     255},       // 5
    {255,        255,     255},       // 6
    {255,        255,     255},       // 7
    {255,        247,     240},       // 8 (And 0xF7, Or 0xF0)
    {255,        255,     255},       // 9
    {255,        255,     255},       // 10
    {255,        255,     255},       // 11
    {255,        255,     255},       // 12
    {255,        255,     255},       // 13
    {255,        255,     255},       // 14
    {255,        255,     255},       // 15
    {255,        255,     255},       // 16
};

// Family 6.
const DefaultByte kDefaults5[kOptionByteCount] = {
    // Byte_Value And_Mask Or_Mask      byte
    {255,        255,     191},       // 0 (Or 0xBF)
    {255,        255,     255},       // 1
    {255,        255,     53},        // 2 (Or 0x35)
    {255,        255,     80},        // 3 (Or 0x50)
    {255,        255,     255},       // 4
    {255,        255,     255},       // 5
    {255,        255,     255},       // 6
    {255,        255,     255},       // 7
    {255,        247,     240},       // 8 (And 0xF7, Or 0xF0)
    {255,        255,     255},       // 9
    {255,        255,     255},       // 10
    {255,        255,     255},       // 11
    {255,        255,     255},       // 12
    {255,        255,     255},       // 13
    {255,        255,     255},       // 14
    {255,        255,     255},       // 15
    {255,        255,     255},       // 16
};

// Family 7.
const DefaultByte kDefaults6[kOptionByteCount] = {
    // Byte_Value And_Mask Or_Mask      byte
    {255,        255,     63},        // 0 (Or 0x3F)
    {255,        255,     255},       // 1
    {255,        255,     255},       // 2
    {255,        255,     189},       // 3 (Or 0xBD)
    {255,        255,     80},        // 4 (Or 0x50)
    {255,        255,     255},       // 5
    {255,        255,     255},       // 6
    {255,        255,     255},       // 7
    {255,        255,     240},       // 8 (Or 0xF0)
    {255,        255,     255},       // 9
    {255,        255,     255},       // 10
    {255,        255,     255},       // 11
    {255,        255,     255},       // 12
    {255,        255,     255},       // 13
    {255,        255,     255},       // 14
    {255,        255,     255},       // 15
    {255,        255,     255},       // 16
};
// clang-format on

void fillColumn(OptionByteTable &table, const DefaultByte (&rows)[kOptionByteCount], vb::Integer column)
{
    // Walks every byte index; both the family table and table.bytes have kOptionByteCount entries,
    // so rows and bytes match one to one.
    for (int b = 0; b < kOptionByteCount; ++b) {
        OptionByteEntry &e = table.bytes[static_cast<std::size_t>(b)];
        const DefaultByte &d = rows[b];
        switch (column) {
        case 0: e.Byte_Value = d.Byte_Value; break;
        case 1: e.And_Mask = d.And_Mask; break;
        case 2: e.Or_Mask = d.Or_Mask; break;
        // For a column outside 0 to 2, this returns on the first byte, so nothing is written and
        // the table is left as it was.
        default: return;
        }
    }
}

// Filler is any callable taking the table and a column number; the public column fillers are
// passed as plain function pointers.
template <typename Filler>
void defaultStep(OptionByteTable &table, Filler fill)
{
    // All three columns must be loaded before folding, because the fold reads every field of each
    // entry. A column left unloaded would keep whatever the table held, which is zero for a
    // freshly built table.
    for (vb::Integer column = 0; column <= 2; ++column)
        fill(table, column);
    // Folds each byte. For family 2's byte 1 (start 255, And 253, Or 32), this gives (32 | 255) &
    // 253 = 253.
    for (OptionByteEntry &e : table.bytes)
        e.Byte_Value = static_cast<vb::Integer>((e.Or_Mask | e.Byte_Value) & e.And_Mask);
}

} // namespace

// Each filler binds one table to fillColumn, so it can be called for a single column without
// running the fold.
void fill_option_byte_column_0(OptionByteTable &table, vb::Integer column) { fillColumn(table, kDefaults0, column); }
void fill_option_byte_column_2(OptionByteTable &table, vb::Integer column) { fillColumn(table, kDefaults2, column); }
void fill_option_byte_column_4(OptionByteTable &table, vb::Integer column) { fillColumn(table, kDefaults4, column); }
void fill_option_byte_column_5(OptionByteTable &table, vb::Integer column) { fillColumn(table, kDefaults5, column); }
void fill_option_byte_column_6(OptionByteTable &table, vb::Integer column) { fillColumn(table, kDefaults6, column); }

// Each default step overwrites the start value and both masks of every byte, so the result does
// not depend on what the table held before; the Unused field is not touched.
void set_default_option_bytes_0(OptionByteTable &table) { defaultStep(table, fill_option_byte_column_0); }
void set_default_option_bytes_2(OptionByteTable &table) { defaultStep(table, fill_option_byte_column_2); }
void set_default_option_bytes_4(OptionByteTable &table) { defaultStep(table, fill_option_byte_column_4); }
void set_default_option_bytes_5(OptionByteTable &table) { defaultStep(table, fill_option_byte_column_5); }
void set_default_option_bytes_6(OptionByteTable &table) { defaultStep(table, fill_option_byte_column_6); }

// Switches on family.code alone. The case labels fall through, so families 0 and 1 get the same
// bytes, as do 3, 4 and 5.
bool set_family_default_option_bytes(OptionByteTable &table, McuFamily family)
{
    switch (family.code) {
    case 0:
    case 1: set_default_option_bytes_0(table); return true;
    case 2: set_default_option_bytes_2(table); return true;
    case 3:
    case 4:
    case 5: set_default_option_bytes_4(table); return true;
    case 6: set_default_option_bytes_5(table); return true;
    case 7: set_default_option_bytes_6(table); return true;
    // Any other code, including a negative one, returns false without touching the table.
    default: return false;
    }
}
