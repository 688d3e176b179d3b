/*
 * Builds every widget into the form's controls, then creates the serial control, Shell and Link,
 * connects a few timer and button signals to Shell, and starts the form with Form_Load. The order
 * matters: the controls and the form's MSComm1 must exist before Shell and Link are built, because
 * both are given the form; wireEvents needs m_shell; and Form_Load runs only once everything is in
 * place. On close, the ISP port is closed before Shell decides whether closing may go on.
 */
#include "app/MainWindow.h"

#include "app/Shell.h"
#include "link/Link.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Creates a W parented to `parent` and named `name`. `text` is used only by types that have a text
// or title, and is dropped for the rest. The `if constexpr` keeps setText from being compiled for
// types such as QComboBox or QScrollBar, which have no setText.
template <typename W>
W *make(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *w = new W(parent);
    w->setObjectName(name);
    if constexpr (std::is_same_v<W, QPushButton> || std::is_same_v<W, QCheckBox> || std::is_same_v<W, QRadioButton>
                  || std::is_same_v<W, QLabel> || std::is_same_v<W, QLineEdit>)
        w->setText(text);
    if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(text);
    return w;
}

// Builds the object name of an element of a control array, for example indexed("comDownload", 1)
// gives "comDownload_1".
QString indexed(const char *name, int i)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // Set before any control or subsystem exists, so every dialog opened while they are built or
    // loaded already has this window as its parent.
    Dialogs::setParentWindow(this);
    createControls();
    createLinkControls();
    m_serial = new SerialControl(this);
    // The form gets its serial control before Shell and Link are constructed from it.
    m_form.MSComm1 = m_serial;
    m_shell = new Shell(m_form, this, this);
    m_link = new Link(m_form, this);
    wireEvents();
    m_shell->Form_Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    Controls &c = m_form.c;
    c.Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"));
    c.Frame2 = make<QGroupBox>(this, QStringLiteral("Frame2"));
    c.Frame3 = make<QGroupBox>(this, QStringLiteral("Frame3"));
    c.Frame5 = make<QGroupBox>(this, QStringLiteral("Frame5"));
    c.Frame7 = make<QGroupBox>(this, QStringLiteral("Frame7"), QStringLiteral("File Buffer: "));
    c.frmDataFlash = make<QGroupBox>(this, QStringLiteral("frmDataFlash"), QStringLiteral("Data File: "));
    c.fraDebug = make<QGroupBox>(this, QStringLiteral("fraDebug"));

    c.txtDevice = make<QLineEdit>(c.Frame1, QStringLiteral("txtDevice"));
    c.Command3 = make<QPushButton>(c.Frame1, QStringLiteral("Command3"));
    c.TreeViewDevice = make<QTreeWidget>(this, QStringLiteral("TreeViewDevice"));
    // The device tree lives on the window but is never shown.
    c.TreeViewDevice->hide();
    for (int i = 0; i < 2; ++i)
        c.txtISP_reange[i] = make<QLineEdit>(c.Frame1, indexed("txtISP_reange", i));

    c.txtAP_FileStart = make<QLineEdit>(c.Frame2, QStringLiteral("txtAP_FileStart"));
    c.txtFileCheckSum = make<QLineEdit>(c.Frame2, QStringLiteral("txtFileCheckSum"));
    c.cheClearAP_Buffer = make<QCheckBox>(c.Frame2, QStringLiteral("cheClearAP_Buffer"));
    c.comLoadFile = make<QPushButton>(c.Frame2, QStringLiteral("comLoadFile"));
    c.txtDataFileStart = make<QLineEdit>(c.Frame2, QStringLiteral("txtDataFileStart"));
    c.txtDataFileCheckSum = make<QLineEdit>(c.Frame2, QStringLiteral("txtDataFileCheckSum"));
    c.cheClearDataBuffer = make<QCheckBox>(c.Frame2, QStringLiteral("cheClearDataBuffer"));
    c.comLoadDataFile = make<QPushButton>(c.Frame2, QStringLiteral("comLoadDataFile"));
    c.comStoreFile = make<QPushButton>(c.Frame2, QStringLiteral("comStoreFile"));
    c.comOpenBatchFile = make<QPushButton>(c.Frame2, QStringLiteral("comOpenBatchFile"));
    c.comSaveBatchFile = make<QPushButton>(c.Frame2, QStringLiteral("comSaveBatchFile"));

    c.cheAuto_Increase = make<QCheckBox>(this, QStringLiteral("cheAuto_Increase"));
    for (int i = 0; i < 4; ++i)
        c.texAuto_Increase[i] = make<QLineEdit>(this, indexed("texAuto_Increase", i));
    for (int i = 0; i < 3; ++i)
        c.optAuto_Increase[i] = make<QRadioButton>(this, indexed("optAuto_Increase", i));

    c.combCommPort = make<QComboBox>(c.Frame3, QStringLiteral("combCommPort"));
    c.cobBaudMax = make<QComboBox>(c.Frame3, QStringLiteral("cobBaudMax"));
    // Baud rates from highest to lowest; an item's index counts down the speeds.
    c.cobBaudMax->addItems({"115200", "57600", "38400", "28800", "19200", "14400", "12800", "11520", "9600", "4800",
                            "2400", "1200"});
    c.cobBaudMin = make<QComboBox>(c.Frame3, QStringLiteral("cobBaudMin"));
    c.comWDT_Prescalar = make<QComboBox>(this, QStringLiteral("comWDT_Prescalar"));
    // Eight prescaler items, "2" to "256". MainSettings stores this list's last index as its
    // default.
    c.comWDT_Prescalar->addItems({"2", "4", "8", "16", "32", "64", "128", "256"});

    for (int i = 0; i < 2; ++i)
        c.comDownload[i] = make<QPushButton>(c.Frame5, indexed("comDownload", i));
    c.comStop_Download = make<QPushButton>(c.Frame5, QStringLiteral("comStop_Download"));
    c.comLockOptions = make<QPushButton>(this, QStringLiteral("comLockOptions"), QStringLiteral("锁定参数和选项"));
    c.comUnlockOptions = make<QPushButton>(this, QStringLiteral("comUnlockOptions"), QStringLiteral("解除参数和选项锁定"));
    c.comReadChipLock = make<QPushButton>(this, QStringLiteral("comReadChipLock"));
    c.comMastWindow = make<QPushButton>(this, QStringLiteral("comMastWindow"));
    c.comTJXZ = make<QPushButton>(this, QStringLiteral("comTJXZ"));
    c.comDownSoft_ICE = make<QPushButton>(this, QStringLiteral("comDownSoft_ICE"));
    c.comSendUserCode = make<QPushButton>(this, QStringLiteral("comSendUserCode"));
    c.com_Demo_DownLoad = make<QPushButton>(this, QStringLiteral("com_Demo_DownLoad"));
    c.com_Demo_Re_DownLoad = make<QPushButton>(this, QStringLiteral("com_Demo_Re_DownLoad"));
    c.com_Demo_Stop = make<QPushButton>(this, QStringLiteral("com_Demo_Stop"));
    // Built directly, not through make, because TextBox is outside make's text-setting types. It
    // is a read-only message area whose vertical scroll bar stays visible even when the text fits.
    c.textMsg = new TextBox(c.Frame5);
    c.textMsg->setObjectName(QStringLiteral("textMsg"));
    c.textMsg->setReadOnly(true);
    c.textMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.labKbyte = make<QLabel>(this, QStringLiteral("labKbyte"));
    // Seventeen labels, LabLock_0 to LabLock_16.
    for (int i = 0; i < 17; ++i)
        c.LabLock[i] = make<QLabel>(this, indexed("LabLock", i));
    c.Text1 = make<QLineEdit>(this, QStringLiteral("Text1"));

    for (int i = 0; i < 2; ++i)
        c.vscFile[i] = make<QScrollBar>(i == 0 ? static_cast<QWidget *>(c.Frame7) : c.frmDataFlash, indexed("vscFile", i));

    // Three of each debug button are made, indices 0 to 2; FormLayout positions only indices 1 and
    // 2.
    for (int i = 0; i < 3; ++i) {
        c.comDebugHelp[i] = make<QPushButton>(c.fraDebug, indexed("comDebugHelp", i));
        c.comDebugContinue[i] = make<QPushButton>(c.fraDebug, indexed("comDebugContinue", i));
        c.comOpenCOM[i] = make<QPushButton>(c.fraDebug, indexed("comOpenCOM", i));
        c.comDebugClear[i] = make<QPushButton>(c.fraDebug, indexed("comDebugClear", i));
    }
    c.comDebugSend = make<QPushButton>(c.fraDebug, QStringLiteral("comDebugSend"));
    c.comAutoSend = make<QPushButton>(c.fraDebug, QStringLiteral("comAutoSend"));
    c.ImgSplitter = make<QLabel>(c.fraDebug, QStringLiteral("ImgSplitter"));

    // Timer3 is the deferred-save timer that MainSettings arms and whose tick saves the settings.
    c.Timer3 = new WindowTimer(500, this);
    c.Timer4 = new WindowTimer(500, this);
    c.TimerUnload = new WindowTimer(500, this);
    c.Timer_beep = new WindowTimer(150, this);
}

