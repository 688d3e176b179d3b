// Handlers of the watchdog option rows and of the pin options, and the wiring of the panel's
// controls to them.

#include "options/OptionPanel.h"

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

void OptionPanel::connect_controls()
{
    Controls &c = f.c;
    // Operator clicks; a selection made by code calls the handler itself.
    for (int k = 0; k < 2; ++k) {
        connect(c.Option9[k], &QRadioButton::clicked, this, [this, k] { Option9_Click(k); });
        connect(c.Option10[k], &QRadioButton::clicked, this, [this, k] { Option10_Click(k); });
        connect(c.opt_485_pin[k], &QRadioButton::clicked, this, [this, k] { opt_485_pin_Click(k); });
        connect(c.opt_External_WDT[k], &QRadioButton::clicked, this, [this, k] { opt_External_WDT_Click(k); });
        connect(c.opt_ISP_DEMO_WDT[k], &QRadioButton::clicked, this, [this, k] { opt_ISP_DEMO_WDT_Click(k); });
        connect(c.opt_485_logic[k], &QRadioButton::clicked, this, [this, k] { opt_485_logic_Click(k); });
    }
    // A list's click runs on every change of its entry, by the operator or by code (the
    // settings load), once per change.
    connect(c.comb_485_pin, &QComboBox::currentIndexChanged, this, [this] { comb_485_pin_Click(); });
    connect(c.comb_External_WDT, &QComboBox::currentIndexChanged, this, [this] { comb_External_WDT_Click(); });
}

void OptionPanel::Option9_Click(int /*index*/)
{
    // Family 7 puts the power-on watchdog start on Option9 as family 6 does, so it refreshes the
    // rows that depend on it the same way.
    const vb::Integer family = f.devices.Selected_MCU.Family;
    if (family == 6 || family == 7)
        enable_option_panel();
}

void OptionPanel::Option10_Click(int /*index*/)
{
    Controls &c = f.c;
    const vb::Integer family = f.devices.Selected_MCU.Family;
    if (family >= 4 && family <= 7) {
        enable_option_panel();
        return;
    }
    const bool off = c.Option10[1]->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(c.Label20), static_cast<QWidget *>(c.comWDT_Prescalar),
                       static_cast<QWidget *>(c.LabOption[11]), static_cast<QWidget *>(c.Option11[0]),
                       static_cast<QWidget *>(c.Option11[1])})
        w->setEnabled(!off);
}

void OptionPanel::opt_485_pin_Click(int /*index*/)
{
    Controls &c = f.c;
    const bool none = c.opt_485_pin[0]->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(c.comb_485_pin), static_cast<QWidget *>(c.Lab__485_logic),
                       static_cast<QWidget *>(c.opt_485_logic[0]), static_cast<QWidget *>(c.opt_485_logic[1])})
        w->setEnabled(!none);
}

void OptionPanel::opt_External_WDT_Click(int /*index*/)
{
    f.c.comb_External_WDT->setEnabled(!f.c.opt_External_WDT[0]->isChecked());
}

void OptionPanel::opt_ISP_DEMO_WDT_Click(int /*index*/)
{
    f.c.comb_WDT->setEnabled(f.c.opt_ISP_DEMO_WDT[1]->isChecked());
}

void OptionPanel::opt_485_logic_Click(int /*index*/)
{
    f.c.Timer3->setEnabled(true);
}

void OptionPanel::check_pin_conflict()
{
    if (f.c.comb_485_pin->currentText() == f.c.comb_External_WDT->currentText())
        Dialogs::MsgBox(QString::fromUtf8("请不要用同一个 I/O 口线控制 485 和 外部看门狗。"), Dialogs::vbOKOnly,
                        QString::fromLatin1(SettingsStore::kAppName));
}

void OptionPanel::comb_485_pin_Change()
{
    check_pin_conflict();
    f.c.Timer3->setEnabled(true);
}

void OptionPanel::comb_485_pin_Click()
{
    check_pin_conflict();
    f.c.Timer3->setEnabled(true);
}

void OptionPanel::comb_External_WDT_Change()
{
    check_pin_conflict();
}

void OptionPanel::comb_External_WDT_Click()
{
    // The settings save is armed by the shell, on every change of the list.
    check_pin_conflict();
}
