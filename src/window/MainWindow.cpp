/*
 * Builds the main window and its working parts around one shared Form. The constructor creates
 * every control first, then the serial control, then each subsystem, and records each one in
 * m_form.sub so that later subsystems can find earlier ones. Only then does it connect the
 * controls' signals to the subsystem handlers, start the buffers and run the shell's load step.
 * Every subsystem gets the same m_form by reference, and that is the only state they share here.
 * Resize and close events are passed to the layout and the shell.
 */
#include "window/MainWindow.h"

#include "app/Captions.h"
#include "app/FormLayout.h"
#include "app/MainSettings.h"
#include "app/ModelSetup.h"
#include "app/Shell.h"
#include "app/SplitterShrink.h"
#include "app/TabStrips.h"
#include "buffers/Buffers.h"
#include "buffers/HexViewBox.h"
#include "debug/Debug.h"
#include "devices/Devices.h"
#include "form/Beeps.h"
#include "form/ControlIndex.h"
#include "isp/DownloadRun.h"
#include "isp/IspEngine.h"
#include "link/EventWait.h"
#include "link/Link.h"
#include "options/HardwareNotes.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"
#include "platform/LineBox.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"
#include "project/ProjectFiles.h"
#include "targets/DemoDownload.h"
#include "targets/EmulatorDownload.h"
#include "targets/OfflineBoard.h"
#include "targets/UserCode.h"
#include "window/ControlFactory.h"
#include "window/EventHook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // Done first, ahead of every subsystem created below.
    Dialogs::setParentWindow(this);
    // Controls come before any subsystem, because the subsystems and the wiring read the control
    // pointers in m_form.c.
    createControls();
    createLinkControls();
    m_serial = new SerialControl(this);
    // The serial control waits by running EventWait::until with the form's app, the caller's done
    // test and its deadline; the lambda holds this, so it depends on the window staying alive.
    m_serial->setEventWaiter([this](const std::function<bool()> &done, QDeadlineTimer deadline) {
        EventWait::until(m_form.app, done, deadline);
    });
    // Stored before any subsystem is made, so each one finds the serial control in the form from
    // its own constructor on.
    m_form.MSComm1 = m_serial;
    m_shell = new Shell(m_form, this, this);
    m_devices = new Devices(m_form, this);
    m_buffers = new Buffers(m_form, this);
    m_link = new Link(m_form, this);
    m_form.sub.shell = m_shell;
    m_form.sub.devices = m_devices;
    m_form.sub.buffers = m_buffers;
    m_form.sub.link = m_link;
    m_debug = new Debug(m_form, this);
    m_form.sub.debug = m_debug;
    // Runs after Shell, Devices, Buffers, Link and Debug are registered in m_form.sub, and before
    // the ISP and download parts are created.
    createSubsystems();
    m_isp = new IspEngine(m_form, this);
    m_form.sub.isp = m_isp;
    m_run = new DownloadRun(m_form, this);
    m_form.sub.run = m_run;
    m_board = new OfflineBoard(m_form, this);
    m_form.sub.board = m_board;
    m_demo = new DemoDownload(m_form, this);
    m_form.sub.demo = m_demo;
    m_userCode = new UserCode(m_form, this);
    m_form.sub.userCode = m_userCode;
    m_emulator = new EmulatorDownload(m_form, this);
    m_form.sub.emulator = m_emulator;
    // Wiring follows all creation, because the handlers capture m_settings, m_tabs, m_options,
    // m_project and m_run, which must already be set.
    wireEvents();
    wireBufferEvents();
    m_debug->wireControls();
    m_debug->connectLink(*m_link);
    wireRunEvents();
    m_board->wireControls();
    m_demo->wireControls();
    m_userCode->wireControls();
    m_emulator->wireControls();
    m_buffers->startUp();
    // Form_Load runs last, once every signal is connected, so any control change it makes reaches
    // its handler.
    m_shell->Form_Load();
}

MainWindow::~MainWindow()
{
    // The event filters go before the controls they watch.
    delete m_splitter;
    delete m_settings;
}

