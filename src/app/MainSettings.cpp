#include "app/MainSettings.h"
#include "app/ModelSetup.h"
#include "debug/Debug.h"
#include "devices/Devices.h"
#include "options/OptionPanel.h"

#include "form/ListSetting.h"
#include "form/SettingsRules.h"
#include "form/WidgetTwips.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>

Q_LOGGING_CATEGORY(lcSettings, "qmk.settings")

namespace {

const QString kApp = QString::fromLatin1(SettingsStore::kAppName);
const QString kSettings = QStringLiteral("Settings");

QString get(const char *key, const QString &def)
{
    return SettingsStore::GetSetting(kApp, kSettings, QString::fromUtf8(key), def);
}

void put(const char *key, const QString &value)
{
    SettingsStore::SaveSetting(kApp, kSettings, QString::fromUtf8(key), value);
}

// A pair of option buttons from a stored Boolean: True selects the first, False the second; a
// text that does not read leaves the pair, and then a pair without its first selected gets the
// second.
void setPair(const std::array<QRadioButton *, 2> &pair, const QString &text)
{
    if (auto v = SettingsRules::read_boolean(text))
        pair[*v ? 0 : 1]->setChecked(true);
    if (!pair[0]->isChecked())
        pair[1]->setChecked(true);
}

// The default item of each list key.
constexpr int kComPortDefault = 0; // "COM1"
constexpr int kBaudMinDefault = 2; // "2400"
constexpr int kDelayDefault = 4;   // "5" seconds
constexpr int k485PinDefault = 0;  // "P1.0"
constexpr int kWdtPinDefault = 1;  // "P1.1"

} // namespace

MainSettings::MainSettings(Form &form, QObject *parent) : QObject(parent), f(form) {}

void MainSettings::arm()
{
    f.c.Timer3->setEnabled(true);
}

void MainSettings::load_model(const QString &name)
{
    Controls &c = f.c;
    const QString fallback = QString::fromLatin1(kDefaultModel);
    // The stored model is the model in use; the tree's click (or, for a model that is not in the
    // tree, the model set-up) makes it current. A blank name is no model at all.
    if (!name.trimmed().isEmpty()) {
        c.txtDevice->setText(name);
        if (f.sub.devices->select_device_node(name)) {
            f.sub.devices->TreeViewDevice_Click(); // selecting a node by program raises no click
            return;
        }
        if (!f.sub.model->set_up_model_UI().isEmpty())
            return;
    }
    // No model, or not a known one: the default one.
    c.txtDevice->setText(fallback);
    f.sub.devices->select_device_node(fallback);
    f.sub.devices->TreeViewDevice_Click();
}

void MainSettings::load_main_settings()
{
    using namespace SettingsRules;
    Controls &c = f.c;

    load_model(get("DeviceProducts", QString::fromLatin1(kDefaultModel)));

    const SafetyLock lock = decode_safety_lock(get("安全锁", QStringLiteral("2")));
    if (lock.Option0)
        c.Option0[0]->setChecked(true);
    if (lock.Option1)
        c.Option1[0]->setChecked(true);
    if (lock.Option2)
        c.Option2[0]->setChecked(true);

    // "FilePath" is read by the file dialogs themselves.

    // A stored list index the list does not have selects the key's default item.
    ListSetting::load(c.combCommPort, "COM_port", kComPortDefault, ListSetting::Read::LeadingNumber);
    ListSetting::load(c.cobBaudMin, "BaudMin", kBaudMinDefault, ListSetting::Read::LeadingNumber);

    if (get("BeepYesNo", QStringLiteral("True")) == QLatin1String("True"))
        c.optBeepYes->setChecked(true);
    else
        c.optBeepNo->setChecked(true);

    ListSetting::load(c.comDalay_ReDownLoad, "Dalay_ReDownLoad", kDelayDefault);
    if (c.comb_WDT->currentText().isEmpty())
        c.comb_WDT->setCurrentIndex(0);
    c.txtWrite_OK_Count->setText(get("Write_OK_Count", QStringLiteral("0")));

    // Selecting an option button runs its click handler, which enables or disables the pin list
    // that goes with it; Qt raises no such click for a change made by program, so it is called.
    setPair(c.opt_485_pin, get("pin_for_485", QStringLiteral("1")));
    f.sub.options->opt_485_pin_Click(0);
    ListSetting::load(c.comb_485_pin, "pin_address_for_485", k485PinDefault);
    setPair(c.opt_485_logic, get("logic_of_control_485", QStringLiteral("1")));
    setPair(c.opt_External_WDT, get("pin_External_WDT", QStringLiteral("1")));
    f.sub.options->opt_External_WDT_Click(0);
    ListSetting::load(c.comb_External_WDT, "pin_address_External_WDT", kWdtPinDefault);
}

