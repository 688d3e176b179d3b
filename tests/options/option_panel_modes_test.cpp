// The option panel by UI mode, its pin options, the chip option reports and the model set-up,
// on the real window.

#include "OptionPanelWindow.h"

#include "app/MainSettings.h"
#include "app/ModelSetup.h"
#include "app/Shell.h"
#include "app/TabStrips.h"
#include "devices/Devices.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

using paneltest::PanelWindow;

TEST_F(PanelWindow, EnablingByUiMode)
{
    struct Case {
        const char *what;
        vb::Integer family;
        bool fixed;
        const char *usedKey;   // a used option button: enabled in mode 0 only
        const char *wdtLocked; // a button disabled in every mode ("" when the family has none)
        bool labelsEnabled;    // LabOption(0) in every mode
    };
    // clang-format off
    const Case cases[] = {
        {"family 0",       0, false, "Double_speed_NO",   "",                      true},
        {"family 2",       2, false, "Disregard_P10_P11", "",                      true},
        {"family 3",       3, false, "Disregard_P10_P11", "Unchangeable_WDT_YES",  true},
        {"family 4",       4, false, "Disregard_P10_P11", "Unchangeable_WDT_NO",   true},
        {"family 6",       6, false, "Disregard_P10_P11", "Unchangeable_WDT_YES",  true},
        {"family 7",       7, false, "Disregard_P10_P11", "Unchangeable_WDT_NO",   true},
        {"fixed, 4",       4, true,  "",                  "",                      false},
        {"fixed, 7",       7, true,  "",                  "",                      true},
    };
    // clang-format on
    for (const Case &k : cases) {
        for (vb::Integer mode = 0; mode <= 3; ++mode) {
            SCOPED_TRACE(testing::Message() << k.what << " mode " << mode);
            w->shell().set_UI_mode(0);
            layOut(k.family, 16384, k.fixed);
            if (k.fixed) // the layout leaves the notes disabled; the enabling pass decides here
                panel().enable_option_panel();
            w->shell().set_UI_mode(mode);
            const bool idle = mode == 0;
            EXPECT_EQ(c().LabOption[0]->isEnabled(), k.labelsEnabled);
            if (*k.usedKey) {
                EXPECT_EQ(buttonOf(QString::fromLatin1(k.usedKey))->isEnabled(), idle);
            }
            if (*k.wdtLocked) {
                EXPECT_FALSE(buttonOf(QString::fromLatin1(k.wdtLocked))->isEnabled());
            }
            // The project items and the data-file controls follow the mode.
            EXPECT_EQ(c().txtDevice->isEnabled(), idle);
            EXPECT_TRUE(c().Frame7->isEnabled());
            EXPECT_EQ(c().cheAuto_Increase->isEnabled(), idle);
            EXPECT_EQ(c().txtDataFileStart->isEnabled(), idle && k.family == 6);
            if (k.family < 3 || k.fixed)
                continue;
            // The watchdog rule (mode 0 only): the idle-mode choice and the prescaler follow the
            // power-on start, refreshed by the click on it.
            QRadioButton *idleYes = buttonOf(QStringLiteral("Idle_Run_WDT_YES"));
            EXPECT_FALSE(idleYes->isEnabled()); // power-on start "NO" by default, or not idle
            EXPECT_FALSE(c().comWDT_Prescalar->isEnabled());
            if (idle) {
                buttonOf(QStringLiteral("Power_On_Run_WDT_YES"))->click();
                EXPECT_TRUE(idleYes->isEnabled());
                EXPECT_TRUE(c().comWDT_Prescalar->isEnabled());
                buttonOf(QStringLiteral("Power_On_Run_WDT_NO"))->click();
                EXPECT_FALSE(idleYes->isEnabled());
            }
        }
    }
    // Mode 3 gives the panel of mode 2; the unlock button re-enables the data-file controls.
    layOut(6, 16384);
    w->shell().set_UI_mode(2);
    EXPECT_FALSE(c().txtDataFileStart->isEnabled());
    c().comUnlockOptions->click();
    EXPECT_EQ(f().app.UI_Mode, 0);
    EXPECT_TRUE(c().txtDataFileStart->isEnabled());
}

