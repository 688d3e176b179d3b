#pragma once
// What the target jobs (the offline board, the ISP demo, the user command, the emulator firmware)
// share: the window's context and beeps, the operator's stop, the Stop routine, the port taken
// back from the terminal, the port opened at a line of the four lists, the wait for the bytes
// written, and the last reply frame. Every job holds the job guard (Job_Running) while it runs,
// so the file watch does not reload the buffer it sends.

#include "base/vb.h"
#include "form/Beeps.h"
#include "form/Form.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QPushButton;

class TargetJob : public QObject
{
    Q_OBJECT
public:
    explicit TargetJob(Form &form, QObject *parent = nullptr);

protected:
    bool english() const { return f.app.English_Mode != 0; }
    // A button's click to a handler; a button the window does not have is left out.
    void onClick(QPushButton *button, std::function<void()> handler);

    // The operator's Stop (the Stop button, the open lamp or the window's close) since the job's
    // click.
    bool stopRequested() const { return f.isp.Stop_Requested != vb::False; }
    void stopDownload();
    void closeTerminal();

    // Port at a line of the four lists; false after the open-failure lines.
    bool openPortAt(const QString &baud, const QString &parity, const QString &dataBits, const QString &stopBits);
    void openFailureLines();
    // Waits, with the event loop running, until the bytes written have left the output queues
    // (bounded). False when a cut (Stop, the window's close) or the port's close or loss ended
    // it: the job sends nothing more.
    bool waitForOutput();
    // The frame just received, as far as its count reaches; also kept in Reply_Bytes.
    QByteArrayView lastReply();

    Form &f;
    Beeps m_beeps;

private:
    QByteArray m_lastReply;
};