// ---- Serial link controls: the ISP port's lamps, the port list, the link's timers ----
void MainWindow::createLinkControls()
{
    Controls &c = m_form.c;
    // The list gets COM1 to COM16 only while it is empty, so items already added are kept. Index
    // 0, the stored default, is then COM1.
    if (c.combCommPort->count() == 0)
        for (int i = 1; i <= 16; ++i)
            c.combCommPort->addItem(QStringLiteral("COM%1").arg(i));
    c.imgOpen_sys = make<QLabel>(c.Frame3, QStringLiteral("imgOpen_sys"));
    c.imgNotOpen_sys = make<QLabel>(c.Frame3, QStringLiteral("imgNotOpen_sys"));
    // Both lamps share one 16-pixel square at the same spot, and the 8-pixel radius makes each a
    // disc. Which lamp shows depends only on which one is raised.
    for (QLabel *lamp : {c.imgOpen_sys, c.imgNotOpen_sys}) {
        lamp->setFixedSize(16, 16);
        lamp->move(4, 4);
    }
    c.imgOpen_sys->setStyleSheet(QStringLiteral("background: #20c020; border-radius: 8px;"));
    c.imgNotOpen_sys->setStyleSheet(QStringLiteral("background: #808080; border-radius: 8px;"));
    // The grey lamp goes on top so the port reads as closed until it opens.
    c.imgNotOpen_sys->raise(); // the port starts closed

    c.Timer1 = new WindowTimer(1000, this);
    c.Timer2 = new WindowTimer(500, this);
    c.Timer6 = new WindowTimer(200, this);
    c.Timer7 = new WindowTimer(200, this);
    c.Timer8 = new WindowTimer(200, this);
    c.Timer10 = new WindowTimer(1000, this);
    c.TimerDebug = new WindowTimer(1000, this);
    c.TimerDebugDisplay = new WindowTimer(35, this);
    c.che_disable_Debug_SFR_232 = make<QCheckBox>(c.fraDebug, QStringLiteral("che_disable_Debug_SFR_232"),
                                                  QStringLiteral("停止 Debug_SFR, Debug_xdata 回发信号"));
    // Created ticked and hidden, so its state holds without the user ever seeing it.
    c.che_disable_Debug_SFR_232->setChecked(true);
    c.che_disable_Debug_SFR_232->hide();
}

