// The terminal's sending: the send box once or periodically, the 25 entries one by one or in
// turn, typed keys, the counters; the debug monitor's commands.

#include "debug/Debug.h"

#include "base/CodePage.h"
#include "debug/HexSend.h"
#include "debug/TerminalRules.h"
#include "link/Commands.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Keeps a send from starting inside another (a message box of the first runs the event loop).
class SendingScope
{
public:
    // Records whether the flag was clear on entry, then sets it. A scope made while another is
    // live sees the flag already set, so entered() is false for it.
    explicit SendingScope(bool &flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~SendingScope()
    {
        // Only the scope that set the flag clears it. A refused inner scope leaves the flag true
        // for the outer send that is still running.
        if (m_entered)
            m_flag = false;
    }
    bool entered() const { return m_entered; }

private:
    bool &m_flag;
    bool m_entered;
};

// FE AA, the command and its check (AA + command).
QByteArray monitorCommand(int command)
{
    // The sized constructor keeps both bytes. Worked check: command 0x10 gives FE AA 10 BA, and
    // command 0x60 gives FE AA 60 0A, because (0xAA + 0x60) & 0xFF is 0x0A.
    QByteArray out("\xFE\xAA", 2);
    out.append(static_cast<char>(command & 0xFF));
    out.append(static_cast<char>((0xAA + command) & 0xFF));
    return out;
}

} // namespace

// True only when Output reports every byte written. On a partial or failed write the callers leave
// the send counter as it was.
bool Debug::sendBytes(const QByteArray &bytes)
{
    return f.MSComm1->Output(bytes) == bytes.size();
}

void Debug::showSendCount()
{
    f.c.labSendCount->setText(TerminalRules::sendCountText(f.app.English_Mode, f.debug.Terminal_Send_Count));
}

void Debug::send_terminal_data(const QString &text, bool hex)
{
    // Every send of the terminal (the Send button, the 25 entries, both automatic sends) comes
    // here: none opens or writes a port a job holds.
    if (jobHoldsPort())
        return;
    // Refuses a send that starts while another is still inside this method, for example a timer
    // tick that comes due while the first send's message box runs the event loop. The refused call
    // sends nothing.
    SendingScope scope(m_sending);
    if (!scope.entered())
        return;
    DebugState &d = f.debug;
    // Opens the port at the page's settings if the terminal does not hold it yet. If the terminal
    // already holds it, this returns at once. Whatever the outcome, the send below still runs and
    // counts only what Output reports written.
    imgNotOpen_Click(0);
    if (!hex) {
        if (sendBytes(toSystemCodePage(text))) {
            d.Terminal_Send_Count = static_cast<vb::Long>(d.Terminal_Send_Count + text.size());
            showSendCount();
        }
        return;
    }
    const HexSend::Result r = HexSend::parse(text);
    switch (r.kind) {
    // A blank-only text sends nothing and shows no message.
    case HexSend::Result::Empty:
        return;
    case HexSend::Result::BadCharacter:
    case HexSend::Result::TooLong: {
        const HexSend::Message m = r.kind == HexSend::Result::TooLong
                                       ? HexSend::tooLongMessage(f.app.English_Mode)
                                       : HexSend::badCharacterMessage(f.app.English_Mode, r.position, r.character);
        // The automatic sends stop before the box, so none comes due while it is shown.
        stopAutomaticSends();
        showMessage(m.text, m.title);
        return;
    }
    // The counter grows by the number of parsed bytes, and only after a full write.
    case HexSend::Result::Bytes:
        if (sendBytes(r.bytes)) {
            d.Terminal_Send_Count = static_cast<vb::Long>(d.Terminal_Send_Count + r.bytes.size());
            showSendCount();
        }
        return;
    }
}

void Debug::comDebugSend_Click()
{
    // The hex choice is optHexSend[1]; when it is checked, the text goes through HexSend::parse.
    send_terminal_data(f.c.texSend->text(), f.c.optHexSend[1]->isChecked());
}

void Debug::comSpreadSendCom_Click(vb::Integer Index)
{
    // Valid indices are 0 to kSpreadEntries - 1; any other index is ignored.
    if (Index < 0 || Index >= TerminalRules::kSpreadEntries)
        return;
    send_terminal_data(f.c.texSpreadSend[Index]->text(), f.c.cheSpreadHex[Index]->isChecked());
    // Runs after every attempt, even a refused or failed one. The next round-robin search
    // therefore starts after the entry just tried, whether it was clicked or chosen by the timer.
    f.debug.Spread_Send_Index = static_cast<vb::Integer>(TerminalRules::indexAfterSend(Index));
}

void Debug::texReceive_KeyPress(vb::Integer KeyAscii)
{
    if (!terminalHoldsPort() || jobHoldsPort())
        return;
    // Only the first UTF-16 unit of the typed text arrives here. It is converted to the system
    // code page, and the counter grows by one per key.
    if (sendBytes(toSystemCodePage(QString(QChar(static_cast<char16_t>(KeyAscii)))))) {
        f.debug.Terminal_Send_Count = static_cast<vb::Long>(f.debug.Terminal_Send_Count + 1);
        showSendCount();
    }
}

void Debug::comClearSend_Click()
{
    f.c.texSend->clear();
}

void Debug::comClearCount_Click()
{
    f.debug.Terminal_Send_Count = 0;
    f.debug.Terminal_Receive_Count = 0;
    f.c.labSendCount->setText(TerminalRules::clearedSendCountText(f.app.English_Mode));
    f.c.labReceiveCount->setText(TerminalRules::clearedReceiveCountText(f.app.English_Mode));
}

