// The serial debug page: the receive pane left of the splitter, the multi-string pane right of
// it, and four bands along the bottom (the send pane, the open/close row, the port settings, the
// shrink and help buttons). The debug-area layout places the panes and rows anew from the panel
// width; these are their design places and sizes.

#include "platform/FrameBox.h"
#include "platform/LineBox.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"
#include "window/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace ControlFactory {

namespace {

// Makes a frameless QFrame at a design place and size; the page uses these as plain bands that
// group a row of controls inside a frame.
QFrame *row(QWidget *parent, const char *name, double left, double top, double width, double height)
{
    auto *r = make<QFrame>(parent, name, left, top, width, height);
    r->setFrameShape(QFrame::NoFrame);
    return r;
}

// Makes a combo box of fixed design height 315 and fills it. No index is set here, so Qt selects
// the first item added: the data-bits list starts on "8" and the stop-bits list on "1" unless a
// caller changes it.
QComboBox *list(QWidget *parent, const char *name, double left, double top, double width, const QStringList &items)
{
    auto *b = make<QComboBox>(parent, name, left, top, width, 315);
    b->addItems(items);
    return b;
}

// The receive frame spans 0 to 4300, and the splitter starts at 4360. The spread pane's Frame24
// starts at 4440, just past the splitter's 75-wide right edge at 4435.
void createReceivePane(Controls &c, QWidget *p)
{
    c.frmReceive = make<QGroupBox>(p, "frmReceive", 0, 0, 4300, 1400);
    c.texReceive = make<TextBox>(c.frmReceive, "texReceive", 70, 220, 4200, 600);
    c.texReceive->setReadOnly(true); // typed keys are sent, not shown
    c.texReceive->setUndoRedoEnabled(false);
    c.texReceive->setSplitWrappedLines(true); // as the hex display, selected at start, wants it
    c.texReceive->setFocusPolicy(Qt::StrongFocus);
    c.picReceive = row(c.frmReceive, "picReceive", 70, 800, 4200, 400);
    // Only element 0 of comDebugClear is made on this page.
    c.comDebugClear[0] = make<QPushButton>(c.picReceive, indexed("comDebugClear", 0), 0, 20, 1000, 330);
    // The two receive-format buttons: i = 0 at 1100 and i = 1 at 2700. Each is 1550 wide, so the
    // first ends at 2650, before the second starts.
    for (int i = 0; i < 2; ++i)
        c.optReceiveHex[i] = make<QRadioButton>(c.picReceive, indexed("optReceiveHex", i), 1100 + i * 1600, 30, 1550, 300);
    // Both buttons share picReceive as parent, so Qt's auto-exclusive radio behaviour makes them
    // one group; checking element 1 leaves element 0 unchecked.
    c.optReceiveHex[1]->setChecked(true);

    // Both splitter widgets stand at left 4360 with the pane's full 1400 height. Only the thin
    // line with the split cursor is visible at start, because picSplitter is hidden.
    c.ImgSplitter = make<QLabel>(p, "ImgSplitter", 4360, 0, 75, 1400);
    c.ImgSplitter->setFrameShape(QFrame::VLine);
    c.ImgSplitter->setCursor(Qt::SplitHCursor);
    c.picSplitter = make<QFrame>(p, "picSplitter", 4360, 0, 60, 1400);
    c.picSplitter->setFrameShape(QFrame::Box);
    c.picSplitter->hide();
}

void createSpreadPane(Controls &c, QWidget *p)
{
    c.Frame24 = make<QGroupBox>(p, "Frame24", 4440, 0, 1330, 1400);
    c.Picture6 = row(c.Frame24, "Picture6", 30, 220, 1300, 260);
    c.Label18 = make<QLabel>(c.Picture6, "Label18", 20, 0, 450, 255);
    c.Label13 = make<QLabel>(c.Picture6, "Label13", 500, 0, 700, 255);
    c.Label10 = make<QLabel>(c.Picture6, "Label10", 900, 0, 420, 255);
    // Frame19 shows the 25 send rows through a fixed-height window, with a vertical scroll bar
    // that is always present.
    c.Frame19 = make<QScrollArea>(c.Frame24, "Frame19", 30, 380, 1300, 600);
    c.Frame19->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Frame19->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The row host is made without a parent. It is filled with every row before setWidget hands it
    // to the scroll area, which then owns it.
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("Frame19_rows"));
    // Each row has a pitch of 300: row 0 at top 0, row 24 at 7200.
    for (int i = 0; i < 25; ++i) {
        const double top = i * 300;
        c.texSpreadSend[i] = make<LineBox>(rows, indexed("texSpreadSend", i), 370, top, 600, 300);
        c.cheSpreadHex[i] = make<QCheckBox>(rows, indexed("cheSpreadHex", i), 950, top, 330, 300);
        c.cheSpreadHex[i]->setToolTip(QString::number(i + 1)); // its caption: the row's number
        c.comSpreadSendCom[i] = make<QPushButton>(rows, indexed("comSpreadSendCom", i), 0, top, 390, 300);
        // Captions are 1-based, so row i = 0 shows "1" on its button, matching the tool tip set on
        // its check box.
        c.comSpreadSendCom[i]->setText(QString::number(i + 1));
    }
    // The host is 25 × 300 = 7500 high so that scrolling reaches every row. Its 1280 width is a
    // little narrower than the 1300-wide scroll area.
    place(rows, 0, 0, 1280, 25 * 300);
    c.Frame19->setWidget(rows);
    // At design size, Label22, the cycle box and Label23 lie past Picture8's 1300-wide right edge.
    c.Picture8 = row(c.Frame24, "Picture8", 30, 1000, 1300, 380);
    c.comSpreadAutoSend = make<QPushButton>(c.Picture8, "comSpreadAutoSend", 0, 25, 1300, 330);
    c.Label22 = make<QLabel>(c.Picture8, "Label22", 1400, 60, 600, 255);
    c.texSpreadSendCycle = make<LineBox>(c.Picture8, "texSpreadSendCycle", 2000, 25, 700, 315);
    c.Label23 = make<QLabel>(c.Picture8, "Label23", 2750, 60, 400, 255);
    // The spread cycle starts at 1000, the same value TimerSpreadAutoSend is made with below.
    c.texSpreadSendCycle->setText(QStringLiteral("1000"));
}

