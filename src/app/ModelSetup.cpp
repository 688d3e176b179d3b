/*
 * Applies the model named in txtDevice to the form. set_up_model_UI loads the device record and,
 * only on a match, sets the port parity, the emulator button, the tab captions, the SFR table and
 * the data-file controls. It then arms the deferred save and rebuilds the option panel.
 * data_area_size and has_data_flash derive the data area from the selected record.
 */
#include "app/ModelSetup.h"

#include "app/CaptionTables.h"
#include "app/Shell.h"
#include "app/TabStrips.h"
#include "buffers/Buffers.h"
#include "debug/Debug.h"
#include "devices/Devices.h"
#include "options/OptionPanel.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// The end minus the start is taken in double, and a vb::CInt that yields no value makes the size
// 0. For example, Data_Start 0 and Data_End 512 give 512.
int ModelSetup::data_area_size() const
{
    const DeviceRecord &m = f.devices.Selected_MCU;
    const auto size = vb::CInt(static_cast<double>(m.Data_End) - static_cast<double>(m.Data_Start));
    return size ? *size : 0;
}

bool ModelSetup::has_data_flash() const
{
    const vb::Integer family = f.devices.Selected_MCU.Family;
    // Family 6 always counts as having data flash; family 5 counts only when its data area is over
    // 100, so a size of exactly 100 does not.
    return family == 6 || (family == 5 && data_area_size() > 100);
}

void ModelSetup::enable_data_file_controls(bool enable)
{
    Controls &c = f.c;
    std::vector<QWidget *> all{c.comLoadDataFile, c.txtDataFileStart, c.txtDataFileCheckSum, c.cheClearDataBuffer,
                               c.cheData_Auto_Increase};
    std::vector<QWidget *> autoIncrease;
    for (QWidget *w : c.texData_Auto_Increase)
        autoIncrease.push_back(w);
    for (QWidget *w : c.optData_Auto_Increase)
        autoIncrease.push_back(w);
    all.insert(all.end(), autoIncrease.begin(), autoIncrease.end());

    // Disabling turns off every data-file control, the auto-increment fields included.
    if (!enable) {
        for (QWidget *w : all)
            w->setEnabled(false);
        return;
    }
    // When enabling, the load button is enabled only for a data area of at least 100.
    c.comLoadDataFile->setEnabled(data_area_size() >= 100);
    for (QWidget *w : {static_cast<QWidget *>(c.txtDataFileStart), static_cast<QWidget *>(c.txtDataFileCheckSum),
                       static_cast<QWidget *>(c.cheClearDataBuffer), static_cast<QWidget *>(c.cheData_Auto_Increase)})
        w->setEnabled(true);
    if (!c.cheData_Auto_Increase->isChecked()) {
        for (QWidget *w : autoIncrease)
            w->setEnabled(true);
    } else {
        // With auto-increment ticked, every control in the list ends up disabled, the load button
        // and the box included.
        for (QWidget *w : all)
            w->setEnabled(false);
    }
}

QString ModelSetup::set_up_model_UI()
{
    Controls &c = f.c;
    DeviceState &d = f.devices;
    const bool english = f.app.English_Mode != 0;
    auto text = [english](const char *chinese, const char *eng) {
        return QString::fromUtf8(english ? eng : chinese);
    };

    // On a match the record, and with it the MCU block size and the emulator file, follow the new
    // model; on a miss everything stays as the previous model left it, so the next download still
    // uses that model's block size and range.
    const QString found = f.sub.devices->load_device_by_name(vb::Trim(c.txtDevice->text()), d.Selected_MCU);
    // A miss returns the empty name before anything changes.
    if (found.isEmpty())
        return found;

    f.link.Port_Parity_Even = d.Selected_MCU.Parity_Even;
    c.comDownSoft_ICE->setEnabled(d.ICE_Supported != vb::False);
    // The data-file controls start disabled and are re-enabled below only for family 5 or 6 with a
    // data area of at least 101.
    enable_data_file_controls(false);

    const vb::Integer family = d.Selected_MCU.Family;
    if (family == 0) {
        TabStrips::set_tab_caption(c.TabStrip1, QStringLiteral("TJXZ"), QString::fromLatin1(CaptionTables::kNoTab));
        f.sub.tabs->TabStrip1_Click();
    } else {
        TabStrips::set_tab_caption(c.TabStrip1, QStringLiteral("TJXZ"), text("脱机下载", "Off-Line Download"));
        TabStrips::set_tab_caption(c.TabStrip2, QStringLiteral("Debug_COM"), text("串口调试助手", "SerialDebug"));
        f.sub.debug->build_SFR_table();
    }

    // Every model hides the data-file tab first; only a family 5 or 6 model with a data area of at
    // least 101 gives it a caption back below.
    TabStrips::set_tab_caption(c.TabStrip2, QStringLiteral("EEPROM_File"), QString::fromLatin1(CaptionTables::kNoTab));
    // Unticking the data auto-increment from code runs its click handler, as a click would.
    if (c.cheData_Auto_Increase->isChecked()) {
        c.cheData_Auto_Increase->setChecked(false);
        f.sub.buffers->cheData_Auto_Increase_Click();
    }

    if (family == 5 || family == 6) {
        if (data_area_size() < 101) {
            f.sub.tabs->TabStrip1_Click();
        } else {
            TabStrips::set_tab_caption(c.TabStrip2, QStringLiteral("EEPROM_File"), text("数据文件", "DataFile"));
            f.sub.debug->build_SFR_table();
            enable_data_file_controls(true);
        }
    }

    f.sub.shell->reset_LabLock_labels();
    // Arms the deferred save, so the new model is stored on Timer3's tick.
    c.Timer3->setEnabled(true);
    f.sub.options->build_option_panel();
    return found;
}