// Starts or stops one automatic send: stopped -> running with a valid period from the box,
// running -> stopped.
void Debug::toggleAutomaticSend(QPushButton *button, WindowTimer *timer, const QLineEdit *periodBox, const QString &startCaption,
                                const QString &stopCaption, const QString &tooSmall)
{
    // The caption is the running state. Any caption other than startCaption means the send is
    // running, so this click stops it.
    if (button->text() != startCaption) {
        button->setText(startCaption);
        timer->setEnabled(false);
        return;
    }
    // An empty result means the box's period is not accepted. The timer stays off, the caption
    // keeps its start text, and the message is shown.
    const auto period = TerminalRules::startPeriod(periodBox->text());
    if (!period) {
        timer->setEnabled(false);
        showMessage(tooSmall, QString());
        return;
    }
    timer->setInterval(*period);
    timer->setEnabled(true);
    button->setText(stopCaption);
}

void Debug::comAutoSend_Click()
{
    toggleAutomaticSend(f.c.comAutoSend, f.c.TimerDebugAutoSend, f.c.texSendCycle, f.app.Caption_Repeet_Send,
                        f.app.Caption_Stop_Repeet,
                        f.app.English_Mode == 0 ? QStringLiteral("自动发送周期太小") : QStringLiteral("The interval too small."));
}

void Debug::TimerDebugAutoSend_Timer()
{
    // A tick while a job holds the port sends nothing; the send goes on after the job.
    if (jobHoldsPort() || m_sending)
        return;
    // Ticks that arrive during a job or an active send are dropped, not queued.
    comDebugSend_Click();
}

void Debug::texSendCycle_Change()
{
    // The new period applies at once, even while the automatic send is running; Timer3 is armed as
    // for every other change on the page.
    f.c.TimerDebugAutoSend->setInterval(TerminalRules::changedPeriod(f.c.texSendCycle->text()));
    f.c.Timer3->setEnabled(true);
}

void Debug::comSpreadAutoSend_Click()
{
    toggleAutomaticSend(f.c.comSpreadAutoSend, f.c.TimerSpreadAutoSend, f.c.texSpreadSendCycle, f.app.Caption_Round_Send,
                        f.app.Caption_Stop_Round,
                        f.app.English_Mode == 0 ? QStringLiteral("间隔时间太短") : QStringLiteral("The interval too short"));
}

void Debug::TimerSpreadAutoSend_Timer()
{
    if (jobHoldsPort() || m_sending)
        return;
    Controls &c = f.c;
    // An entry counts only if its text is non-empty after trimming.
    std::array<bool, TerminalRules::kSpreadEntries> nonEmpty{};
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i)
        nonEmpty[i] = !vb::Trim(c.texSpreadSend[i]->text()).isEmpty();
    int index = f.debug.Spread_Send_Index;
    // Takes the search start by reference and may move it. A negative result means no entry has
    // text.
    const int entry = TerminalRules::nextSpreadEntry(index, nonEmpty);
    f.debug.Spread_Send_Index = static_cast<vb::Integer>(index);
    // With nothing to send, the round-robin send stops itself and restores its start caption.
    if (entry < 0) {
        c.comSpreadAutoSend->setText(f.app.Caption_Round_Send);
        c.TimerSpreadAutoSend->setEnabled(false);
        return;
    }
    // The send sets Spread_Send_Index past this entry, replacing the value stored above.
    comSpreadSendCom_Click(static_cast<vb::Integer>(entry));
}

void Debug::texSpreadSendCycle_Change()
{
    f.c.TimerSpreadAutoSend->setInterval(TerminalRules::changedPeriod(f.c.texSpreadSendCycle->text()));
    f.c.Timer3->setEnabled(true);
}

// ---- Debug monitor ------------------------------------------------------------------------------

void Debug::send_monitor_command(vb::Integer command)
{
    if (jobHoldsPort())
        return;
    sendBytes(monitorCommand(command)); // a closed port: nothing is sent and nothing reported
}

// Each tick uses one retry. The timer switches itself off, and is re-enabled only while retries
// remain.
void Debug::TimerDebug_Timer()
{
    DebugState &d = f.debug;
    // Caps the retries at three. Example: a count of 5 becomes 3, and ticks then leave 2, 1 and 0;
    // the tick at 0 only disables the timer.
    if (d.Debug_Retry_Count > 3)
        d.Debug_Retry_Count = 3;
    f.c.TimerDebug->setEnabled(false);
    if (d.Debug_Retry_Count > 0) {
        f.c.TimerDebug->setEnabled(true);
        // Resets the sync search and the receive count so the reply is parsed from its first byte.
        f.link.Sync_Byte1_Found = vb::False;
        f.link.Sync_Byte2_Found = vb::False;
        f.link.Receive_Count = 0;
        // The checkbox suppresses only the read command; the retry is still used up.
        if (!f.c.che_disable_Debug_SFR_232->isChecked())
            send_monitor_command(Commands::Cmd_Monitor_R);
        d.Debug_Retry_Count = static_cast<vb::Integer>(d.Debug_Retry_Count - 1);
    }
}

void Debug::comDebugContinue_Click(vb::Integer /*Index*/)
{
    if (jobHoldsPort())
        return;
    // Unlike send_monitor_command, this opens the port first and adds the four bytes to the
    // terminal's send counter.
    imgNotOpen_Click(0);
    const QByteArray command = monitorCommand(Commands::Cmd_Monitor_T);
    if (sendBytes(command)) {
        f.debug.Terminal_Send_Count = static_cast<vb::Long>(f.debug.Terminal_Send_Count + command.size());
        showSendCount();
    }
}
