// The debug page's controls wired to their handlers.

#include "debug/Debug.h"

#include "debug/TerminalRules.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

// Each connect adds a handler, so a second call would run every handler twice per event.
void Debug::wireControls()
{
    Controls &c = f.c;
    // Every setting change on the page, and focus moving in or out of a watched list, enables
    // Timer3.
    auto arm = [this] { f.c.Timer3->setEnabled(true); };
    for (int i = 0; i < 3; ++i) {
        // The three-element arrays are checked for null before use; the other controls are
        // connected without a check.
        if (c.comOpenCOM[i])
            connect(c.comOpenCOM[i], &QPushButton::clicked, this, [this, i] { comOpenCOM_Click(static_cast<vb::Integer>(i)); });
        if (c.comDebugHelp[i])
            connect(c.comDebugHelp[i], &QPushButton::clicked, this, [this, i] { comDebugHelp_Click(static_cast<vb::Integer>(i)); });
        if (c.comDebugClear[i])
            connect(c.comDebugClear[i], &QPushButton::clicked, this, [this, i] { comDebugClear_Click(static_cast<vb::Integer>(i)); });
        if (c.comDebugContinue[i])
            connect(c.comDebugContinue[i], &QPushButton::clicked, this,
                    [this, i] { comDebugContinue_Click(static_cast<vb::Integer>(i)); });
        // The lamps are labels, so their clicks come through eventFilter rather than a signal.
        for (QLabel *lamp : {c.imgOpen[i], c.imgNotOpen[i]})
            if (lamp)
                lamp->installEventFilter(this);
    }
    // Only a baud change reopens a port the terminal holds. The other format lists only arm
    // Timer3, and imgNotOpen_Click applies their values at the next open, when the settings string
    // differs.
    connect(c.com_Debug_Baud, &QComboBox::currentIndexChanged, this, &Debug::com_Debug_Baud_Click);
    for (QComboBox *box : {c.com_Debug_COM, c.com_Debug_DataBits, c.com_Debug_ParityCheck, c.com_Debug_StopBits})
        connect(box, &QComboBox::currentIndexChanged, this, arm);
    connect(c.texSend, &QLineEdit::textChanged, this, arm);
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i) {
        connect(c.cheSpreadHex[i], &QCheckBox::toggled, this, arm);
        connect(c.texSpreadSend[i], &QLineEdit::textChanged, this, arm);
        connect(c.comSpreadSendCom[i], &QPushButton::clicked, this, [this, i] { comSpreadSendCom_Click(static_cast<vb::Integer>(i)); });
    }
    // The port lists of the user command and the ISP demo: every change, and focus in and out.
    for (QComboBox *box : {c.cobUserCodeBaud, c.cobUserCodeParity, c.cobUserCodeDataBits, c.cobUserCodeStopBits,
                           c.cob_DEMO_DownLoad_Baud, c.cob_DEMO_DownLoad_Parity, c.cob_DEMO_DownLoad_DataBits,
                           c.cob_DEMO_DownLoad_StopBits, c.cob_DEMO_UserCode_Baud, c.cob_DEMO_UserCode_Parity,
                           c.cob_DEMO_UserCode_DataBits, c.cob_DEMO_UserCode_StopBits}) {
        connect(box, &QComboBox::currentIndexChanged, this, arm);
        // The filter sees these boxes' focus changes.
        box->installEventFilter(this);
    }

    connect(c.comDebugSend, &QPushButton::clicked, this, &Debug::comDebugSend_Click);
    connect(c.comClearSend, &QPushButton::clicked, this, &Debug::comClearSend_Click);
    connect(c.comClearCount, &QPushButton::clicked, this, &Debug::comClearCount_Click);
    connect(c.comAutoSend, &QPushButton::clicked, this, &Debug::comAutoSend_Click);
    connect(c.comSpreadAutoSend, &QPushButton::clicked, this, &Debug::comSpreadAutoSend_Click);
    connect(c.texSendCycle, &QLineEdit::textChanged, this, &Debug::texSendCycle_Change);
    connect(c.texSpreadSendCycle, &QLineEdit::textChanged, this, &Debug::texSpreadSendCycle_Change);
    connect(c.TimerDebugAutoSend, &WindowTimer::Timer, this, &Debug::TimerDebugAutoSend_Timer);
    connect(c.TimerSpreadAutoSend, &WindowTimer::Timer, this, &Debug::TimerSpreadAutoSend_Timer);
    connect(c.TimerDebugDisplay, &WindowTimer::Timer, this, &Debug::TimerDebugDisplay_Timer);
    connect(c.TimerDebug, &WindowTimer::Timer, this, &Debug::TimerDebug_Timer);
    // Keys typed into the receive box go to eventFilter before the box sees them.
    c.texReceive->installEventFilter(this);
}

bool Debug::eventFilter(QObject *watched, QEvent *event)
{
    const Controls &c = f.c;
    if (watched == c.texReceive && event->type() == QEvent::KeyPress) {
        // Typed keys go out; the box shows only what was received.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Keys with no text, such as arrows or Shift, fall through to the box.
        if (!typed.isEmpty()) {
            texReceive_KeyPress(static_cast<vb::Integer>(typed[0].unicode()));
            // Returning true consumes the key, so it never appears in the box.
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 3; ++i) {
            if (watched == c.imgNotOpen[i]) {
                imgNotOpenLamp_Click(static_cast<vb::Integer>(i));
                // Returns false so the label still receives the release.
                return false;
            }
            if (watched == c.imgOpen[i]) {
                imgOpenLamp_Click(static_cast<vb::Integer>(i));
                return false;
            }
        }
    }
    // Only combo boxes arm Timer3 on focus; the event then continues to the base filter.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && qobject_cast<QComboBox *>(watched))
        f.c.Timer3->setEnabled(true);
    return QObject::eventFilter(watched, event);
}