void MainWindow::createControls()
{
    using namespace ControlFactory;
    // A reference into m_form, so every make<> below stores its pointer straight into the shared
    // form.
    Controls &c = m_form.c;
    // Creation order is the z-order: the left column, then the tool strip and its pages, then
    // the buffer strip and its pages, then the model tree over all.
    createLeftColumn(c, this);
    createToolPages(c, this);
    createBufferPages(c, this);
    createDebugPage(c);
    createModelTree(c, this);
    // Made last and with a size of zero on every side.
    c.Text1 = make<LineBox>(this, QStringLiteral("Text1"), 0, 0, 0, 0); // takes the focus last

    c.Timer3 = new WindowTimer(500, this);
    c.Timer4 = new WindowTimer(500, this);
    c.TimerUnload = new WindowTimer(500, this);
    c.Timer_beep = new WindowTimer(150, this);
    c.Timer11 = new WindowTimer(20000, this); // lifetime of the hex-editing confirmation
    c.Timer12 = new WindowTimer(1000, this);  // the code file watch

    // The fill-byte choice of the file panel: kept and saved, read by no operation, not shown.
    c.optFillbyte[2] = make<QRadioButton>(c.Frame5, indexed("optFillbyte", 2), 0, 0, 1200, 300);
    c.optFillbyte[3] = make<QRadioButton>(c.Frame5, indexed("optFillbyte", 3), 0, 0, 1200, 300);
    c.optFillbyte[2]->setText(QStringLiteral("Soft Reset"));
    c.optFillbyte[3]->setText(QStringLiteral("Power Down"));
    c.optFillbyte[2]->hide();
    c.optFillbyte[3]->hide();
}

// The serial link's controls: the ISP port's lamps and the link's timers.
void MainWindow::createLinkControls()
{
    using namespace ControlFactory;
    Controls &c = m_form.c;
    // Two lamps at one place beside the port list; the one in front is the one seen.
    c.imgOpen_sys = make<QLabel>(c.Frame3, QStringLiteral("imgOpen_sys"), 1170, 330, 180, 180);
    c.imgNotOpen_sys = make<QLabel>(c.Frame3, QStringLiteral("imgNotOpen_sys"), 1170, 330, 180, 180);
    c.imgOpen_sys->setStyleSheet(QStringLiteral("background: #20c020; border-radius: 6px;"));
    c.imgNotOpen_sys->setStyleSheet(QStringLiteral("background: #808080; border-radius: 6px;"));
    // Raising the grey lamp puts it in front; whichever lamp is raised later is the one shown.
    c.imgNotOpen_sys->raise(); // the port starts closed

    c.Timer1 = new WindowTimer(1000, this);
    c.Timer2 = new WindowTimer(500, this);
    c.Timer6 = new WindowTimer(200, this);
    c.Timer7 = new WindowTimer(200, this);
    c.Timer8 = new WindowTimer(200, this);
    c.Timer10 = new WindowTimer(1000, this);
    c.Timer9 = new WindowTimer(4000, this);
    c.TimerDebug = new WindowTimer(1000, this);
    c.TimerDebugDisplay = new WindowTimer(35, this);
    // Starts checked and stays hidden, so no click can change it.
    c.che_disable_Debug_SFR_232 = make<QCheckBox>(c.fraDebug, QStringLiteral("che_disable_Debug_SFR_232"), 0, 0, 3000, 300);
    c.che_disable_Debug_SFR_232->setText(QStringLiteral("停止 Debug_SFR, Debug_xdata 回发信号"));
    c.che_disable_Debug_SFR_232->setChecked(true);
    c.che_disable_Debug_SFR_232->hide();
}

void MainWindow::createSubsystems()
{
    // The layout comes first because TabStrips and SplitterShrink take it by reference.
    m_layout = std::make_unique<FormLayout>(m_form, this);
    m_tabs = new TabStrips(m_form, *m_layout, this);
    // Layout and tab strips refer to each other, so the link back is set once both exist.
    m_layout->setTabStrips(m_tabs);
    m_captions = std::make_unique<Captions>(m_form, this);
    // Captions are applied as soon as they exist, before the splitter, settings and option panel
    // are made.
    m_captions->apply_design_captions();
    m_splitter = new SplitterShrink(m_form, *m_layout, this);
    m_settings = new MainSettings(m_form, this);
    m_beeps = std::make_unique<Beeps>(m_form);
    m_notes = std::make_unique<HardwareNotes>(m_form);

    // Registered only after all eight above exist, so none of their constructors can find these
    // entries in m_form.sub.
    m_form.sub.captions = m_captions.get();
    m_form.sub.layout = m_layout.get();
    m_form.sub.tabs = m_tabs;
    m_form.sub.splitter = m_splitter;
    m_form.sub.settings = m_settings;

    // Built after createControls has run, so the index is built over a window that already holds
    // every control.
    m_controlIndex = std::make_unique<ControlIndex>(this);
    // The panel takes the index and the notes by reference, so both are created before it.
    m_options = new OptionPanel(m_form, *m_controlIndex, *m_notes, this);
    m_model = std::make_unique<ModelSetup>(m_form);
    m_form.sub.controls = m_controlIndex.get();
    m_form.sub.options = m_options;
    m_form.sub.model = m_model.get();

    m_project = new ProjectFiles(m_form, this);
    m_form.sub.project = m_project;
}