TEST_F(PanelWindow, WatchdogRowHandlersByFamily)
{
    // Family 3: Option10 switches the five controls itself.
    layOut(3, 16384);
    c().Option10[1]->click();
    for (QWidget *wd : {static_cast<QWidget *>(c().Label20), static_cast<QWidget *>(c().comWDT_Prescalar),
                        static_cast<QWidget *>(c().LabOption[11]), static_cast<QWidget *>(c().Option11[0])})
        EXPECT_FALSE(wd->isEnabled());
    c().Option10[0]->click();
    EXPECT_TRUE(c().LabOption[11]->isEnabled());
    EXPECT_TRUE(c().Option11[1]->isEnabled());
    // Families 6 and 7: Option9 is the power-on start and re-runs the enabling.
    for (vb::Integer family : {6, 7}) {
        layOut(family, 16384);
        EXPECT_FALSE(c().Option10[0]->isEnabled());
        c().Option9[0]->click();
        EXPECT_TRUE(c().Option10[0]->isEnabled()) << family;
    }
    // Families 0 to 5: a click on Option9 changes only the buttons.
    layOut(4, 16384);
    c().Option10[0]->click(); // power-on start YES: the idle-mode row usable
    c().Option9[0]->setEnabled(true);
    c().Option9[0]->click();
    EXPECT_TRUE(c().Option11[0]->isEnabled());
    EXPECT_TRUE(c().Option9[0]->isEnabled()); // no enabling pass ran
}

TEST_F(PanelWindow, PinOptions)
{
    c().comb_External_WDT->setCurrentText(QStringLiteral("P1.2"));
    messages.clear();
    c().Timer3->setEnabled(false);
    c().comb_485_pin->setCurrentText(QStringLiteral("P1.2"));
    EXPECT_EQ(messages, std::vector<QString>{QString::fromUtf8("请不要用同一个 I/O 口线控制 485 和 外部看门狗。")});
    EXPECT_TRUE(c().Timer3->Enabled());
    // The other list warns as well, also with both lines switched off; the choices stay.
    c().opt_485_pin[0]->click();
    c().opt_External_WDT[0]->click();
    c().comb_External_WDT->setCurrentText(QStringLiteral("P3.0"));
    c().comb_External_WDT->setCurrentText(QStringLiteral("P1.2"));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(c().comb_External_WDT->currentText(), "P1.2");

    // The pin buttons switch their lists; the settings save's tick keeps them so.
    EXPECT_FALSE(c().comb_485_pin->isEnabled());
    EXPECT_FALSE(c().Lab__485_logic->isEnabled());
    EXPECT_FALSE(c().opt_485_logic[1]->isEnabled());
    EXPECT_FALSE(c().comb_External_WDT->isEnabled());
    c().opt_485_pin[1]->click();
    c().opt_External_WDT[1]->click();
    c().opt_485_logic[1]->click();
    c().comb_485_pin->setCurrentIndex(3);
    c().comb_External_WDT->setCurrentIndex(9);
    w->settings().Timer3_Timer();
    EXPECT_FALSE(c().Timer3->Enabled()); // the handlers the tick calls do not arm it again
    EXPECT_TRUE(c().comb_485_pin->isEnabled());
    EXPECT_TRUE(c().opt_485_logic[0]->isEnabled());
    EXPECT_TRUE(c().comb_External_WDT->isEnabled());

    // The ISP-demo watchdog pin follows its own pair.
    c().opt_ISP_DEMO_WDT[1]->click();
    EXPECT_TRUE(c().comb_WDT->isEnabled());
    c().opt_ISP_DEMO_WDT[0]->click();
    EXPECT_FALSE(c().comb_WDT->isEnabled());

    // The values come back after a restart, with their lists enabled to match.
    w = std::make_unique<MainWindow>();
    EXPECT_TRUE(c().opt_485_pin[1]->isChecked());
    EXPECT_EQ(c().comb_485_pin->currentIndex(), 3);
    EXPECT_TRUE(c().opt_485_logic[1]->isChecked());
    EXPECT_TRUE(c().opt_External_WDT[1]->isChecked());
    EXPECT_EQ(c().comb_External_WDT->currentIndex(), 9);
    EXPECT_TRUE(c().comb_485_pin->isEnabled());
    EXPECT_TRUE(c().comb_External_WDT->isEnabled());
}

