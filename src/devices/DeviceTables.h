#pragma once
// The device tables: the rows of the eight blocks as fixed data,
// the eight builders with the column-by-column contract, their loaders and
// build_device_table. Pure logic: they write only the DeviceCache they are given.

#include "base/vb.h"
#include "devices/DeviceCache.h"

namespace DeviceTables {

// Trims blanks only (tabs and other white space stay).
QString trimBlanks(const QString &s);

// Rows of each block: 4, 5, 16, 24, 73, 32, 36, 32 (222 rows).
int rowCount(int block);

// The builders, one per block. Y is accepted and ignored. X is the column to store.
// y_max receives the block's row count and x_max 19, where the caller passes them.
// Result: true when the column is stored; false on an error:
// X = 32767 (X + 1 overflows; nothing is set or stored), or X outside 0..19 (y_max and x_max
// are set, nothing is stored).
bool getMCU_AP_ISP_range_xy0(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy1(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy2(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy3(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy4(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy5(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy6(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);
bool getMCU_AP_ISP_range_xy7(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr, vb::Integer *x_max = nullptr);

// The builder of a block by number (0..7); false for another block number.
bool buildColumn(int block, DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max = nullptr,
                 vb::Integer *x_max = nullptr);

// The loaders: each stores its whole block, column by column. Blocks 0 to 3 start at
// column 1 after the sizing call, blocks 4 to 7 at column 0 again. All but block 4's go on past a
// failing builder call; load_device_table_4 stops at one and returns false.
void load_device_table_0(DeviceCache &cache);
void setMCU_AP_ISP_range_1(DeviceCache &cache);
void load_device_table_2(DeviceCache &cache);
void load_device_table_3(DeviceCache &cache);
bool load_device_table_4(DeviceCache &cache);
void load_device_table_5(DeviceCache &cache);
void load_device_table_6(DeviceCache &cache);
void load_device_table_7(DeviceCache &cache);

// Runs the loaders of blocks 0 to 7 in order. false when block 4's loader failed, which ends the
// build there (never with the fixed data).
bool build_device_table(DeviceCache &cache);

} // namespace DeviceTables
