#pragma once
// The real window with COM 1 pointed at an in-process wire, a model selected, a code image
// loaded, and the message boxes and beeps answered by the test.

#include "app/ModelSetup.h"
#include "devices/Devices.h"
#include "form/ControlIndex.h"
#include "options/tables/OptionSections.h"
#include "peers/PeerTransport.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <vector>

struct TargetsRig {
    InProcessTransport wire{QStringLiteral("targets-peer")};
    std::unique_ptr<MainWindow> w;
    Form *f = nullptr;
    std::vector<Dialogs::MessageCall> messages;
    int answer = Dialogs::vbYes;

    explicit TargetsRig(const QString &model = QStringLiteral("QMK25C86RC"))
    {
        testenv::clearSettings();
        SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                                   QStringLiteral("COM1"), wire.device());
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m);
            return answer;
        });
        Dialogs::setBeepHandler([] {});
        w = std::make_unique<MainWindow>();
        f = &w->form();
        f->c.combCommPort->setCurrentIndex(0);
        f->c.txtDevice->setText(model);
        EXPECT_EQ(w->model().set_up_model_UI(), model);
    }
    ~TargetsRig()
    {
        w.reset();
        Dialogs::resetHandlers();
    }

    // A code image of `size` bytes from address 0, a pattern no erased part holds.
    void loadCode(int size)
    {
        FileRecord &ap = f->buffers.AP_File;
        for (int i = 0; i < size; ++i)
            ap.Buffer[i] = char((i * 7 + 3) & 0xFF);
        ap.First_Index = 0;
        ap.Last_Index = size - 1;
        f->buffers.Code_File_Loaded = vb::True;
    }
    // Chooses an option key's button on the panel as the operator would.
    void chooseOption(const QString &key)
    {
        const McuFamily family(f->devices.Selected_MCU.Family);
        const auto r = findOptionRow(f->options.Option_Table, family, key);
        ASSERT_TRUE(r.has_value()) << key.toStdString();
        const OptionRow *row = f->options.Option_Table.row(familySection(family)->section, *r);
        auto *b = qobject_cast<QRadioButton *>(w->controlIndex().find(row->Control_Name, row->Control_Index));
        ASSERT_NE(b, nullptr) << key.toStdString();
        b->click();
        ASSERT_TRUE(b->isChecked()) << key.toStdString();
    }
    QString log() const { return f->c.textMsg->Text(); }
    // The state every end leaves: port closed, CRC frames off, the window idle.
    void expectEndState() const
    {
        EXPECT_FALSE(f->MSComm1->PortOpen());
        EXPECT_EQ(f->link.CRC_Frame_Mode, vb::False);
        EXPECT_EQ(f->app.UI_Mode, 0);
        EXPECT_EQ(f->app.Job_Running, vb::False);
    }
};