void createSendPane(Controls &c, QWidget *p)
{
    // The send frame starts at 1500, below the 1400-high receive and spread panes.
    c.frmSend = make<QGroupBox>(p, "frmSend", 0, 1500, 5800, 1260);
    c.texSend = make<LineBox>(c.frmSend, "texSend", 50, 220, 5700, 315);
    c.picSend = row(c.frmSend, "picSend", 30, 560, 5700, 690);
    // This is the same exclusive pair pattern as the receive formats: two buttons 1600 apart under
    // picSend, with element 1 checked.
    c.optHexSend[0] = make<QRadioButton>(c.picSend, indexed("optHexSend", 0), 0, 20, 1550, 300);
    c.optHexSend[1] = make<QRadioButton>(c.picSend, indexed("optHexSend", 1), 1600, 20, 1550, 300);
    c.optHexSend[1]->setChecked(true);
    c.comDebugSend = make<QPushButton>(c.picSend, "comDebugSend", 3250, 0, 1350, 330);
    c.comClearSend = make<QPushButton>(c.picSend, "comClearSend", 4650, 0, 1050, 330);
    c.Label19 = make<QLabel>(c.picSend, "Label19", 0, 400, 1450, 255);
    c.texSendCycle = make<LineBox>(c.picSend, "texSendCycle", 1500, 360, 800, 315);
    // The send cycle starts at 1000, the same value TimerDebugAutoSend is made with below.
    c.texSendCycle->setText(QStringLiteral("1000"));
    c.Label21 = make<QLabel>(c.picSend, "Label21", 2350, 400, 600, 255);
    c.comAutoSend = make<QPushButton>(c.picSend, "comAutoSend", 3250, 350, 1450, 330);
}

