#pragma once
// The real window with its download engine, its COM 1 pointed at a simulated chip, the selected
// model filled from the chip's device table row (families 5 to 7 are not in the device tree and
// family 7 is not found by name, so the row is taken as it stands), and the steps of a download
// as the download run calls them.

#include "devices/DeviceLookup.h"
#include "isp/DownloadRun.h"
#include "isp/IspEngine.h"
#include "link/Link.h"
#include "options/OptionComposer.h"
#include "peers/ChipPeer.h"
#include "platform/SerialControl.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <memory>

struct EngineRig {
    std::unique_ptr<PeerTransport> wire;
    std::unique_ptr<ChipPeer> chip;
    std::unique_ptr<MainWindow> window;
    Form *f = nullptr;
    IspEngine *isp = nullptr;

    EngineRig(const ChipConfig &cfg, const QString &baudMin, const QString &baudMax, bool pty = false)
    {
        testenv::clearSettings();
        if (pty)
            wire = std::make_unique<PtyTransport>();
        else
            wire = std::make_unique<InProcessTransport>(QStringLiteral("engine-chip"));
        SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                                   QStringLiteral("COM1"), wire->device());
        chip = std::make_unique<ChipPeer>(*wire, cfg);
        window = std::make_unique<MainWindow>();
        f = &window->form();
        isp = &window->isp();
        // The phases alone: the model check belongs to the download run (tested there).
        isp->setModelCheck(false);
        f->c.combCommPort->setCurrentIndex(0);
        f->c.cobBaudMin->setCurrentText(baudMin);
        f->c.cobBaudMax->setCurrentText(baudMax);
        selectModel(cfg);
    }

    void selectModel(const ChipConfig &cfg)
    {
        const DeviceCache &cache = f->devices.Device_Cache;
        for (int row = 0; row < DeviceCache::kRows; ++row)
            if (cache.cell(c9_Model_Name, row, cfg.family) == cfg.modelName) {
                DeviceLookup::fill_device_record(cache, cfg.family, row, f->devices.Selected_MCU);
                break;
            }
        f->devices.MCU_Block_Size = cfg.family == 0 ? 128 : 512;
        f->c.txtDevice->setText(cfg.modelName);
        f->isp.Block_Size = 128;
    }

    // The Stop button, as the window runs it: the operator's stop request, then the Stop routine.
    void stop() { window->run().stopClicked(); }
    void stopAfter(int ms)
    {
        QTimer::singleShot(ms, window.get(), [this] { stop(); });
    }

    // A code image of `size` bytes from address 0 (a pattern no erased chip holds).
    void loadCode(vb::Long size)
    {
        FileRecord &ap = f->buffers.AP_File;
        for (vb::Long i = 0; i < size; ++i)
            ap.Buffer[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        ap.First_Index = 0;
        ap.Last_Index = size - 1;
    }

    vb::Integer handshake(vb::Long &newbaud, vb::Integer readChipLock = 0) { return isp->handshake(newbaud, readChipLock); }

    // The download run's steps after a handshake: connect, range, erase, programming, options, close.
    struct Outcome {
        bool handshakeFailed = true;
        vb::Long newbaud = 0;
        bool erased = false, programmed = false, optionsWritten = false;
    };
    Outcome download()
    {
        Outcome o;
        o.handshakeFailed = handshake(o.newbaud) != vb::False;
        if (o.handshakeFailed)
            return o;
        if (!f->devices.Selected_MCU.Protocol_GH)
            for (int i = 0; i < 5; ++i)
                isp->send_connect_command();
        const DeviceRecord &d = f->devices.Selected_MCU;
        DownloadRange::compute_AP_download_range(f->buffers.AP_Range, {d.AP_End, d.Data_Start, d.Data_End},
                                                 f->isp.Firmware_Letter, f->isp.Firmware_Version,
                                                 f->buffers.AP_File.Last_Index, f->options.Panel_Option_State[15]);
        isp->erase_application();
        o.erased = f->link.Reply_OK != vb::False;
        if (!o.erased)
            return o;
        f->isp.Program_OK = vb::False;
        isp->program_chip();
        o.programmed = f->isp.Program_OK != vb::False;
        if (!o.programmed)
            return o;
        if (!d.High_ISP_Boundary && d.Family != 1) {
            f->isp.Handshake_OK = vb::False;
            isp->write_options();
            o.optionsWritten = f->link.Reply_OK != vb::False;
        } else {
            o.optionsWritten = true;
        }
        window->link().send_command_82_and_wait();
        return o;
    }

    QString log() const { return f->c.textMsg->Text(); }
    int tcommands(int code) const { return static_cast<int>(chip->commandsWith(code).size()); }
};