void MainWindow::wireEvents()
{
    Controls &c = m_form.c;
    connect(c.TimerUnload, &WindowTimer::Timer, m_shell, &Shell::TimerUnload_Timer);
    connect(c.Timer4, &WindowTimer::Timer, m_shell, &Shell::Timer4_Timer);
    connect(c.comLockOptions, &QPushButton::clicked, m_shell, &Shell::comLockOptions_Click);
    connect(c.comUnlockOptions, &QPushButton::clicked, m_shell, &Shell::comUnlockOptions_Click);

    connect(c.Timer3, &WindowTimer::Timer, m_settings, &MainSettings::Timer3_Timer);
    // m_settings is the context object, so this connection ends when the destructor deletes
    // m_settings, before m_beeps is destroyed.
    connect(c.Timer_beep, &WindowTimer::Timer, m_settings, [this] { m_beeps->Timer_beep_Timer(); });
    m_settings->connect_arming();
    // The new tab index from currentChanged is dropped; the handler takes no argument.
    connect(c.TabStrip1, &QTabBar::currentChanged, m_tabs, [this] { m_tabs->TabStrip1_Click(); });
    connect(c.TabStrip2, &QTabBar::currentChanged, m_tabs, [this] { m_tabs->TabStrip2_Click(); });
    connect(c.comMastWindow, &QPushButton::clicked, m_splitter, &SplitterShrink::comMastWindow_Click);
    m_splitter->watchMouse();
    m_options->connect_controls();

    // Project files.
    connect(c.comSaveBatchFile, &QPushButton::clicked, m_project, &ProjectFiles::comSaveBatchFile_Click);
    connect(c.comOpenBatchFile, &QPushButton::clicked, m_project, &ProjectFiles::comOpenBatchFile_Click);
    connect(c.Command1, &QPushButton::clicked, m_project, &ProjectFiles::Command1_Click);
    // Buffers gets a callback instead of a pointer to ProjectFiles, and loads a project only
    // through it.
    m_buffers->setProjectLoader([this](const QString &path) { m_project->load_project_file(path); });

    // Device tree picker.
    connect(c.Command3, &QPushButton::clicked, m_devices, &Devices::Command3_Click);
    // The hook is a child of the text box, so it lives as long as the box; a left-button release
    // counts as the click.
    new EventHook(c.txtDevice, [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            m_devices->txtDevice_Click();
    });
    connect(c.TreeViewDevice, &QTreeWidget::itemClicked, m_devices, [this] { m_devices->TreeViewDevice_Click(); });
    new EventHook(c.TreeViewDevice, [this](QEvent *e) {
        if (e->type() == QEvent::KeyPress) {
            // The Qt key and modifiers are turned into the key code and shift value that the
            // handler takes.
            const auto *k = static_cast<QKeyEvent *>(e);
            m_devices->TreeViewDevice_KeyDown(keyCodeOf(k), shiftOf(k));
        } else if (e->type() == QEvent::FocusOut) {
            // Moving away: the focus went to another control of the window (not to another
            // window, a menu or a dialog).
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            // Validation runs only while the tree is visible and the focus went to another control
            // of this window.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_form.c.TreeViewDevice->isVisible()) {
                // Passed in as False; its value after the call is not read, and the focus has
                // already moved on.
                vb::Integer cancel = vb::False;
                m_devices->TreeViewDevice_Validate(cancel);
            }
        }
    });
}

// --- Buffers and code files ------------------------------------------------------------------

