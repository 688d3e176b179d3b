/*
 * Devices ties the form's model box, device tree and ISP range boxes to the device cache in
 * f.devices.Device_Cache, handing table building and lookups to DeviceTables and DeviceLookup. A
 * lookup that fills the selected MCU record refreshes the derived model values and the ISP range
 * boxes, and an empty lookup result shows a not-found message in the current language.
 * build_device_tree fills the hidden tree once from DeviceLookup's node list; a click on the model
 * box or Command3 shows it over the box, and Esc, validation or picking a model hides it again.
 * Each node keeps its key in kKeyRole and its text in column 0, and the handlers find models by
 * that key.
 */
#include "devices/Devices.h"

#include "app/ModelSetup.h"
#include "base/Twips.h"
#include "buffers/Buffers.h"
#include "devices/DeviceLookup.h"
#include "devices/DeviceTables.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kKeyRole = Qt::UserRole; // a node's key; column 0 holds its text

double screenDpi(const QWidget *w)
{
    const QScreen *s = w ? w->screen() : nullptr;
    // Falls back to 96 dots per inch when there is no widget or it has no screen, so twip sizes
    // still convert.
    return s ? s->logicalDotsPerInch() : 96.0;
}

} // namespace

Devices::Devices(Form &form, QObject *parent) : QObject(parent), f(form)
{
}

bool Devices::build_device_table()
{
    return DeviceTables::build_device_table(f.devices.Device_Cache);
}

void Devices::Command3_Click()
{
    show_device_tree();
}

QString Devices::find_device_by_ID(const QString &id, vb::Integer &table, vb::Integer &row) const
{
    return DeviceLookup::find_device_by_ID(f.devices.Device_Cache, id, table, row);
}

// An empty result means the lookup failed. The message uses the text in the model box, not the
// name that was looked up. The result is returned unchanged, so both loaders can end with this
// call.
QString Devices::reportNotFound(const QString &result)
{
    if (result.isEmpty()) {
        const QString shown = f.c.txtDevice->text();
        const QString text = f.app.English_Mode != 0 ? QStringLiteral("Can not find the MCU: ") + shown
                                                     : QStringLiteral("找不到 MCU: ") + shown;
        Dialogs::MsgBox(text, Dialogs::vbOKOnly, QString::fromLatin1(SettingsStore::kAppName));
    }
    return result;
}

QString Devices::load_device_by_name(const QString &model, DeviceRecord &dev)
{
    const QString result = DeviceLookup::load_device_by_name(f.devices.Device_Cache, model, dev);
    // Only a found record is passed on. Whether it is the selected MCU is decided inside
    // recordFilled.
    if (!result.isEmpty())
        recordFilled(dev);
    return reportNotFound(result);
}

QString Devices::load_device_by_name_2(const QString &chipID, DeviceRecord &dev)
{
    const QString result = DeviceLookup::load_device_by_name_2(f.devices.Device_Cache, chipID, dev);
    if (!result.isEmpty())
        recordFilled(dev);
    return reportNotFound(result);
}

void Devices::recordFilled(const DeviceRecord &dev)
{
    // The check compares addresses, so only the Selected_MCU object itself counts. A copy with
    // equal contents leaves the selected model alone.
    if (&dev != &f.devices.Selected_MCU)
        return; // the detected chip's or the offline board's record: the selected model stands
    DeviceLookup::set_selected_model_values(f.devices);
    show_ISP_range(); // the loaders read the range: it follows the model at once
}

void Devices::show_ISP_range()
{
    const DeviceLookup::IspRangeView v = DeviceLookup::show_ISP_range(f.devices.Selected_MCU, f.c.txtDevice->text());
    // The start value is written back into the record as well as into the box, so code that reads
    // Selected_MCU sees the same start that is shown.
    f.devices.Selected_MCU.ISP_Range_Start = v.ISP_Range_Start;
    f.c.txtISP_reange[0]->setFrame(false);
    f.c.txtISP_reange[0]->setText(v.Start_Text);
    f.c.txtISP_reange[1]->setFrame(false);
    f.c.txtISP_reange[1]->setText(v.End_Text);
}

vb::Integer Devices::is_PCA_model(bool option0Selected) const
{
    return DeviceLookup::is_PCA_model(f.devices.Selected_MCU.Family, f.c.txtDevice->text(), option0Selected);
}

