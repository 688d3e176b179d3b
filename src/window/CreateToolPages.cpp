// The tool strip and its nine pages on Picture1.

#include "platform/LineBox.h"
#include "platform/TabStripBar.h"
#include "platform/TextBox.h"
#include "window/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace ControlFactory {

namespace {

// All nine pages share one place and size on Picture1 and overlap completely. Filling the
// background lets the page in front hide the ones behind it.
QGroupBox *page(QWidget *picture, const char *name)
{
    auto *p = make<QGroupBox>(picture, name, 65, 30, 5730, 3390);
    p->setAutoFillBackground(true);
    return p;
}

// Stores the caption into the shared Label2 array. The shown callers use distinct indices (for
// example 16 and 20 here, 0 in the left column, 25 on the options page), so no pointer in Controls
// is overwritten.
QLabel *label2(Controls &c, QWidget *parent, int i, double left, double top, double width)
{
    c.Label2[i] = make<QLabel>(parent, indexed("Label2", i), left, top, width, 255);
    return c.Label2[i];
}

// The four port lists of a page: baud, parity, data bits, stop bits, in a row under their labels.
using PortLists = std::array<QComboBox *, 4>;
const QStringList kUserCodeBauds = {"115200", "57600", "38400", "28800", "19200", "14400",
                                    "12800",  "11520", "9600",  "4800",  "2400",  "1200"};
// The demo baud list is a subset of the user-code list: it leaves out 12800, 11520 and 1200.
const QStringList kDemoBauds = {"115200", "57600", "38400", "28800", "19200", "14400", "9600", "4800", "2400"};

// List k stands at left + k × 1400 with width 1200, leaving a 200 gap. Its name is the prefix
// followed by the part, for example "cobUserCodeBaud". Each list starts on its first item: 115200,
// Even, 8 and 1.
PortLists portLists(QWidget *page, double left, double top, const char *prefix, const QStringList &bauds)
{
    const char *parts[] = {"Baud", "Parity", "DataBits", "StopBits"};
    const QStringList items[] = {bauds, {"Even", "Odd", "None"}, {"8", "7", "6", "5"}, {"1", "1.5", "2"}};
    // Value-initialized, so every slot is null until the loop fills it.
    PortLists lists{};
    for (int k = 0; k < 4; ++k) {
        lists[k] = make<QComboBox>(page, QLatin1String(prefix) + QLatin1String(parts[k]), left + k * 1400, top, 1200, 315);
        lists[k]->addItems(items[k]);
    }
    return lists;
}

void createUserCodePage(Controls &c)
{
    QWidget *p = c.Frame8;
    label2(c, p, 16, 120, 450, 1300);
    label2(c, p, 20, 120, 750, 1300);
    c.comSendUserCode = make<QPushButton>(p, "comSendUserCode", 4300, 450, 1200, 420);
    // The command in hex beside its two labels, left of the send button.
    c.txtUserCode = make<QPlainTextEdit>(p, "txtUserCode", 1450, 420, 2750, 630);
    // This is sample text that the box starts with; the user replaces it with the command to send.
    c.txtUserCode->setPlainText(QStringLiteral("12 34 56 78 90 AB CD EF 1234567890ABCDEF\r\n"));
    // The port captions use the lists' column lefts (120 + k × 1400), so each caption at 1150
    // stands above its list at 1450.
    const int ports[] = {7, 10, 11, 12};
    for (int k = 0; k < 4; ++k)
        label2(c, p, ports[k], 120 + k * 1400, 1150, 1200);
    const PortLists lists = portLists(p, 120, 1450, "cobUserCode", kUserCodeBauds);
    c.cobUserCodeBaud = lists[0];
    c.cobUserCodeParity = lists[1];
    c.cobUserCodeDataBits = lists[2];
    c.cobUserCodeStopBits = lists[3];
    c.cekReloadFileWhileFileChange1 = make<QCheckBox>(p, "cekReloadFileWhileFileChange1", 120, 2150, 5550, 300);
    c.comHelp[0] = make<QPushButton>(p, indexed("comHelp", 0), 4300, 2700, 1200, 400);
}

void createOfflineBoardPage(Controls &c)
{
    QWidget *p = c.Frame18;
    for (int i = 0; i < 2; ++i)
        c.labTJXZ[i] = make<QLabel>(p, indexed("labTJXZ", i), 120, 400 + i * 300, 5550, 255);
    // The third caption is shorter (2600) than the two above it, leaving room for the limit box
    // beside it at 2750.
    c.labTJXZ[2] = make<QLabel>(p, indexed("labTJXZ", 2), 120, 1250, 2600, 255);
    c.txt_download_max = make<LineBox>(p, "txt_download_max", 2750, 1220, 1500, 300);
    c.txt_download_max->setText(QStringLiteral("1000000"));
    c.comTJXZ = make<QPushButton>(p, "comTJXZ", 120, 2200, 2200, 450);
    c.com_TJXZ_help = make<QPushButton>(p, "com_TJXZ_help", 2500, 2200, 1300, 450);
    // The 24C512 read-back's button: part of the page, never shown.
    c.Read24C512 = make<QPushButton>(p, "Read24C512", 3950, 2200, 700, 450);
    c.Read24C512->hide();
}

void createChipCheckPage(Controls &c)
{
    QWidget *p = c.Frame4;
    // The chip option reports lay their lines out in a column from Left 850, Width 4900, Top 640
    // (220 for series H) down to 3005 at most; the fixed notes stand above it (a report that
    // hides the column's top hides them too) and the check button below it.
    QFont notes = p->font();
    notes.setPointSizeF(8);
    // The three notes stand 200 apart, at 20, 220 and 420, and are drawn in the smaller 8-point
    // font set below.
    c.LabLock[15] = make<QLabel>(p, indexed("LabLock", 15), 120, 20, 5550, 220);
    c.LabLock[16] = make<QLabel>(p, indexed("LabLock", 16), 120, 220, 5550, 220);
    c.LabLock[0] = make<QLabel>(p, indexed("LabLock", 0), 120, 420, 5550, 220);
    for (int i : {0, 15, 16})
        c.LabLock[i]->setFont(notes);
    c.comReadChipLock = make<QPushButton>(p, "comReadChipLock", 120, 3030, 3600, 330);
    // Chip information: empty and hidden until a report fills them.
    for (int i = 1; i <= 13; ++i) {
        // Design tops have a pitch of 240 from 640: i = 1 at 640, i = 5 at 1600.
        c.LabLock[i] = make<QLabel>(p, indexed("LabLock", i), 850, 640 + (i - 1) * 240, 4900, 225);
        c.LabLock[i]->hide();
    }
    c.LabLock[14] = make<QLabel>(p, indexed("LabLock", 14), 120, 3180, 5550, 255); // unused
    c.LabLock[14]->hide();
}

void createAutoIncreasePage(Controls &c)
{
    QWidget *p = c.fraAuto_Increase;
    c.Label4[0] = make<QLabel>(p, indexed("Label4", 0), 60, 260, 5600, 255);
    // The two side frames are each 2820 wide, one from 30 to 2850 and one from 2880 to 5700.
    c.frmAP_FileIncrease = make<QGroupBox>(p, "frmAP_FileIncrease", 30, 560, 2820, 2780);
    c.frmDtat_FileIncrease = make<QGroupBox>(p, "frmDtat_FileIncrease", 2880, 560, 2820, 2780);
    // Side holds pointers into Controls, so one loop can build both frames and store each widget
    // in its own member.
    struct Side {
        QGroupBox *frame;
        std::array<int, 6> labels; // address, bytes, next value, increment, (unused), format
        QCheckBox **check;
        const char *checkName;
        std::array<QLineEdit *, 4> *boxes;
        const char *boxName;
        std::array<QRadioButton *, 3> *formats;
        const char *formatName;
    };
    // The code side uses Label4 elements 8, 1, 2 and 3 with 7 for the format caption; the data
    // side uses 12, 6, 9 and 5 with 4. The loop never reads labels[4]; Label4[0] is made above.
    const Side sides[] = {
        {c.frmAP_FileIncrease, {8, 1, 2, 3, 0, 7}, &c.cheAuto_Increase, "cheAuto_Increase", &c.texAuto_Increase,
         "texAuto_Increase", &c.optAuto_Increase, "optAuto_Increase"},
        {c.frmDtat_FileIncrease, {12, 6, 9, 5, 0, 4}, &c.cheData_Auto_Increase, "cheData_Auto_Increase",
         &c.texData_Auto_Increase, "texData_Auto_Increase", &c.optData_Auto_Increase, "optData_Auto_Increase"},
    };
    for (const Side &s : sides) {
        for (int k = 0; k < 4; ++k) {
            int i = s.labels[k];
            // The rows have a pitch of 340. Each box is 30 above its caption because the box is
            // taller (315 against 255); for example, at k = 3 the caption is at 1330 and the box
            // at 1300.
            c.Label4[i] = make<QLabel>(s.frame, indexed("Label4", i), 60, 310 + k * 340, 1470, 255);
            (*s.boxes)[k] = make<LineBox>(s.frame, indexed(s.boxName, k), 1560, 280 + k * 340, 1180, 315);
        }
        *s.check = make<QCheckBox>(s.frame, s.checkName, 60, 1680, 2600, 300);
        c.Label4[s.labels[5]] = make<QLabel>(s.frame, indexed("Label4", s.labels[5]), 60, 2040, 2600, 255);
        const double left[] = {60, 970, 1830}, width[] = {900, 850, 960};
        // Each side's three format buttons share that side's frame, so they form one exclusive
        // group that is separate from the other side's.
        for (int k = 0; k < 3; ++k)
            (*s.formats)[k] = make<QRadioButton>(s.frame, indexed(s.formatName, k), left[k], 2360, width[k], 300);
    }
}

void createIspDemoPage(Controls &c)
{
    QWidget *p = c.Frame11;
    label2(c, p, 22, 120, 330, 4500);
    const int ports[] = {31, 32, 33, 34};
    for (int k = 0; k < 4; ++k)
        label2(c, p, ports[k], 120 + k * 1400, 650, 1200);
    // The download lists at 950 stand under their captions 31 to 34 at 650.
    const PortLists download = portLists(p, 120, 950, "cob_DEMO_DownLoad_", kDemoBauds);
    c.cob_DEMO_DownLoad_Baud = download[0];
    c.cob_DEMO_DownLoad_Parity = download[1];
    c.cob_DEMO_DownLoad_DataBits = download[2];
    c.cob_DEMO_DownLoad_StopBits = download[3];
    label2(c, p, 24, 120, 1350, 5000);
    c.che_Demo_DownLoad = make<QCheckBox>(p, "che_Demo_DownLoad", 120, 1650, 3200, 300);
    // comb_WDT, the ISP-demo watchdog pin, lies in Frame15 on the options page.
    label2(c, p, 5, 120, 2000, 1400);
    // The user command's port: four narrower lists right of its label.
    const PortLists user = portLists(p, 0, 1970, "cob_DEMO_UserCode_", kDemoBauds);
    // portLists first places these at left 0. They are then moved to narrower columns that start
    // at 1550, just past Label2[5]'s right edge at 1520.
    const double userLeft[] = {1550, 2600, 3550, 4450}, userWidth[] = {1000, 900, 850, 800};
    for (int k = 0; k < 4; ++k)
        place(user[k], userLeft[k], 1970, userWidth[k], 315);
    c.cob_DEMO_UserCode_Baud = user[0];
    c.cob_DEMO_UserCode_Parity = user[1];
    c.cob_DEMO_UserCode_DataBits = user[2];
    c.cob_DEMO_UserCode_StopBits = user[3];
    label2(c, p, 23, 120, 2330, 1400);
    // The command box lines up with the port lists at 1550 and reaches 5650.
    c.txt_DEMO_UserCode = make<LineBox>(p, "txt_DEMO_UserCode", 1550, 2300, 4100, 315);
    c.com_Demo_DownLoad = make<QPushButton>(p, "com_Demo_DownLoad", 120, 2800, 1600, 450);
    c.com_Demo_Re_DownLoad = make<QPushButton>(p, "com_Demo_Re_DownLoad", 1850, 2800, 1600, 450);
    c.com_Demo_Stop = make<QPushButton>(p, "com_Demo_Stop", 3580, 2800, 1600, 450);
}

void createSmallPages(Controls &c)
{
    // Store a buffer range.
    label2(c, c.Frame9, 1, 120, 450, 2600);
    label2(c, c.Frame9, 4, 120, 850, 2600);
    c.txt_Start_Address = make<LineBox>(c.Frame9, "txt_Start_Address", 2850, 420, 1500, 300);
    c.txt_length = make<LineBox>(c.Frame9, "txt_length", 2850, 820, 1500, 300);
    c.comStoreFile = make<QPushButton>(c.Frame9, "comStoreFile", 120, 1450, 2200, 450);
    // Hardware help.
    c.Label1[6] = make<QLabel>(c.fraAboutHardWare, indexed("Label1", 6), 120, 330, 5550, 255);
    c.comHelp[1] = make<QPushButton>(c.fraAboutHardWare, indexed("comHelp", 1), 120, 750, 1300, 420);
    // Emulator firmware.
    c.comDownSoft_ICE = make<QPushButton>(c.Frame10, "comDownSoft_ICE", 120, 450, 2800, 450);
    label2(c, c.Frame10, 13, 120, 1100, 5550);
    label2(c, c.Frame10, 2, 120, 1450, 5550);
}

} // namespace

