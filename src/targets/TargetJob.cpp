/*
 * Shared base of the target jobs: it wires buttons, writes the open-failure lines, hands Stop and
 * the terminal's close to the download run and the debug page, reopens MSComm1 at a chosen line
 * format, waits for written bytes to leave, and fetches the link's last frame. openPortAt releases
 * the ISP port through the link before it touches MSComm1, so the two never hold the line at once.
 */
#include "targets/TargetJob.h"

#include "debug/Debug.h"
#include "debug/TerminalRules.h"
#include "isp/DownloadRun.h"
#include "link/Link.h"
#include "platform/SerialControl.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

TargetJob::TargetJob(Form &form, QObject *parent) : QObject(parent), f(form), m_beeps(form) {}

void TargetJob::onClick(QPushButton *button, std::function<void()> handler)
{
    // A null button is skipped, so a window without that control still gets its other buttons
    // wired.
    if (button)
        connect(button, &QPushButton::clicked, this, std::move(handler));
}

void TargetJob::openFailureLines()
{
    // English mode writes two lines; otherwise three (a bilingual header, the English cause, a
    // Chinese line), then the caret moves so the newest line shows.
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

void TargetJob::stopDownload()
{
    f.sub.run->comStop_Download_Click();
}

void TargetJob::closeTerminal()
{
    f.sub.debug->imgOpen_Click(0);
}

bool TargetJob::openPortAt(const QString &baud, const QString &parity, const QString &dataBits, const QString &stopBits)
{
    f.sub.link->close_ISP_port();
    SerialControl &port = *f.MSComm1;
    if (port.PortOpen())
        port.setPortOpen(false);
    // The combo index counts from 0 and port numbers from 1: index 2 opens port 3; with no combo,
    // port 1.
    const int number = f.c.combCommPort ? f.c.combCommPort->currentIndex() + 1 : 1;
    const QString settings = TerminalRules::settingsString(baud, parity, dataBits, stopBits);
    // A line format the port refuses fails as an open failure: it never opens at the old one.
    const bool ok = port.setCommPort(number) == SerialControl::OpenError::None &&
                    port.setSettings(settings) == SerialControl::OpenError::None &&
                    port.setPortOpen(true) == SerialControl::OpenError::None;
    // The port is closed again if a step left it open, so a failed open never leaves the line
    // held.
    if (!ok) {
        if (port.PortOpen())
            port.setPortOpen(false);
        m_beeps.beep_times(3);
        openFailureLines();
        return false;
    }
    // The open lamp is raised above its siblings only after a full open.
    if (f.c.imgOpen_sys)
        f.c.imgOpen_sys->raise();
    return true;
}

bool TargetJob::waitForOutput()
{
    // Bounded, so a port that does not send cannot hold the job; what is still queued then
    // leaves before the port's next close.
    return !SerialControl::lineGone(f.MSComm1->drainOutput(3000));
}

QByteArrayView TargetJob::lastReply()
{
    vb::Integer count = 0;
    // The frame is kept in a member so the returned view stays valid until the next call.
    m_lastReply = f.sub.link->get_received_frame(count);
    f.link.Reply_Bytes = m_lastReply;
    // The count is clamped to the frame's size: a count of 7 on a 5-byte frame gives 5 bytes, a
    // negative count gives none.
    return QByteArrayView(m_lastReply).first(std::clamp<int>(count, 0, int(m_lastReply.size())));
}