vb::Integer Devices::get_erase_block_count(const QString &firmwareLetter, const QString &firmwareVersion) const
{
    return DeviceLookup::get_erase_block_count(firmwareLetter, firmwareVersion, f.buffers.AP_File.Last_Index,
                                               f.c.txtDevice->text());
}

void Devices::build_device_tree()
{
    QTreeWidget *tree = f.c.TreeViewDevice;
    const double dpi = screenDpi(tree);
    tree->setVisible(false);
    // At the 96 dpi fallback, 3250 by 3300 twips (1440 to the inch) come to about 217 by 220
    // pixels.
    tree->resize(Twips::toPixels(3250, dpi), Twips::toPixels(3300, dpi));
    f.c.txtDevice->setVisible(true);
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true); // line style 1: lines at the root

    QHash<QString, QTreeWidgetItem *> families;
    // Only parentless nodes go into the hash. A child finds its family by parentKey, so its family
    // node must come earlier in the list.
    for (const DeviceLookup::DeviceTreeNode &n : DeviceLookup::device_tree_nodes(f.devices.Device_Cache, f.app.English_Mode)) {
        QTreeWidgetItem *node = nullptr;
        if (n.parentKey.isEmpty()) {
            node = new QTreeWidgetItem(tree);
            families.insert(n.key, node);
        } else {
            node = new QTreeWidgetItem(families.value(n.parentKey));
        }
        node->setText(0, n.text);
        node->setData(0, kKeyRole, n.key);
    }
}

void Devices::show_device_tree()
{
    QTreeWidget *tree = f.c.TreeViewDevice;
    f.c.txtDevice->setVisible(false);
    // txtDevice's position is relative to Frame1. Adding Frame1's own offset places the tree over
    // the box in Frame1's parent coordinates.
    tree->move(f.c.txtDevice->x() + f.c.Frame1->x(), f.c.txtDevice->y() + f.c.Frame1->y());
    tree->setVisible(true);
    tree->raise();
    tree->setFocus(Qt::OtherFocusReason); // Esc reaches TreeViewDevice_KeyDown only with the focus
}

void Devices::hide_device_tree()
{
    f.c.txtDevice->setVisible(true);
    f.c.TreeViewDevice->setVisible(false);
}

void Devices::txtDevice_Click()
{
    show_device_tree();
}

void Devices::TreeViewDevice_Click()
{
    const QTreeWidgetItem *node = f.c.TreeViewDevice->currentItem();
    if (!node)
        return;
    const QString key = nodeKey(node);
    if (DeviceLookup::isFamilyKey(key))
        return; // a family node only expands or collapses

    f.c.txtDevice->setText(key);
    // Both file buffers are cleared before the new model is checked, even when its text turns out
    // empty.
    f.sub.buffers->clear_file_buffer(0, f.buffers.AP_File);
    f.sub.buffers->clear_file_buffer(0, f.buffers.Data_File);
    if (!f.c.txtDevice->text().isEmpty()) {
        hide_device_tree();
        // A known model gets its option panel laid out once more and the focus goes back to
        // the model box.
        if (!f.sub.model->set_up_model_UI().isEmpty()) {
            f.sub.options->build_option_panel();
            f.c.txtDevice->setFocus();
        }
    }
}

void Devices::TreeViewDevice_KeyDown(vb::Integer KeyCode, vb::Integer /*Shift*/)
{
    // 27 is the Escape key code; every other key is ignored.
    if (KeyCode == 27)
        hide_device_tree();
}

void Devices::TreeViewDevice_Validate(vb::Integer & /*Cancel*/)
{
    hide_device_tree();
}

QString Devices::nodeKey(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

bool Devices::select_device_node(const QString &key)
{
    QTreeWidget *tree = f.c.TreeViewDevice;
    // The iterator visits every item, families and models alike, and the first item whose key
    // matches is selected. On no match the current item stays as it was.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (nodeKey(*it) == key) {
            tree->setCurrentItem(*it); // selecting by program raises no click
            return true;
        }
    }
    return false;
}

QString Devices::selected_device_key() const
{
    // Gives an empty string when no item is current.
    return nodeKey(f.c.TreeViewDevice->currentItem());
}
