#include "app/Shell.h"
#include "targets/DemoDownload.h"

#include "app/Captions.h"
#include "app/FormLayout.h"
#include "app/MainSettings.h"
#include "app/ModelSetup.h"
#include "app/TabStrips.h"
#include "app/UiModeTable.h"
#include "base/Twips.h"
#include "buffers/Buffers.h"
#include "debug/Debug.h"
#include "devices/Devices.h"
#include "isp/DownloadRun.h"
#include "link/Link.h"
#include "options/BitCode.h"
#include "options/OptionPanel.h"
#include "options/tables/OptionTableBuilders.h"
#include "platform/QtLanguage.h"
#include "platform/SerialControl.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/ThrottledLabel.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString kApp = QString::fromLatin1(SettingsStore::kAppName);
const QString kSettings = QStringLiteral("Settings");

// A stored Single: the whole text must be a finite number within the type's range.
std::optional<float> storedSingle(const QString &text)
{
    bool ok = false;
    double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(v);
}

double screenDpi(const QWidget *w)
{
    const QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

} // namespace

Shell::Shell(Form &form, QWidget *window, QObject *parent) : QObject(parent), f(form), m_window(window)
{
    f.app.On_Waits_Done = [this] {
        // Runs from the outer event loop, after the handler that held the wait has returned.
        QMetaObject::invokeMethod(this, [this] { unload_window(); }, Qt::QueuedConnection);
    };
    // From a job's click the job buttons and the terminal's port controls are off; they come
    // back once its handler has returned, not when its Stop routine set the idle mode while it
    // was still unwinding.
    f.app.On_Job_Begins = [this] { enable_job_buttons(); };
    f.app.On_Job_Done = [this] { enable_job_buttons(); };
}

vb::Integer Shell::clampDebugPanelWidth(vb::Integer stored, double frameWidthTwips)
{
    int upper = std::max(300, static_cast<int>(vb::roundHalfEven(frameWidthTwips - 100)));
    return static_cast<vb::Integer>(std::clamp<int>(stored, 300, std::min(upper, 32767)));
}

void Shell::restore_window_geometry()
{
    auto read = [](const char *key, float def) {
        auto v = storedSingle(SettingsStore::GetSetting(kApp, kSettings, QString::fromLatin1(key), QString::number(def)));
        return v.value_or(def);
    };
    float left = read("MainLeft", 0);
    float top = read("MainTop", 0);
    float width = read("MainWidth", 12000);
    float height = read("MainHeight", 9045);
    double dpi = screenDpi(m_window);
    const QPoint at(Twips::toPixels(left, dpi), Twips::toPixels(top, dpi));
    int w = Twips::toPixels(width, dpi);
    int h = Twips::toPixels(height, dpi);
    // A size below the window's minimum or beyond the screen's room (a store written on another
    // screen, or edited by hand) gives the default size.
    const QScreen *screen = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at) : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(w, h);
    const QSize least = m_window->minimumSize().expandedTo(QSize(1, 1));
    if (w < least.width() || h < least.height() || w > room.width() || h > room.height()) {
        w = Twips::toPixels(12000, dpi);
        h = Twips::toPixels(9045, dpi);
    }
    QRect r(at, QSize(w, h));

    // A position off every screen is moved back onto the primary screen; the size is kept.
    bool reachable = false;
    for (QScreen *s : QGuiApplication::screens())
        reachable = reachable || s->availableGeometry().intersects(r.adjusted(0, 0, 0, -(h - std::min(h, 30))));
    if (!reachable) {
        if (QScreen *s = QGuiApplication::primaryScreen())
            r.moveTopLeft(s->availableGeometry().topLeft());
    }
    m_window->move(r.topLeft());
    m_window->resize(r.size());
}