// The three bands stack downward: the open/close frame from 2860 to 3780, the settings from 3780
// to 4380, and the shrink/help row from 4400 to 4760.
void createPortBands(Controls &c, QWidget *p)
{
    // The port row stands 14 pixels down: the caption is drawn from the top edge to fit above it.
    c.frmOpenCloseCOM = make<FrameBox>(p, "frmOpenCloseCOM", 0, 2860, 5800, 920);
    c.picOpenCloseCOM = row(c.frmOpenCloseCOM, "picOpenCloseCOM", 30, 210, 5700, 690);
    c.comOpenCOM[0] = make<QPushButton>(c.picOpenCloseCOM, indexed("comOpenCOM", 0), 0, 0, 1100, 330);
    // The closed and open lamps share one 240 × 240 place; createDebugPage decides which one is in
    // front.
    c.imgNotOpen[0] = make<QLabel>(c.picOpenCloseCOM, indexed("imgNotOpen", 0), 1180, 45, 240, 240);
    c.imgOpen[0] = make<QLabel>(c.picOpenCloseCOM, indexed("imgOpen", 0), 1180, 45, 240, 240);
    c.che_AutoOpenPort = make<QCheckBox>(c.picOpenCloseCOM, "che_AutoOpenPort", 1550, 15, 2500, 300);
    c.comClearCount = make<QPushButton>(c.picOpenCloseCOM, "comClearCount", 4400, 0, 1300, 330);
    c.labReceiveCount = make<QLabel>(c.picOpenCloseCOM, "labReceiveCount", 0, 400, 2800, 255);
    c.labSendCount = make<QLabel>(c.picOpenCloseCOM, "labSendCount", 2900, 400, 2800, 255);

    c.frmCOM_Setings = make<QGroupBox>(p, "frmCOM_Setings", 0, 3780, 5800, 600);
    c.Picture10 = row(c.frmCOM_Setings, "Picture10", 70, 0, 5700, 600);
    c.picCOM_Setings = make<QLabel>(c.Picture10, "picCOM_Setings", 0, 20, 1000, 255);
    QStringList coms;
    for (int i = 1; i <= 16; ++i)
        coms << QStringLiteral("COM%1").arg(i);
    c.com_Debug_COM = list(c.Picture10, "com_Debug_COM", 0, 270, 1000, coms);
    // LabMaxBaud elements 0 and 1 are the port-step captions made by createLeftColumn, so this
    // page uses elements 2 to 5.
    const int labels[] = {3, 2, 4, 5}; // baud, data bits, parity, stop bits
    // Column k's caption and list share left[k] and width[k]. For example, the baud column runs
    // from 1080 to 2250 and the data-bits column starts at 2330.
    const double left[] = {1080, 2330, 3330, 4630}, width[] = {1170, 920, 1220, 1000};
    for (int k = 0; k < 4; ++k)
        c.LabMaxBaud[labels[k]] = make<QLabel>(c.Picture10, indexed("LabMaxBaud", labels[k]), left[k], 20, width[k], 255);
    c.com_Debug_Baud = list(c.Picture10, "com_Debug_Baud", left[0], 270, width[0],
                            {"256000", "128000", "115200", "57600", "38400", "28800", "19200", "14400", "12800",
                             "11520", "9600", "4800", "2400", "1200", "600"});
    c.com_Debug_DataBits = list(c.Picture10, "com_Debug_DataBits", left[1], 270, width[1], {"8", "7", "6", "5", "4"});
    c.com_Debug_ParityCheck = list(c.Picture10, "com_Debug_ParityCheck", left[2], 270, width[2], {"Even", "Odd", "None"});
    c.com_Debug_StopBits = list(c.Picture10, "com_Debug_StopBits", left[3], 270, width[3], {"1", "2"});
    // Baud index 2 is "115200" and parity index 2 is "None"; data bits and stop bits keep their
    // first items.
    c.com_Debug_Baud->setCurrentIndex(2);
    c.com_Debug_ParityCheck->setCurrentIndex(2);

    // The shrink/help row sits directly on the debug panel, not inside a group box.
    c.picSpreadWindow = row(p, "picSpreadWindow", 70, 4400, 5700, 360);
    c.comMastWindow = make<QPushButton>(c.picSpreadWindow, "comMastWindow", 2900, 15, 1400, 330);
    c.comDebugHelp[0] = make<QPushButton>(c.picSpreadWindow, indexed("comDebugHelp", 0), 4400, 15, 1300, 330);
}

} // namespace

// Needs c.fraDebug, and lamp elements 1 and 2, to exist already. This function makes only
// imgOpen[0] and imgNotOpen[0], yet the lamp loop below styles elements 0 to 2.
void createDebugPage(Controls &c)
{
    QWidget *p = c.fraDebug;
    createReceivePane(c, p);
    createSpreadPane(c, p);
    createSendPane(c, p);
    createPortBands(c, p);
    // Each pair of lamps lies at one place; the one in front is the one seen. A lamp that cannot
    // be clicked (a job holds the port) is drawn faded.
    for (int i = 0; i < 3; ++i) {
        c.imgOpen[i]->setStyleSheet(
            QStringLiteral("QLabel { background: #20c020; border-radius: 8px; } QLabel:disabled { background: #b0e0b0; }"));
        c.imgNotOpen[i]->setStyleSheet(
            QStringLiteral("QLabel { background: #808080; border-radius: 8px; } QLabel:disabled { background: #d8d8d8; }"));
        // Both lamps of a pair are shown, so what the user sees depends only on their stacking
        // order.
        c.imgOpen[i]->show();
        c.imgNotOpen[i]->raise(); // the port starts closed
    }
    // Both timers are parented to the debug panel, so they are destroyed with it.
    c.TimerDebugAutoSend = new WindowTimer(1000, p);
    c.TimerSpreadAutoSend = new WindowTimer(1000, p);

    // Fixed pitch keeps the list columns under each other.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The four lists may be null here; each is checked before its font is set.
    for (QWidget *w : {static_cast<QWidget *>(c.lst_debug1), static_cast<QWidget *>(c.lst_debug2),
                       static_cast<QWidget *>(c.lst_debug3), static_cast<QWidget *>(c.lst_debug4)})
        if (w)
            w->setFont(fixed);
    // Only the first list allows several rows to be selected at once.
    if (c.lst_debug1)
        c.lst_debug1->setSelectionMode(QAbstractItemView::MultiSelection);
}

} // namespace ControlFactory