void MainWindow::wireBufferEvents()
{
    // The lambdas below capture b by value, so they do not depend on these locals surviving.
    Controls &c = m_form.c;
    Buffers *b = m_buffers;
    BufferState &s = m_form.buffers;
    connect(c.comLoadFile, &QPushButton::clicked, b, [b] { b->comLoadFile_Click(); });
    connect(c.comLoadDataFile, &QPushButton::clicked, b, [b] { b->comLoadDataFile_Click(); });
    connect(c.comStoreFile, &QPushButton::clicked, b, [b] { b->comStoreFile_Click(); });
    // Both the text change and the end of editing refresh whether the store button is enabled.
    for (QLineEdit *e : {c.txt_Start_Address, c.txt_length}) {
        connect(e, &QLineEdit::textChanged, b, [b] { b->update_store_enabled(); });
        connect(e, &QLineEdit::editingFinished, b, [b] { b->update_store_enabled(); });
    }
    // The scroll bar index i is copied into each lambda, so each bar reports its own index.
    for (int i = 0; i < 2; ++i)
        connect(c.vscFile[i], &QScrollBar::valueChanged, b, [b, i] { b->vscFile_Change(i); });
    auto wireView = [&](HexViewBox *box, FileRecord &rec, QCheckBox *autoBox, HexViewBox *cleared) {
        // rec is captured by reference; it is a member of m_form.buffers, so it lives as long as
        // the window.
        connect(box, &HexViewBox::KeyDown, b, [b, &rec](int key, int shift) { b->handle_hex_view_keys(key, shift, rec); });
        connect(box, &HexViewBox::KeyPress, b, [b, &rec](int ascii) { b->edit_hex_view_digit(ascii, rec); });
        connect(box, &HexViewBox::MouseDown, b, [b, box] { b->select_hex_digit(box); });
        // When the view's auto-increase box is unchecked, gaining focus clears the selection
        // length of the box named by cleared.
        connect(box, &HexViewBox::GotFocus, b, [autoBox, cleared] {
            if (!autoBox->isChecked())
                cleared->setSelLength(0);
        });
    };
    // The code view's focus handler clears the selection of the hidden render box (txtBuffer);
    // the data view's clears its own.
    wireView(c.txtBuffer2, s.AP_File, c.cheAuto_Increase, c.txtBuffer);
    wireView(c.tetDataFlash2, s.Data_File, c.cheData_Auto_Increase, c.tetDataFlash2);
    connect(c.Timer11, &WindowTimer::Timer, b, [b] { b->Timer11_Timer(); });
    connect(c.Timer12, &WindowTimer::Timer, b, [b] { b->Timer12_Timer(); });

    connect(c.cheAuto_Increase, &QCheckBox::clicked, b, [b] { b->cheAuto_Increase_Click(); });
    connect(c.cheData_Auto_Increase, &QCheckBox::clicked, b, [b] { b->cheData_Auto_Increase_Click(); });
    // Four text boxes per view, each change reported with its index.
    for (int i = 0; i < 4; ++i) {
        connect(c.texAuto_Increase[i], &QLineEdit::textChanged, b, [b, i] { b->texAuto_Increase_Change(i); });
        connect(c.texData_Auto_Increase[i], &QLineEdit::textChanged, b, [b, i] { b->texData_Auto_Increase_Change(i); });
    }
    // Three option buttons per view.
    for (int i = 0; i < 3; ++i) {
        connect(c.optAuto_Increase[i], &QRadioButton::clicked, b, [b, i] { b->optAuto_Increase_Click(i); });
        connect(c.optData_Auto_Increase[i], &QRadioButton::clicked, b, [b, i] { b->optData_Auto_Increase_Click(i); });
    }
    for (int i : {2, 3})
        connect(c.optFillbyte[i], &QRadioButton::released, b, [b, i] { b->optFillbyte_MouseUp(i); });
}

// --- Download run ------------------------------------------------------------------------------

void MainWindow::wireRunEvents()
{
    Controls &c = m_form.c;
    DownloadRun *r = m_run;
    // Both download buttons share one handler, told apart by index 0 or 1.
    for (int i = 0; i < 2; ++i)
        connect(c.comDownload[i], &QPushButton::clicked, r, [r, i] { r->comDownload_Click(i); });
    connect(c.comStop_Download, &QPushButton::clicked, r, [r] { r->stopClicked(); });
    connect(c.Timer9, &WindowTimer::Timer, r, &DownloadRun::Timer9_Timer);
    connect(c.comReadChipLock, &QPushButton::clicked, r, [r] { r->comReadChipLock_Click(); });
    connect(c.comClear_OK_Count, &QPushButton::clicked, r, [r] { r->comClear_OK_Count_Click(); });
    // Only the open lamp is hooked; while imgNotOpen_sys is raised over it, a click lands on that
    // label instead.
    new EventHook(c.imgOpen_sys, [r](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            r->imgOpen_sys_Click();
    });
    // A download requested from the buffers side runs the same path as the first download button.
    m_buffers->setWatchDownload([r] { r->comDownload_Click(0); });
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // m_layout stays empty until createSubsystems runs; the check keeps an earlier resize from
    // reaching it.
    if (m_layout)
        m_layout->Form_Resize();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    vb::Integer cancel = vb::False;
    // The shell may set cancel to a non-False value to keep the window open.
    m_shell->Form_QueryUnload(cancel, 0);
    if (cancel != vb::False) {
        // Ignoring the event keeps the window open, and Form_Unload is then not run.
        event->ignore();
        return;
    }
    // Runs only when nothing cancelled the close, and the window closes whatever Form_Unload
    // leaves in cancel.
    m_shell->Form_Unload(cancel);
    event->accept();
}
