#pragma once
// Device_Cache: the eight device tables as text, cell (column 0..19, row 0..73,
// block 0..8). Every cell is "" until build_device_table fills blocks 0 to 7; block 8 is never
// written. Held on the heap (13,320 cells), so a Form on the stack stays small.

#include <QString>

#include <vector>

// The columns of a row, named by the DeviceRecord member that the look-up by name fills from
// them.
enum DeviceColumn : int {
    c0_Family = 0,
    c1_Chip_ID = 1,
    c2_AP_Start = 2,
    c3_AP_End = 3,
    c4_AP_End_Alt = 4,
    c5_Data_Start = 5,
    c6_Data_End = 6,
    c7_Reserved_Start = 7,
    c8_Reserved_End = 8,
    c9_Model_Name = 9,
    c10_AP_Up_To_ISP = 10,
    c11_Alt_Chip_ID = 11,
    c12_ICE_ROM_File = 12,
    c13_In_Device_Tree = 13,
    c14_Protocol_GH = 14,
    c15_Parity_On = 15,
    c16_Parity_Even = 16,
    c17_Sum_16 = 17,
    c18_Fixed_Options = 18,
    c19_High_ISP_Boundary = 19,
};

class DeviceCache
{
public:
    static constexpr int kColumns = 20; // c0 .. c19
    static constexpr int kRows = 74;    // rows 0 .. 73 of every block
    static constexpr int kBlocks = 9;   // blocks 0 .. 8 (8 stays empty)

    DeviceCache() : m_cells(static_cast<size_t>(kColumns) * kRows * kBlocks) {}

    static constexpr bool inRange(int column, int row, int block)
    {
        return column >= 0 && column < kColumns && row >= 0 && row < kRows && block >= 0 && block < kBlocks;
    }

    // The cell; the indexes must be in range (callers check with inRange where they may not be).
    const QString &cell(int column, int row, int block) const { return m_cells[index(column, row, block)]; }
    QString &cell(int column, int row, int block) { return m_cells[index(column, row, block)]; }

    bool operator==(const DeviceCache &other) const = default;

private:
    static size_t index(int column, int row, int block)
    {
        return (static_cast<size_t>(block) * kRows + static_cast<size_t>(row)) * kColumns + static_cast<size_t>(column);
    }

    std::vector<QString> m_cells;
};
