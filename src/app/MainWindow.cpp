#include "app/MainWindow.h"

#include "app/Beeps.h"
#include "app/Captions.h"
#include "app/ControlFactory.h"
#include "app/FormLayout.h"
#include "app/HardwareNotes.h"
#include "app/MainSettings.h"
#include "app/EventHook.h"
#include "app/Shell.h"
#include "app/SplitterShrink.h"
#include "app/TabStrips.h"
#include "devices/Devices.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    Dialogs::setParentWindow(this);
    createControls();
    m_serial = new SerialControl(this);
    m_form.MSComm1 = m_serial;
    m_shell = new Shell(m_form, this, this);
    m_devices = new Devices(m_form, this);
    m_form.sub.shell = m_shell;
    m_form.sub.devices = m_devices;
    createSubsystems();
    wireEvents();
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
    Controls &c = m_form.c;
    // Creation order is the z-order: the left column, then the tool strip and its pages, then
    // the buffer strip and its pages, then the model tree over all.
    createLeftColumn(c, this);
    createToolPages(c, this);
    createBufferPages(c, this);
    createDebugPage(c);
    createModelTree(c, this);
    c.Text1 = make<QLineEdit>(this, QStringLiteral("Text1"), 0, 0, 0, 0); // takes the focus last

    c.Timer3 = new WindowTimer(500, this);
    c.Timer4 = new WindowTimer(500, this);
    c.TimerUnload = new WindowTimer(500, this);
    c.Timer_beep = new WindowTimer(150, this);
}

void MainWindow::createSubsystems()
{
    m_layout = std::make_unique<FormLayout>(m_form, this);
    m_tabs = new TabStrips(m_form, *m_layout, this);
    m_layout->setTabStrips(m_tabs);
    m_captions = std::make_unique<Captions>(m_form, this);
    m_captions->apply_design_captions();
    m_splitter = new SplitterShrink(m_form, *m_layout, this);
    m_settings = new MainSettings(m_form, this);
    m_beeps = std::make_unique<Beeps>(m_form);
    m_notes = std::make_unique<HardwareNotes>(m_form);

    m_form.sub.captions = m_captions.get();
    m_form.sub.layout = m_layout.get();
    m_form.sub.tabs = m_tabs;
    m_form.sub.settings = m_settings;
}

void MainWindow::wireEvents()
{
    Controls &c = m_form.c;
    connect(c.TimerUnload, &WindowTimer::Timer, m_shell, &Shell::TimerUnload_Timer);
    connect(c.Timer4, &WindowTimer::Timer, m_shell, &Shell::Timer4_Timer);
    connect(c.comLockOptions, &QPushButton::clicked, m_shell, &Shell::comLockOptions_Click);
    connect(c.comUnlockOptions, &QPushButton::clicked, m_shell, &Shell::comUnlockOptions_Click);

    connect(c.Timer3, &WindowTimer::Timer, m_settings, &MainSettings::Timer3_Timer);
    connect(c.Timer_beep, &WindowTimer::Timer, m_settings, [this] { m_beeps->Timer_beep_Timer(); });
    m_settings->connect_arming();
    connect(c.TabStrip1, &QTabBar::currentChanged, m_tabs, [this] { m_tabs->TabStrip1_Click(); });
    connect(c.TabStrip2, &QTabBar::currentChanged, m_tabs, [this] { m_tabs->TabStrip2_Click(); });
    connect(c.comMastWindow, &QPushButton::clicked, m_splitter, &SplitterShrink::comMastWindow_Click);
    m_splitter->watchMouse();

    // Device tree picker.
    connect(c.Command3, &QPushButton::clicked, m_devices, &Devices::Command3_Click);
    new EventHook(c.txtDevice, [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            m_devices->txtDevice_Click();
    });
    connect(c.TreeViewDevice, &QTreeWidget::itemClicked, m_devices, [this] { m_devices->TreeViewDevice_Click(); });
    new EventHook(c.TreeViewDevice, [this](QEvent *e) {
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            m_devices->TreeViewDevice_KeyDown(keyCodeOf(k), shiftOf(k));
        } else if (e->type() == QEvent::FocusOut) {
            // Moving away: the focus went to another control of the window (not to another
            // window, a menu or a dialog).
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_form.c.TreeViewDevice->isVisible()) {
                vb::Integer cancel = vb::False;
                m_devices->TreeViewDevice_Validate(cancel);
            }
        }
    });
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_layout)
        m_layout->Form_Resize();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    vb::Integer cancel = vb::False;
    m_shell->Form_QueryUnload(cancel, 0);
    if (cancel != vb::False) {
        event->ignore();
        return;
    }
    m_shell->Form_Unload(cancel);
    event->accept();
}
