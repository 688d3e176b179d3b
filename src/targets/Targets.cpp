/*
 * Form-side glue of the offline board, ISP demo, user command and emulator jobs: the wiring of
 * their buttons and of the code file watch, the folder of the ROM files, the open-failure lines,
 * the port opened at a chosen line format and the wait for written bytes. openPortAt releases the
 * ISP port through the link before reopening MSComm1, and the Stop and terminal helpers pass to
 * the download run and debug page when they exist.
 */
#include "targets/Targets.h"

#include "buffers/Buffers.h"
#include "debug/Debug.h"
#include "debug/TerminalRules.h"
#include "isp/DownloadRun.h"
#include "link/Link.h"
#include "platform/SerialControl.h"
#include "platform/WindowTimer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// One folder for the whole program, shared by every Targets object; empty means the application's
// folder.
QString g_romFolder;
} // namespace

Targets::Targets(Form &form, QObject *parent) : QObject(parent), f(form), m_beeps(form) {}

void Targets::setRomFolder(const QString &folder) { g_romFolder = folder; }

QString Targets::romFolder()
{
    return g_romFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_romFolder;
}

void Targets::wireControls()
{
    Controls &c = f.c;
    // Null buttons are skipped, so wiring works with a window lacking some controls.
    auto click = [this](QPushButton *b, auto handler) {
        if (b)
            connect(b, &QPushButton::clicked, this, handler);
    };
    click(c.comTJXZ, [this] { comTJXZ_Click(); });
    click(c.com_TJXZ_help, [this] { com_TJXZ_help_Click(); });
    click(c.Read24C512, [this] { Read24C512_Click(); });
    click(c.com_Demo_DownLoad, [this] { com_Demo_DownLoad_Click(); });
    click(c.com_Demo_Re_DownLoad, [this] { com_Demo_Re_DownLoad_Click(); });
    click(c.com_Demo_Stop, [this] { com_Demo_Stop_Click(); });
    click(c.comSendUserCode, [this] { comSendUserCode_Click(); });
    click(c.comDownSoft_ICE, [this] { comDownSoft_ICE_Click(); });
    // The two help buttons pass their own index, 0 or 1, to one handler.
    for (int i = 0; i < 2; ++i)
        click(c.comHelp[i], [this, i] { comHelp_Click(vb::Integer(i)); });
    // This only records the press in m_operatorStop; the button keeps whatever other handlers it
    // has.
    if (c.comStop_Download)
        connect(c.comStop_Download, &QPushButton::clicked, this, [this] { m_operatorStop = true; });
    // A change of the ISP-demo command arms the deferred settings save, as its port lists do.
    connect(c.txt_DEMO_UserCode, &QLineEdit::textChanged, this, [this] { f.c.Timer3->setEnabled(true); });
    // Without a buffers object the code file watch gets no user-command callback.
    if (f.sub.buffers)
        f.sub.buffers->setWatchUserCommand([this] { comSendUserCode_Click(); });
}

void Targets::openFailureLines()
{
    if (english()) {
        f.log.add(QStringLiteral("Open COM port failure!"));
        f.log.add(QStringLiteral("The COM port opened by another Program or no the COM port."));
    } else {
        f.log.add(QStringLiteral("Open COM port failure! / 打开串口失败!"));
        f.log.add(QStringLiteral("The COM port opened by another Program or no the COM port."));
        f.log.add(QStringLiteral("Chinese:串口已被其它程序打开或该串口不存在。"));
    }
    f.log.caretToEnd();
}

void Targets::stopDownload()
{
    if (f.sub.run)
        f.sub.run->comStop_Download_Click();
}

void Targets::closeTerminal()
{
    if (f.sub.debug)
        f.sub.debug->imgOpen_Click(0);
}

bool Targets::openPortAt(const QString &baud, const QString &parity, const QString &dataBits, const QString &stopBits)
{
    f.sub.link->close_ISP_port();
    SerialControl &port = *f.MSComm1;
    if (port.PortOpen())
        port.setPortOpen(false);
    // Zero-based combo index to one-based port number: index 0 is port 1; with no combo, port 1.
    const int number = f.c.combCommPort ? f.c.combCommPort->currentIndex() + 1 : 1;
    const QString settings = TerminalRules::settingsString(baud, parity, dataBits, stopBits);
    // A line format the port refuses fails as an open failure: it never opens at the old one.
    const bool ok = port.setCommPort(number) == SerialControl::OpenError::None &&
                    port.setSettings(settings) == SerialControl::OpenError::None &&
                    port.setPortOpen(true) == SerialControl::OpenError::None;
    if (!ok) {
        // Closed again if any step left it open, then three beeps and the failure lines.
        if (port.PortOpen())
            port.setPortOpen(false);
        m_beeps.beep_times(3);
        openFailureLines();
        return false;
    }
    if (f.c.imgOpen_sys)
        f.c.imgOpen_sys->raise();
    return true;
}

void Targets::waitForOutput()
{
    // Bounded: the bytes of a user command leave within a few seconds at any offered baud.
    SerialControl &port = *f.MSComm1;
    // No wait on a closed port; the drain's result is not used here.
    if (port.PortOpen())
        port.drainOutput(3000);
}