void createToolPages(Controls &c, QWidget *window)
{
    // Picture1 starts 320 below the strip's top (4925 − 4605), so the tabs stay visible above the
    // page area.
    c.TabStrip1 = make<TabStripBar>(window, "TabStrip1", 5890, 4605, 5910, 3840);
    c.Picture1 = make<QFrame>(window, "Picture1", 5915, 4925, 5860, 3490);
    c.Picture1->setFrameShape(QFrame::NoFrame);
    c.Picture1->setAutoFillBackground(true);
    // Pages are made before the functions that fill them. Qt stacks each new child above the
    // earlier ones, so Frame10 starts in front.
    c.Frame12 = page(c.Picture1, "Frame12");
    c.Frame8 = page(c.Picture1, "Frame8");
    c.Frame18 = page(c.Picture1, "Frame18");
    c.Frame4 = page(c.Picture1, "Frame4");
    c.fraAuto_Increase = page(c.Picture1, "fraAuto_Increase");
    c.Frame11 = page(c.Picture1, "Frame11");
    c.Frame9 = page(c.Picture1, "Frame9");
    c.fraAboutHardWare = page(c.Picture1, "fraAboutHardWare");
    c.Frame10 = page(c.Picture1, "Frame10");

    // Must run after createLeftColumn. The option settings use Frame2, Label7, combCommPort and
    // cobBaudMin from there.
    createOptionPageSettings(c);
    createUserCodePage(c);
    createOfflineBoardPage(c);
    createChipCheckPage(c);
    createAutoIncreasePage(c);
    createIspDemoPage(c);
    createSmallPages(c);
}

} // namespace ControlFactory