TEST_F(PanelWindow, ChipOptionReports)
{
    struct Case {
        const char *what;
        vb::Integer selected;
        void (OptionPanel::*report)();
        int bytesValue;       // every chip byte
        double headingTop, step;
        std::vector<const char *> labelKeys; // rows shown in LabLock(2), (3), ...
        int logLines;
        const char *lastLog;  // "" : the last set row's report text
        std::vector<int> notes; // LabLock(0), (15), (16) visible
        const char *heading;
    };
    // clang-format off
    const Case cases[] = {
        {"C",   2, &OptionPanel::show_chip_options_C,       0x00, 640, 240,
            {"P10_P11_00_Download", "AUX_RAM_Enable_NO", "Clear_EEPROM_FFH", "Reset_Close_WDT_NO"}, 6, "",
            {1, 1, 1}, " MCU: QMK-X   固件版本号: 3.6C"},
        {"EFG", 4, &OptionPanel::show_chip_options_EFG,     0x00, 640, 240,
            {"Interior_Oscillate", "P10_P11_00_Download", "Clear_EEPROM_00H", "Clear_Unused_AP_YES",
             "Unchangeable_WDT_YES", "Power_On_Run_WDT_YES", "Idle_Run_WDT_YES", "WDT_Prescalar"}, 8,
            "冷启动后内部看门狗预分频数:            2", {1, 1, 1}, "  MCU: QMK-X    固件版本号: 3.6C"},
        {"EFG 256", 4, &OptionPanel::show_chip_options_EFG, 0xFF, 640, 240,
            {"Exterior_Oscillate", "Disregard_P10_P11", "Clear_EEPROM_Spite", "Clear_Unused_AP_NO",
             "Unchangeable_WDT_NO", "Power_On_Run_WDT_NO", "Idle_Run_WDT_NO", "WDT_Prescalar"}, 8,
            "冷启动后内部看门狗预分频数(未启动):     256", {1, 1, 1}, "  MCU: QMK-X    固件版本号: 3.6C"},
        {"H",   6, &OptionPanel::show_chip_options_H,       0xFF, 220, 230,
            {"Exterior_Oscillate", "Half_Gain_NO", "Disregard_P10_P11", "Clear_EEPROM_Spite", "EN810_200mS_NO",
             "Unchangeable_WDT_NO", "Power_On_Run_WDT_NO", "Idle_Run_WDT_NO", "WDT_Prescalar"}, 9, "",
            {0, 0, 0}, " MCU: QMK-X    固件版本号: 3.6C"},
        {"7",   7, &OptionPanel::show_chip_options_family7, 0xFF, 150, 240,
            {"Disregard_P10_P11", "Clear_EEPROM_Spite", "Clear_Unused_AP_NO", "Unchangeable_WDT_NO",
             "Power_On_Run_WDT_NO", "Idle_Run_WDT_NO", "WDT_Prescalar", "LowU_Unwrite_NO", "LowU_Reset_NO"}, 11, "",
            {0, 0, 1}, "   MCU: QMK-X    固件版本号: 3.6C"},
    };
    // clang-format on
    f().isp.Chip_Model = QStringLiteral("QMK-X");
    f().isp.Firmware_Version = QStringLiteral("3.6");
    f().isp.Firmware_Letter = QStringLiteral("C");
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        layOut(k.selected, 16384);
        w->shell().reset_LabLock_labels();
        c().textMsg->setText(QStringLiteral("before"));
        f().options.Chip_Option_Bytes.fill(k.bytesValue);
        (panel().*k.report)();

        const QStringList log = c().textMsg->Text().split(QStringLiteral("\r\n"));
        EXPECT_EQ(log.first(), "before");
        EXPECT_EQ(log.size() - 1, k.logLines);
        EXPECT_EQ(log.last(), *k.lastLog ? QString::fromUtf8(k.lastLog)
                                          : vb::Trim(rowOf(QString::fromLatin1(k.labelKeys.back()))->Report_Text));
        EXPECT_EQ(c().LabLock[1]->text(), QString::fromUtf8(k.heading));
        EXPECT_NEAR(twips(c().LabLock[1], ControlIndex::Property::Top), k.headingTop, 15);
        EXPECT_NEAR(twips(c().LabLock[1], ControlIndex::Property::Left), 850, 15);
        std::size_t i = 0;
        for (; i < k.labelKeys.size(); ++i) {
            QLabel *l = c().LabLock[i + 2];
            EXPECT_FALSE(l->isHidden()) << i;
            EXPECT_EQ(l->text(), vb::Trim(rowOf(QString::fromLatin1(k.labelKeys[i]))->Report_Text)) << i;
            EXPECT_NEAR(twips(l, ControlIndex::Property::Top), k.headingTop + k.step * double(i + 1), 15) << i;
        }
        for (std::size_t j = i + 2; j <= 13; ++j)
            EXPECT_TRUE(c().LabLock[j]->isHidden()) << j;
        EXPECT_EQ(!c().LabLock[0]->isHidden(), k.notes[0] != 0);
        EXPECT_EQ(!c().LabLock[15]->isHidden(), k.notes[1] != 0);
        EXPECT_EQ(!c().LabLock[16]->isHidden(), k.notes[2] != 0);
    }
    // English headings of the series after C.
    f().app.English_Mode = 1;
    layOut(4, 16384);
    panel().show_chip_options_EFG();
    EXPECT_EQ(c().LabLock[1]->text(), "  MCU:QMK-X    Firmware V3.6C");
    f().app.English_Mode = 0;
}

