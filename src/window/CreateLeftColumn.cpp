// The left column of step frames, the counter row under it, and the model tree.

#include "base/DesignGeometry.h"
#include "platform/LineBox.h"
#include "platform/TextBox.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"
#include "window/ControlFactory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace ControlFactory {


void createLeftColumn(Controls &c, QWidget *window)
{
    const double w = Design::Column_Width;
    // Step 1: model.
    c.Frame1 = make<QGroupBox>(window, "Frame1", 180, 120, w, Design::Frame1_Height);
    c.txtDevice = make<LineBox>(c.Frame1, "txtDevice", 120, 270, 2400, 315);
    c.Command3 = make<QPushButton>(c.Frame1, "Command3", 2600, 240, 1100, 360);
    for (int i = 0; i < 2; ++i)
        c.txtISP_reange[i] = make<LineBox>(c.Frame1, indexed("txtISP_reange", i), 3800 + i * 850, 270, 800, 315);

    // Step 2: code and data files.
    c.Frame5 = make<QGroupBox>(window, "Frame5", 180, 880, w, Design::Frame5_Height);
    c.Label2[0] = make<QLabel>(c.Frame5, indexed("Label2", 0), 120, 300, 1300, 255);
    c.txtAP_FileStart = make<LineBox>(c.Frame5, "txtAP_FileStart", 1450, 270, 800, 315);
    c.LabFileCheckSum = make<QLabel>(c.Frame5, "LabFileCheckSum", 2350, 300, 600, 255);
    c.txtFileCheckSum = make<LineBox>(c.Frame5, "txtFileCheckSum", 2950, 270, 1150, 315);
    c.cheClearAP_Buffer = make<QCheckBox>(c.Frame5, "cheClearAP_Buffer", 120, 630, 2400, 300);
    c.comLoadFile = make<QPushButton>(c.Frame5, "comLoadFile", 2550, 600, 2900, 360);
    c.cheClearDataBuffer = make<QCheckBox>(c.Frame5, "cheClearDataBuffer", 120, 990, 2200, 300);
    c.txtDataFileStart = make<LineBox>(c.Frame5, "txtDataFileStart", 2350, 975, 700, 315);
    c.txtDataFileCheckSum = make<LineBox>(c.Frame5, "txtDataFileCheckSum", 3100, 975, 1100, 315);
    c.comLoadDataFile = make<QPushButton>(c.Frame5, "comLoadDataFile", 4250, 960, 1200, 360);

    // Step 3: port and baud limits.
    c.Frame3 = make<QGroupBox>(window, "Frame3", 180, 2360, w, Design::Frame3_Height);
    c.combCommPort = make<QComboBox>(c.Frame3, "combCommPort", 120, 260, 1000, 330);
    for (int i = 1; i <= 16; ++i)
        c.combCommPort->addItem(QStringLiteral("COM%1").arg(i));
    // The port lamp stands between the port list and this caption (1170 to 1350).
    c.LabMaxBaud[0] = make<QLabel>(c.Frame3, indexed("LabMaxBaud", 0), 1420, 300, 1030, 255);
    c.cobBaudMax = make<QComboBox>(c.Frame3, "cobBaudMax", 2450, 260, 1100, 330);
    c.cobBaudMax->addItems({"115200", "57600", "38400", "28800", "19200", "14400", "12800", "11520", "9600", "4800",
                            "2400", "1200"});
    c.LabMaxBaud[1] = make<QLabel>(c.Frame3, indexed("LabMaxBaud", 1), 120, 660, 4250, 255);
    // The advice with its colon fits the design width only in a font a step smaller.
    QFont adviceFont = c.LabMaxBaud[1]->font();
    adviceFont.setPointSizeF(8);
    c.LabMaxBaud[1]->setFont(adviceFont);
    c.cobBaudMin = make<QComboBox>(c.Frame3, "cobBaudMin", 4400, 620, 1050, 330);
    c.cobBaudMin->addItems({"9600", "4800", "2400", "1200"});

    // Step 4: the upper option rows (created with the option panel) and the clock gain note.
    c.Frame2 = make<QGroupBox>(window, "Frame2", 180, 3460, w, 2050);
    c.Label7 = make<QLabel>(c.Frame2, "Label7", 120, 1700, 5355, 255);

    // Step 5: download, progress and the status log.
    c.Frame6 = make<QGroupBox>(window, "Frame6", 180, 5610, w, 2550);
    c.comDownload[0] = make<QPushButton>(c.Frame6, indexed("comDownload", 0), 120, 260, 1500, 450);
    c.comStop_Download = make<QPushButton>(c.Frame6, "comStop_Download", 1700, 260, 1550, 450);
    c.comDownload[1] = make<QPushButton>(c.Frame6, indexed("comDownload", 1), 3330, 260, 2055, 450);
    c.labKbyte = make<ThrottledLabel>(c.Frame6, "labKbyte", 120, 760, 700, 210);
    // The largest code area of any model, "64.000K", fits the label's design width in a font a
    // step smaller than the window's.
    QFont kbyteFont = c.labKbyte->font();
    kbyteFont.setPointSizeF(8);
    c.labKbyte->setFont(kbyteFont);
    c.ProgressBar1 = make<ThrottledProgressBar>(c.Frame6, "ProgressBar1", 840, 750, 4545, 210);
    c.ProgressBar1->setTextVisible(false);
    c.ProgressBar1->hide();
    c.textMsg = make<TextBox>(c.Frame6, "textMsg", 120, Design::textMsg_Top, Design::textMsg_Width, 1430);
    c.textMsg->setReadOnly(true);
    c.textMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Counter row.
    c.labWrite_OK_Count = make<QLabel>(window, "labWrite_OK_Count", 120, 8245, Design::labWrite_OK_Count_Width,
                                       Design::labWrite_OK_Count_Height);
    c.txtWrite_OK_Count = make<LineBox>(window, "txtWrite_OK_Count", 1280, 8215, Design::txtWrite_OK_Count_Width,
                                          Design::txtWrite_OK_Count_Height);
    c.comClear_OK_Count = make<QPushButton>(window, "comClear_OK_Count", 2300, 8215, Design::comClear_OK_Count_Width,
                                            Design::comClear_OK_Count_Height);
    c.LabUpdataVersion = make<QLabel>(window, "LabUpdataVersion", 3200, 8245, Design::LabUpdataVersion_Width,
                                      Design::LabUpdataVersion_Height);
}

void createModelTree(Controls &c, QWidget *window)
{
    c.TreeViewDevice = make<QTreeWidget>(window, "TreeViewDevice", 300, 390, 3500, 4000);
    c.TreeViewDevice->setHeaderHidden(true);
    c.TreeViewDevice->hide();
}

} // namespace ControlFactory
