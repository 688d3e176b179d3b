#pragma once
// The look-ups of the device database and the small model rules other subsystems ask
// for. Pure logic: what they need from the window or from other
// subsystems (txtDevice's text, the Option0(0) choice of the option panel, the firmware letter and
// version of the handshake, AP_File.Last_Index, English_Mode) comes in as parameters. No message
// boxes here: a look-up that finds nothing returns "", and the subsystem edge (Devices) shows the
// message.

#include "base/vb.h"
#include "devices/DeviceCache.h"
#include "devices/DeviceRecord.h"
#include "devices/DeviceState.h"

#include <QString>

#include <optional>
#include <vector>

namespace DeviceLookup {

// The chip ID is trimmed; a two-character ID is searched in block 1 only, any other
// in blocks 2 to 6 (rows 0..73 each), comparing c1 exactly. Result: c9 of the first match, with
// its block and row in table and row; "" with table = row = 32767 when nothing matches.
// By design, an empty ID meets the first empty c1 of block 2 (row 16): "" with 2 and 16.
QString find_device_by_ID(const DeviceCache &cache, const QString &id, vb::Integer &table, vb::Integer &row);

// Searches blocks 0 to 6 (block 7 never), rows 0..73, for the first row whose c9
// equals model exactly (case-sensitive, not trimmed). On a match: dev filled from the row
// (ISP_Range_Start kept), result = model. Not found: dev untouched, result "". Only dev changes:
// the values that follow the selected model are set apart (set_selected_model_values).
// An empty model is not found: matching the first empty row would fill the record with zeros.
QString load_device_by_name(const DeviceCache &cache, const QString &model, DeviceRecord &dev);

// The same look-up as a value, for checking a model before anything changes: the record of the
// first row whose c9 equals model exactly (ISP_Range_Start 0); nullopt when none matches or the
// model is empty.
std::optional<DeviceRecord> lookup_device_by_name(const DeviceCache &cache, const QString &model);

// the same look-up keyed by chip ID: compares c1 instead of c9, blocks 0 to 6 in
// order, first match. Its caller passes Alt_Chip_ID to reach a block-4 twin row. An empty ID is
// not found either.
QString load_device_by_name_2(const DeviceCache &cache, const QString &chipID, DeviceRecord &dev);

// ICE_ROM_Name (the model's ICE_ROM_File, trimmed), ICE_Supported (True when that names a file)
// and MCU_Block_Size (128 for family 0, else 512) from Selected_MCU. These three belong to the
// selected model alone: a record filled for the chip on the wire or for the offline board's
// second model must not change the block size or emulator file that the next download uses.
void set_selected_model_values(DeviceState &state);

// Fills dev from one row as the look-ups do (every member but ISP_Range_Start, which is kept).
void fill_device_record(const DeviceCache &cache, int block, int row, DeviceRecord &dev);

// show_ISP_range, without the window: the ISP range start of the selected model and
// the two texts that txtISP_reange(0) and (1) show. The caller stores ISP_Range_Start into
// Selected_MCU and writes the boxes (border style none).
struct IspRangeView {
    vb::Long ISP_Range_Start = 0;
    QString Start_Text; // txtISP_reange(0): AP_Start as four hex digits
    QString End_Text;   // txtISP_reange(1): AP_End, or ISP_Range_Start - 1 (families 1 and 2
                        // with AP_Up_To_ISP), as the last four hex digits
};
IspRangeView show_ISP_range(const DeviceRecord &selected, const QString &txtDeviceText);

// is_PCA_model: 255 for a family other than 0; else 64, or 32 for the eight PCA
// models, OR 8 when Option0(0) is selected.
vb::Integer is_PCA_model(vb::Integer family, const QString &txtDeviceText, bool option0Selected);

// get_erase_block_count: the number of 512-byte blocks to erase for the listed models
// of series A, B and C, 255 otherwise.
vb::Integer get_erase_block_count(const QString &firmwareLetter, const QString &firmwareVersion, vb::Long apFileLastIndex,
                                  const QString &txtDeviceText);

// build_device_tree, without the window: the nodes in the order they are added.
// Family nodes have an empty parentKey. When English_Mode is not 0 the list is empty.
struct DeviceTreeNode {
    QString parentKey;
    QString key;
    QString text;
    bool operator==(const DeviceTreeNode &) const = default;
};
std::vector<DeviceTreeNode> device_tree_nodes(const DeviceCache &cache, vb::Integer English_Mode);

// True when the key names a family node (its first six characters are "Family").
bool isFamilyKey(const QString &key);

} // namespace DeviceLookup
