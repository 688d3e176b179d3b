#pragma once
// The real window for the option panel tests: a fresh settings store, message boxes answered
// and counted, and helpers to lay the panel out for a model record and to reach the control of
// an option key.

#include "form/ControlIndex.h"
#include "form/WidgetTwips.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace paneltest {

struct PanelWindow : ::testing::Test {
    void SetUp() override
    {
        testenv::clearSettings();
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m.text);
            return int(Dialogs::vbOK);
        });
        w = std::make_unique<MainWindow>();
        w->show();
    }
    void TearDown() override { Dialogs::resetHandlers(); }

    Form &f() { return w->form(); }
    Controls &c() { return w->form().c; }
    OptionPanel &panel() { return w->options(); }

    // Lays the panel out for a record set directly (as for family 7, which no look-up selects).
    void layOut(vb::Integer family, vb::Long apEnd, bool fixed = false)
    {
        DeviceRecord &m = f().devices.Selected_MCU;
        m.Family = family;
        m.AP_End = apEnd;
        m.Fixed_Options = fixed ? vb::True : vb::False;
        panel().build_option_panel();
    }

    // The row of a key in the selected family's section.
    const OptionRow *rowOf(const QString &key)
    {
        const McuFamily family(f().devices.Selected_MCU.Family);
        const auto r = findOptionRow(f().options.Option_Table, family, key);
        if (!r)
            return nullptr;
        return f().options.Option_Table.row(familySection(family)->section, *r);
    }
    QRadioButton *buttonOf(const QString &key)
    {
        const OptionRow *row = rowOf(key);
        if (!row)
            return nullptr;
        return qobject_cast<QRadioButton *>(w->controlIndex().find(row->Control_Name, row->Control_Index));
    }
    // Chooses the key's button as the operator would: a click where the button is enabled,
    // otherwise the way a project load sets it.
    void choose(const QString &key)
    {
        QRadioButton *b = buttonOf(key);
        ASSERT_NE(b, nullptr) << key.toStdString();
        if (b->isEnabled() && b->isVisibleTo(w.get()))
            b->click();
        else
            b->setChecked(true);
    }

    double twips(QWidget *wd, ControlIndex::Property p)
    {
        return ControlIndex::get(wd, p).value_or(QString()).toDouble();
    }

    std::vector<QString> messages;
    std::unique_ptr<MainWindow> w;
};

} // namespace paneltest