void MainSettings::save_main_settings()
{
    Controls &c = f.c;

    // The model in use, whether or not the tree holds it.
    const QString model = c.txtDevice->text().trimmed();
    put("DeviceProducts", model.isEmpty() ? QString::fromLatin1(kDefaultModel) : model);
    put("安全锁", QString::number(SettingsRules::encode_safety_lock(c.Option0[0]->isChecked(), c.Option1[0]->isChecked(),
                                                                  c.Option2[0]->isChecked())));
    put("fillbyte", QStringLiteral("00"));
    ListSetting::save(c.combCommPort, "COM_port", kComPortDefault);
    ListSetting::save(c.cobBaudMin, "BaudMin", kBaudMinDefault);
    f.sub.devices->show_ISP_range();
    f.sub.debug->save_user_code_port_settings();
    f.sub.debug->save_ISP_demo_port_settings();
    f.sub.debug->save_terminal_settings();
    put("BeepYesNo", vb::CStrBool(vb::fromBool(c.optBeepYes->isChecked())));
    ListSetting::save(c.comDalay_ReDownLoad, "Dalay_ReDownLoad", kDelayDefault);
    put("Write_OK_Count", c.txtWrite_OK_Count->text().trimmed());
    put("pin_for_485", vb::CStrBool(vb::fromBool(c.opt_485_pin[0]->isChecked())));
    ListSetting::save(c.comb_485_pin, "pin_address_for_485", k485PinDefault);
    put("logic_of_control_485", vb::CStrBool(vb::fromBool(c.opt_485_logic[0]->isChecked())));
    put("pin_External_WDT", vb::CStrBool(vb::fromBool(c.opt_External_WDT[0]->isChecked())));
    ListSetting::save(c.comb_External_WDT, "pin_address_External_WDT", kWdtPinDefault);
    // Never read: start-up selects the last item whatever was stored.
    ListSetting::save(c.comWDT_Prescalar, "WDT_Prescalar", c.comWDT_Prescalar->count() - 1);
    emit saved();
}

void MainSettings::save_window_position(QWidget *window)
{
    if (window->isMinimized() || window->isMaximized())
        return;
    const QRect g = window->geometry();
    put("MainLeft", QString::number(WidgetTwips::fromPixels(window, g.x())));
    put("MainTop", QString::number(WidgetTwips::fromPixels(window, g.y())));
    put("MainWidth", QString::number(WidgetTwips::fromPixels(window, g.width())));
    put("MainHeight", QString::number(WidgetTwips::fromPixels(window, g.height())));
}

void MainSettings::report_settings_file()
{
    const SettingsStore::FileState state = SettingsStore::fileState();
    const QString text =
        SettingsRules::settings_file_text(state.readFails, state.writeFails, SettingsStore::fileName(), f.app.English_Mode);
    if (text.isEmpty())
        return;
    f.log.append_status_line(text);
    qCWarning(lcSettings).noquote() << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void MainSettings::Timer3_Timer()
{
    f.c.Timer3->setEnabled(false);
    save_main_settings();
    f.sub.options->opt_485_pin_Click(0);
    f.sub.options->opt_External_WDT_Click(0);
}

void MainSettings::connect_arming()
{
    Controls &c = f.c;
    for (QComboBox *box : {c.combCommPort, c.cobBaudMin, c.comDalay_ReDownLoad, c.comb_485_pin, c.comb_External_WDT})
        connect(box, &QComboBox::currentIndexChanged, this, &MainSettings::arm);
    for (QRadioButton *b : {c.optBeepYes, c.optBeepNo, c.opt_485_pin[0], c.opt_485_pin[1], c.opt_485_logic[0],
                            c.opt_485_logic[1], c.opt_External_WDT[0], c.opt_External_WDT[1], c.Option0[0],
                            c.Option0[1], c.Option1[0], c.Option1[1], c.Option2[0], c.Option2[1]})
        connect(b, &QRadioButton::toggled, this, &MainSettings::arm);
    connect(c.txtWrite_OK_Count, &QLineEdit::textChanged, this, &MainSettings::arm);
    // The debug assistant's "open the port after a download" choice, saved with the terminal's keys.
    connect(c.che_AutoOpenPort, &QCheckBox::toggled, this, &MainSettings::arm);
    // The port list also arms on focus in and out, the delay list and the beep-on button on focus
    // out, changed or not.
    for (QWidget *w : {static_cast<QWidget *>(c.combCommPort), static_cast<QWidget *>(c.comDalay_ReDownLoad),
                       static_cast<QWidget *>(c.optBeepYes)})
        w->installEventFilter(this);
}

bool MainSettings::eventFilter(QObject *watched, QEvent *event)
{
    const Controls &c = f.c;
    if (event->type() == QEvent::FocusOut
        && (watched == c.combCommPort || watched == c.comDalay_ReDownLoad || watched == c.optBeepYes))
        arm();
    else if (event->type() == QEvent::FocusIn && watched == c.combCommPort)
        arm();
    return QObject::eventFilter(watched, event);
}
