#pragma once
// The serial debug assistant and the SFR view: the terminal on the tool's one port (its own
// settings, open and close, sending, the receive display), the debug monitor's commands and the
// four debug lists, the debug page's layout and help, and the port settings of the terminal,
// the user command and the ISP-demo download. Procedures keep the system's names.

#include "base/CodePage.h"
#include "base/vb.h"
#include "form/Form.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcDebug)

class Link;
class QLineEdit;
class QPushButton;
class WindowTimer;

class Debug : public QObject
{
    Q_OBJECT
public:
    Debug(Form &form, QObject *parent = nullptr);

    // Connects the link's seams (list refresh, monitor command) and the port's loss.
    void connectLink(Link &link);
    // Wires the page's controls to the handlers below.
    void wireControls();

    // ---- Terminal port ----
    // The open and close operations as the jobs use them: every job that takes the port calls
    // imgOpen_Click(0) and the download's end imgNotOpen_Click(0). A job's take-over stops the
    // automatic sends. Close COM, the lamp click, the baud change and a job's take-over act at
    // once on a port the terminal holds: what the terminal still has queued is dropped. A port
    // the terminal does not hold (a job opened it and wrote its own bytes) closes once those
    // bytes have left.
    void imgNotOpen_Click(vb::Integer Index);
    void imgOpen_Click(vb::Integer Index);
    // While a job runs (from its click until its handler has returned, a Re-Download's countdown
    // included) the port is the job's: none of the operator's terminal controls below and no
    // automatic send opens, closes, re-sets or writes it. The window shows their controls
    // disabled meanwhile.
    bool jobHoldsPort() const;
    // The Open/Close COM button; a close stops the automatic sends first.
    void comOpenCOM_Click(vb::Integer Index);
    // The closed lamp clicked: the operator's open.
    void imgNotOpenLamp_Click(vb::Integer Index);
    // The open lamp clicked: the operator's own close (the automatic sends run on and reopen
    // the port at their next tick).
    void imgOpenLamp_Click(vb::Integer Index);
    // The baud list changed: while the terminal holds the port, the automatic sends stop and the
    // port reopens at the new baud at once. The port number, parity, data and stop bit lists
    // take effect at the next open.
    void com_Debug_Baud_Click();
    void com_Debug_Baud_Change();
    // True while the terminal holds the port (its button shows the close caption).
    bool terminalHoldsPort() const;

    // ---- Sending ----
    void send_terminal_data(const QString &text, bool hex);
    void comDebugSend_Click();
    void comSpreadSendCom_Click(vb::Integer Index);
    void texReceive_KeyPress(vb::Integer KeyAscii);
    void comClearSend_Click();
    void comClearCount_Click();
    void comAutoSend_Click();
    void TimerDebugAutoSend_Timer();
    void texSendCycle_Change();
    void comSpreadAutoSend_Click();
    void TimerSpreadAutoSend_Timer();
    void texSpreadSendCycle_Change();

    // ---- Receive display ----
    void TimerDebugDisplay_Timer();
    void show_received_data();

    // ---- Page layout and help ----
    void lay_out_debug_area();
    void comDebugHelp_Click(vb::Integer Index);

    // ---- Debug monitor ----
    void send_monitor_command(vb::Integer command);
    void TimerDebug_Timer();
    void comDebugContinue_Click(vb::Integer Index);

    // ---- Debug lists ----
    // Refills lst_debug1 with the SFR rows of Selected_MCU's family (families 2 to 6; others
    // leave the list as it is). The model set-up calls it.
    void build_SFR_table();
    void label_RAM_list();
    void label_XDATA_list();
    void label_code_list(vb::Long address);
    // A good monitor frame of `type` as it stands in Receive_Buffer; types above 3 refresh nothing.
    void refreshMonitorList(int type, const QByteArray &frame);
    void refresh_SFR_list(const QByteArray &frame);
    void refresh_RAM_list(const QByteArray &frame);
    void refresh_XDATA_list(const QByteArray &frame);
    void refresh_code_list(const QByteArray &frame);
    void comDebugClear_Click(vb::Integer Index);

    // ---- Port settings between runs ----
    void load_user_code_port_settings();
    void load_ISP_demo_port_settings();
    void load_terminal_settings();
    void save_user_code_port_settings();
    void save_ISP_demo_port_settings();
    void save_terminal_settings();

    // Form_Load's steps for this subsystem, in its order: load the port settings (user code, ISP
    // demo, terminal), then label the debug lists (RAM, XDATA).
    void loadPortSettings();
    void labelLists();

    static const char *const kDefaultSendText;

private:
    void stopAutomaticSends();
    void toggleAutomaticSend(QPushButton *button, WindowTimer *timer, const QLineEdit *periodBox, const QString &startCaption,
                             const QString &stopCaption, const QString &tooSmall);
    void showSendCount();
    void showMessage(const QString &text, const QString &title);
    void portLost(const QString &reason);
    // Closes the port and shows it closed; a port the terminal holds is cut first.
    void releasePort();
    bool sendBytes(const QByteArray &bytes);
    bool eventFilter(QObject *watched, QEvent *event) override;

    Form &f;
    CodePageStream m_textStream;
    // A send is under way (a message box of it may run the event loop).
    bool m_sending = false;
    bool m_displaying = false;
};