TEST_F(PanelWindow, ModelSetUpByFamilyAndDataArea)
{
    struct Case {
        const char *model;
        const char *tjxz, *debug, *eeprom;
        bool dataFlash, ice;
    };
    // clang-format off
    const Case cases[] = {
        // model           TJXZ        Debug_COM       EEPROM_File  data   ICE
        {"QMK25C843RD",    "_no_",     "unchanged",    "_no_",      false, true},
        {"QMK25C84RC",     "脱机下载", "串口调试助手", "_no_",      false, false},
        {"QMK49C8143",     "脱机下载", "串口调试助手", "_no_",      false, false},
        {"QMK49C8371",     "脱机下载", "串口调试助手", "数据文件",  true,  false}, // family 5 with data
        {"QMK49C8367",     "脱机下载", "串口调试助手", "_no_",      false, false}, // family 5, none
        {"QMK49C8974",     "脱机下载", "串口调试助手", "数据文件",  true,  false}, // family 6
    };
    // clang-format on
    auto tab = [](QTabBar *strip, const char *key) {
        return strip->tabText(TabStrips::tab_index(strip, QString::fromLatin1(key)));
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.model);
        TabStrips::set_tab_caption(c().TabStrip2, QStringLiteral("Debug_COM"), QStringLiteral("unchanged"));
        c().cheData_Auto_Increase->setChecked(true);
        f().devices.Selected_MCU.AP_Up_To_ISP = vb::True;
        c().Timer3->setEnabled(false);
        c().txtDevice->setText(QStringLiteral("  %1 ").arg(QString::fromLatin1(k.model)));
        EXPECT_EQ(w->model().set_up_model_UI(), QString::fromLatin1(k.model));
        EXPECT_EQ(tab(c().TabStrip1, "TJXZ"), QString::fromUtf8(k.tjxz));
        EXPECT_EQ(tab(c().TabStrip2, "Debug_COM"), QString::fromUtf8(k.debug));
        EXPECT_EQ(tab(c().TabStrip2, "EEPROM_File"), QString::fromUtf8(k.eeprom));
        EXPECT_EQ(w->model().has_data_flash(), k.dataFlash);
        EXPECT_EQ(c().comLoadDataFile->isEnabled(), k.dataFlash);
        EXPECT_FALSE(c().cheData_Auto_Increase->isChecked());
        EXPECT_EQ(c().comDownSoft_ICE->isEnabled(), k.ice);
        EXPECT_TRUE(c().Timer3->Enabled());
        DeviceRecord fresh; // the record is the model's row, AP_Up_To_ISP included
        w->devices().load_device_by_name(QString::fromLatin1(k.model), fresh);
        EXPECT_EQ(f().devices.Selected_MCU.AP_Up_To_ISP, fresh.AP_Up_To_ISP);
        EXPECT_EQ(f().devices.Selected_MCU.Family, fresh.Family);
    }

    // The data-area thresholds (end minus start): above 100 for family 5's data area, at least
    // 100 for the load button; family 6 counts as having one whatever its size.
    struct Size {
        vb::Integer family;
        vb::Long end;
        bool dataFlash, loadButton;
    };
    for (const Size &s : {Size{5, 100, false, true}, Size{5, 101, true, true}, Size{6, -1, true, false}}) {
        DeviceRecord &m = f().devices.Selected_MCU;
        m.Family = s.family;
        m.Data_Start = 0;
        m.Data_End = s.end;
        EXPECT_EQ(w->model().has_data_flash(), s.dataFlash) << s.end;
        w->model().enable_data_file_controls(true);
        EXPECT_EQ(c().comLoadDataFile->isEnabled(), s.loadButton) << s.end;
        EXPECT_TRUE(c().txtDataFileStart->isEnabled());
    }
    c().cheData_Auto_Increase->setChecked(true);
    w->model().enable_data_file_controls(true);
    EXPECT_FALSE(c().cheData_Auto_Increase->isEnabled());
    EXPECT_FALSE(c().optData_Auto_Increase[2]->isEnabled());
}

