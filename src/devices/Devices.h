#pragma once
// The device database on the window: the start-up build of
// Device_Cache, the look-ups with their message box, the ISP range shown in txtISP_reange, and the
// device tree picker over txtDevice. The tables and the rules themselves live in the logic layer
// (DeviceTables.h, DeviceLookup.h); this class reads the window's inputs, calls them and applies
// their results to the controls.

#include "base/vb.h"
#include "form/Form.h"

#include <QObject>
#include <QString>

#include <functional>

class QTreeWidgetItem;
struct FileRecord;

class Devices : public QObject
{
    Q_OBJECT
public:
    explicit Devices(Form &form, QObject *parent = nullptr);

    // fills Device_Cache (start-up, before build_device_tree). False only when block
    // 4's loader failed, which the fixed data cannot make happen.
    bool build_device_table();
    // The button beside txtDevice: shows the tree in the text box's place.
    void Command3_Click();

    // the chip ID to a model name ("" when not found, no message).
    QString find_device_by_ID(const QString &id, vb::Integer &table, vb::Integer &row) const;

    // On a match: dev filled and the key returned; when dev is Selected_MCU, ICE_ROM_Name,
    // ICE_Supported and MCU_Block_Size follow it, and the ISP range and its boxes are recomputed
    // at once, so the boxes show the new model's range without waiting for a settings save. Any
    // other record (Detected_MCU, the offline board's own) leaves those alone. Not found (an empty
    // key included): dev and the three values untouched, the message box "找不到 MCU: " (or, with
    // English_Mode not 0, "Can not find the MCU: ") followed by txtDevice's text, result "".
    QString load_device_by_name(const QString &model, DeviceRecord &dev);
    // The same keyed by chip ID (column c1), for the offline board's image builder.
    QString load_device_by_name_2(const QString &chipID, DeviceRecord &dev);

    // Selected_MCU.ISP_Range_Start from the selected model and txtDevice's text, and
    // the code range in txtISP_reange(0) and (1), border style none. save_main_settings calls it
    // on every save; load_device_by_name calls it on every change of Selected_MCU.
    void show_ISP_range();
    // With the one input this subsystem cannot read yet as a parameter: whether the
    // option panel's Option0(0) is selected. Reads Selected_MCU.Family and txtDevice.
    vb::Integer is_PCA_model(bool option0Selected) const;
    // With the handshake's Firmware_Letter and Firmware_Version as parameters. Reads
    // AP_File.Last_Index and txtDevice.
    vb::Integer get_erase_block_count(const QString &firmwareLetter, const QString &firmwareVersion) const;

    // the picker.
    void build_device_tree();
    void show_device_tree();
    void hide_device_tree();
    void txtDevice_Click();
    void TreeViewDevice_Click();
    // Esc (key code 27) hides the tree; other keys do nothing here.
    void TreeViewDevice_KeyDown(vb::Integer KeyCode, vb::Integer Shift);
    // The tree's third event, with one argument that it ignores: raised when the focus moves
    // from the tree to another control of the window; hides the tree.
    void TreeViewDevice_Validate(vb::Integer &Cancel);

    // For the settings load and save: the key of a node, the node with a key
    // (selected without raising the click), the key of the selected node ("" when none).
    static QString nodeKey(const QTreeWidgetItem *node);
    bool select_device_node(const QString &key);
    QString selected_device_key() const;

private:
    QString reportNotFound(const QString &result);
    // After a look-up filled dev: what follows the selected model, when dev is Selected_MCU.
    void recordFilled(const DeviceRecord &dev);

    Form &f;
};
