// The serial debug page: receive and send panes, the multi-string send panel right of the
// splitter, and the port settings along the bottom. The debug-area layout places the panes anew
// from the panel width; these are their design places.

#include "app/ControlFactory.h"
#include "app/DesignGeometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ControlFactory {

void createDebugPage(Controls &c)
{
    QWidget *p = c.fraDebug;

    // Child positions below are relative to this group box, not to the page.
    c.frmReceive = make<QGroupBox>(p, "frmReceive", 60, 180, 4240, 1850);
    // The options sit side by side: i = 0 at left 100 and i = 1 at 1900, each 1700 wide, leaving a
    // gap of 100.
    for (int i = 0; i < 2; ++i)
        c.optReceiveHex[i] = make<QRadioButton>(c.frmReceive, indexed("optReceiveHex", i), 100 + i * 1800, 260, 1700, 300);
    c.comDebugClear[0] = make<QPushButton>(c.frmReceive, indexed("comDebugClear", 0), 100, 1420, 1200, 330);
    c.labReceiveCount = make<QLabel>(c.frmReceive, "labReceiveCount", 1400, 1460, 1100, 255);
    c.labSendCount = make<QLabel>(c.frmReceive, "labSendCount", 2550, 1460, 1100, 255);

    // ImgSplitter is the visible handle with the split cursor. picSplitter shares its left and
    // width but starts hidden with a box frame.
    c.ImgSplitter = make<QLabel>(p, "ImgSplitter", 4360, 180, 60, 1850);
    c.ImgSplitter->setFrameShape(QFrame::VLine);
    c.ImgSplitter->setCursor(Qt::SplitHCursor);
    c.picSplitter = make<QFrame>(p, "picSplitter", 4360, 220, 60, 1760);
    c.picSplitter->setFrameShape(QFrame::Box);
    c.picSplitter->hide();

    // Right of the handle where start-up puts it (4360).
    c.Frame24 = make<QGroupBox>(p, "Frame24", 4440, 180, 1330, 2900);
    c.Label18 = make<QLabel>(c.Frame24, "Label18", 60, 260, 500, 255);
    c.Label13 = make<QLabel>(c.Frame24, "Label13", 560, 260, 700, 255);
    c.comSpreadAutoSend = make<QPushButton>(c.Frame24, "comSpreadAutoSend", 60, 2150, 1210, 330);
    c.Label22 = make<QLabel>(c.Frame24, "Label22", 60, 2550, 1200, 255);

    // The receive pane ends at 180 + 1850 = 2030, so this pane starts 50 below it. It ends at
    // 3080, just above the settings frame at 3100.
    c.frmSend = make<QGroupBox>(p, "frmSend", 60, 2080, 4240, 1000);
    for (int i = 0; i < 2; ++i)
        c.optHexSend[i] = make<QRadioButton>(c.frmSend, indexed("optHexSend", i), 100 + i * 1550, 260, 1500, 300);
    c.Label19 = make<QLabel>(c.frmSend, "Label19", 3180, 290, 1040, 255);
    c.comClearSend = make<QPushButton>(c.frmSend, "comClearSend", 100, 600, 900, 330);
    c.comDebugSend = make<QPushButton>(c.frmSend, "comDebugSend", 1050, 600, 1300, 330);
    c.comAutoSend = make<QPushButton>(c.frmSend, "comAutoSend", 2400, 600, 1150, 330);
    c.Label21 = make<QLabel>(c.frmSend, "Label21", 3620, 640, 500, 255);

    // This frame spans the page from left 0, with its height taken from Design.
    c.frmCOM_Setings = make<QGroupBox>(p, "frmCOM_Setings", 0, 3100, 5810, Design::frmCOM_Setings_Height);
    c.frmOpenCloseCOM = make<QGroupBox>(c.frmCOM_Setings, "frmOpenCloseCOM", 60, 60, 1500, 780);
    c.comOpenCOM[0] = make<QPushButton>(c.frmOpenCloseCOM, indexed("comOpenCOM", 0), 80, 300, 1000, 330);
    // The two lamps share one rectangle. Hiding imgOpen leaves the not-open lamp showing at start.
    c.imgNotOpen[0] = make<QLabel>(c.frmOpenCloseCOM, indexed("imgNotOpen", 0), 1150, 345, 240, 240);
    c.imgOpen[0] = make<QLabel>(c.frmOpenCloseCOM, indexed("imgOpen", 0), 1150, 345, 240, 240);
    c.imgOpen[0]->hide();
    // The labels fill LabMaxBaud at indices 3, 4, 2 and 5, at lefts 1650, 2350, 3050 and 3750.
    // Indices 0 and 1 are not created here.
    const int settings[] = {3, 4, 2, 5}; // baud, parity, data bits, stop bits
    for (int k = 0; k < 4; ++k)
        c.LabMaxBaud[settings[k]] = make<QLabel>(c.frmCOM_Setings, indexed("LabMaxBaud", settings[k]),
                                                 1650 + k * 700, 120, 680, 255);
    c.che_AutoOpenPort = make<QCheckBox>(c.frmCOM_Setings, "che_AutoOpenPort", 1650, 540, 1900, 300);
    // comMastWindow lives in the settings frame at the right end of its top row, not in a download
    // frame.
    c.comMastWindow = make<QPushButton>(c.frmCOM_Setings, "comMastWindow", 4550, 100, 1200, 330);
    c.comDebugHelp[0] = make<QPushButton>(c.frmCOM_Setings, indexed("comDebugHelp", 0), 3600, 500, 1000, 330);
    c.comClearCount = make<QPushButton>(c.frmCOM_Setings, "comClearCount", 4650, 500, 1100, 330);
}

} // namespace ControlFactory
