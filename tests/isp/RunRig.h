#pragma once
// The engine rig with the download run in charge: the real Stop routine and model check, the
// run's buttons, and message boxes and beeps answered and recorded.

#include "EngineRig.h"
#include "app/ModelSetup.h"
#include "isp/DownloadRun.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

struct RunRig : EngineRig {
    DownloadRun *run = nullptr;
    std::vector<Dialogs::MessageCall> messages;
    int beeps = 0;

    RunRig(const ChipConfig &cfg, const QString &baudMin, const QString &baudMax, bool pty = false)
        : EngineRig(cfg, baudMin, baudMax, pty)
    {
        run = &window->run();
        // The model as the window takes it up (the tree lists neither family 5 nor 6): the
        // record, the option panel for its family and the model's controls.
        EXPECT_EQ(f->sub.model->set_up_model_UI(), cfg.modelName) << "model set-up";
        isp->setModelCheck(true);
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m);
            return int(Dialogs::vbOK);
        });
        Dialogs::setBeepHandler([this] { ++beeps; });
        f->c.optBeepYes->setChecked(false);
        f->c.cekReloadFile->setChecked(false);
        f->c.che_AutoOpenPort->setChecked(false);
    }
    ~RunRig() { Dialogs::resetHandlers(); }

    // A loaded code image of `size` bytes from 0.
    void loadImage(vb::Long size)
    {
        loadCode(size);
        f->buffers.Code_File_Loaded = vb::True;
    }
    void clickDownload(int index = 0) { f->c.comDownload[index]->click(); }
    void clickStop() { f->c.comStop_Download->click(); }
    // Stop clicked as soon as the chip has received the n-th command with `code`.
    void stopAtCommand(int code, int n = 1)
    {
        QObject::connect(chip.get(), &ChipPeer::commandReceived, window.get(), [this, code, n](const ChipPeer::CommandRecord &r) {
            if (r.code == code && static_cast<int>(chip->commandsWith(code).size()) == n)
                QTimer::singleShot(0, window.get(), [this] { clickStop(); });
        });
    }
    bool idle() const
    {
        return f->app.UI_Mode == 0 && f->c.comDownload[0]->isEnabled() && !f->c.comStop_Download->isEnabled()
               && !f->MSComm1->PortOpen() && f->isp.Stop_Download != vb::False && f->app.Job_Running == vb::False;
    }
};