void Shell::Form_Load()
{
    f.app.English_Mode = 0;
    QtLanguage::use(f.app.English_Mode != 0);
    f.sub.captions->set_caption_strings();
    if (f.app.English_Mode != 0)
        f.sub.captions->apply_English_captions();

    f.buffers.AP_File = FileRecords::makeCodeRecord();
    f.buffers.Data_File = FileRecords::makeDataRecord();

    fill_option_tables(f.options.Option_Table, f.app.English_Mode);
    f.sub.devices->build_device_table();
    f.sub.devices->build_device_tree();

    f.app.Unload_Requested = vb::False;

    restore_window_geometry();
    // Setting the geometry raises the resize event; Qt sends it to a window not shown yet only
    // when it is shown, so the layout runs here.
    f.sub.layout->Form_Resize();

    auto stored = vb::parseInteger(SettingsStore::GetSetting(kApp, kSettings, QStringLiteral("Frame24_Width"), QStringLiteral("2000")));
    double frameTwips = Twips::fromPixels(f.c.fraDebug->width(), screenDpi(m_window));
    f.app.Debug_Panel_Width = clampDebugPanelWidth(stored.value_or(2000), frameTwips);

    f.sub.tabs->TabStrip1_Click();
    f.sub.settings->load_main_settings();

    f.isp.Connect_OK = vb::False;
    f.link.Sync_Hunt_Active = vb::False;

    f.c.comStop_Download->setEnabled(false);
    f.c.comDownload[0]->setEnabled(true);
    f.c.comSendUserCode->setEnabled(true);

    f.c.labKbyte->setText(QString());
    f.isp.Chip_Model = QString();

    f.c.vscFile[0]->setPageStep(16);
    f.c.vscFile[0]->setSingleStep(1);

    f.buffers.AP_Auto_Increase.Range_Checked = vb::False;
    f.sub.buffers->load_auto_increase_settings();
    f.sub.buffers->cheAuto_Increase_Click();

    f.c.cobBaudMax->setCurrentIndex(0);
    f.buffers.Buffer_Edit_Confirmed = vb::False;

    f.sub.debug->loadPortSettings();

    // Text1 only takes the focus last (tab index 999).
    f.c.comWDT_Prescalar->setCurrentIndex(7);
    f.sub.options->build_option_panel();

    f.c.ImgSplitter->move(Twips::toPixels(4360, screenDpi(m_window)), f.c.ImgSplitter->y());

    f.sub.debug->labelLists();

    f.debug.Ring_Read_Index = 0;
    f.debug.Ring_Write_Index = 0;

    fill_bit_masks(f.options.Bit_Mask, f.options.Clear_Mask);

    f.sub.buffers->clear_file_buffer(0x00, f.buffers.AP_File);
    f.sub.buffers->clear_file_buffer(0x00, f.buffers.Data_File);

    f.app.UI_Mode = 0;
    // Last, so that nothing of the start-up clears the line from the status log.
    f.sub.settings->report_settings_file();
}

void Shell::Form_QueryUnload(vb::Integer &cancel, int /*unloadMode*/)
{
    // Closing the window does not wait for bytes still on the line.
    f.MSComm1->cutLine();
    f.sub.link->close_ISP_port();
    // The window is disabled from the first request until it goes.
    m_window->setEnabled(false);
    f.sub.run->stopClicked();
    f.sub.demo->com_Demo_Stop_Click();
    if (f.app.Unload_Requested == vb::False) {
        f.c.TimerUnload->setEnabled(true);
        cancel = vb::True;
    }
    f.app.Unload_Requested = vb::True;
}

void Shell::Form_Unload(vb::Integer & /*cancel*/)
{
    // Neither step can fail in a way that matters now: the port is closed, or it is gone.
    f.MSComm1->cutLine();
    f.sub.link->close_ISP_port();
    f.sub.link->close_port_on_unload();
}

void Shell::unload_window()
{
    if (f.app.Wait_Depth > 0) {
        f.app.Unload_Pending = true;
        return;
    }
    f.app.Unload_Pending = false;
    m_window->close();
}

void Shell::TimerUnload_Timer()
{
    f.c.TimerUnload->setEnabled(false);
    unload_window();
}

void Shell::Timer4_Timer()
{
    f.c.Timer4->setEnabled(false);
    unload_window();
}

void Shell::set_UI_mode(vb::Integer mode)
{
    f.app.UI_Mode = mode;
    if (mode < 0 || mode > 3)
        return;
    f.sub.options->enable_option_panel();
    const bool jobRunning = f.app.Job_Running != vb::False;
    for (const auto &row : UiModeTable::leadingRows(f.c))
        row.control->setEnabled(UiModeTable::enabledIn(row, mode, jobRunning));
    f.sub.model->enable_data_file_controls(mode == 0 && f.sub.model->has_data_flash());
    for (const auto &row : UiModeTable::trailingRows(f.c))
        row.control->setEnabled(UiModeTable::enabledIn(row, mode, jobRunning));
    for (const auto &row : UiModeTable::terminalPortRows(f.c))
        row.control->setEnabled(UiModeTable::enabledIn(row, mode, jobRunning));
}

void Shell::enable_job_buttons()
{
    const vb::Integer mode = f.app.UI_Mode;
    if (mode < 0 || mode > 3)
        return;
    const bool jobRunning = f.app.Job_Running != vb::False;
    for (const auto &rows : {UiModeTable::trailingRows(f.c), UiModeTable::terminalPortRows(f.c)})
        for (const auto &row : rows)
            if (row.offWhileJobRuns)
                row.control->setEnabled(UiModeTable::enabledIn(row, mode, jobRunning));
}

void Shell::comLockOptions_Click()
{
    set_UI_mode(2);
}

void Shell::comUnlockOptions_Click()
{
    f.c.txtDevice->setEnabled(true);
    f.c.comLoadFile->setEnabled(true);
    f.sub.model->enable_data_file_controls(f.sub.model->has_data_flash());
    f.c.cheAuto_Increase->setEnabled(true);
    for (auto *t : f.c.texAuto_Increase)
        t->setEnabled(true);
    for (auto *o : f.c.optAuto_Increase)
        o->setEnabled(true);
    f.app.Options_Locked = vb::False;
    set_UI_mode(0);
}

void Shell::reset_LabLock_labels()
{
    f.c.LabLock[0]->setVisible(true);
    f.c.LabLock[15]->setVisible(true);
    for (int i = 1; i <= 12; ++i) {
        f.c.LabLock[i]->setVisible(false);
        f.c.LabLock[i]->setEnabled(false);
    }
}