void MainWindow::wireEvents()
{
    Controls &c = m_form.c;
    connect(c.TimerUnload, &WindowTimer::Timer, m_shell, &Shell::TimerUnload_Timer);
    connect(c.Timer4, &WindowTimer::Timer, m_shell, &Shell::Timer4_Timer);
    connect(c.comLockOptions, &QPushButton::clicked, m_shell, &Shell::comLockOptions_Click);
    connect(c.comUnlockOptions, &QPushButton::clicked, m_shell, &Shell::comUnlockOptions_Click);
}

// Closing the ISP port runs before Form_QueryUnload, so a cancelled close still leaves that port
// closed. When Form_QueryUnload sets cancel to non-zero, the event is ignored and the window stays
// open. Otherwise Form_Unload runs, the ISP port is closed again, the port is closed for unloading
// and the close is accepted.
void MainWindow::closeEvent(QCloseEvent *event)
{
    vb::Integer cancel = vb::False;
    m_link->close_ISP_port(); // every close request closes the ISP port first
    m_shell->Form_QueryUnload(cancel, 0);
    if (cancel != vb::False) {
        event->ignore();
        return;
    }
    m_shell->Form_Unload(cancel);
    m_link->close_ISP_port();
    m_link->close_port_on_unload();
    event->accept();
}