TEST_F(PanelWindow, UnknownModelChangesNothing)
{
    c().txtDevice->setText(QStringLiteral("QMK49C8143"));
    ASSERT_FALSE(w->model().set_up_model_UI().isEmpty());
    c().Option0[0]->click();
    const DeviceRecord before = f().devices.Selected_MCU;
    const vb::Integer blockSize = f().devices.MCU_Block_Size;
    const QString log = c().textMsg->Text();
    messages.clear();
    c().txtDevice->setText(QStringLiteral("QMK-NONE"));
    EXPECT_EQ(w->model().set_up_model_UI(), QString());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(f().devices.Selected_MCU == before);
    EXPECT_EQ(f().devices.MCU_Block_Size, blockSize);
    EXPECT_TRUE(c().Option0[0]->isChecked()); // the panel was not laid out again
    EXPECT_EQ(c().textMsg->Text(), log);
}

// As a new user: a model picked in the tree shows its range, a file inside it loads without a
// range message, and the pick is stored at the deferred save.
TEST_F(PanelWindow, PickedModelIsUsedAndStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(256, '\x5A'));
    }
    Dialogs::setFileHandler([&](const Dialogs::FileCall &) { return path; });
    ASSERT_TRUE(w->devices().select_device_node(QStringLiteral("QMK49C8149")));
    w->devices().TreeViewDevice_Click();
    EXPECT_EQ(f().devices.Selected_MCU.Model_Name, QStringLiteral("QMK49C8149"));
    EXPECT_EQ(c().txtISP_reange[0]->text(), QStringLiteral("0000"));
    EXPECT_NE(c().txtISP_reange[1]->text(), QStringLiteral("0000"));
    EXPECT_TRUE(c().Timer3->Enabled());
    messages.clear();
    c().comLoadFile->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f().buffers.AP_File.Buffer[0x10], '\x5A');
    w->settings().Timer3_Timer();
    EXPECT_EQ(SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"),
                                        QStringLiteral("DeviceProducts"), QString()),
              QStringLiteral("QMK49C8149"));
}
