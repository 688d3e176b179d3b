// The buffer strip and its pages: code and data buffer views, the project page, the SFR and RAM
// list pages, and the serial debug page.

#include "base/DesignGeometry.h"
#include "buffers/HexViewBox.h"
#include "platform/FrameBox.h"
#include "platform/LineBox.h"
#include "platform/TabStripBar.h"
#include "window/ControlFactory.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

namespace ControlFactory {

namespace {

// Pages are opaque: each covers what lies under it (the left column in the shrunk layout).
template <typename Frame = QGroupBox>
Frame *page(QWidget *window, const char *name)
{
    auto *p = make<Frame>(window, name, 5940, 400, 5810, 4055);
    p->setAutoFillBackground(true);
    return p;
}

// A buffer view's page. Its caption, the file's path, stands in the 13 pixels above the hex
// view: drawn from the top edge and a step smaller than the window's font, it fits there with
// its underscores and descenders. The frame's font is its caption's alone: the hex views and
// their header rows are given fonts of their own.
QGroupBox *viewPage(QWidget *window, const char *name)
{
    FrameBox *p = page<FrameBox>(window, name);
    QFont font = p->font();
    font.setPointSizeF(8);
    p->setFont(font);
    return p;
}

void createBufferView(Controls &c, QGroupBox *frame, int view)
{
    // Two boxes per view: one renders out of sight, the other shows the finished text and takes
    // the operator's edits.
    auto hexBox = [&](const char *name, bool front) {
        auto *box = make<HexViewBox>(frame, QString::fromLatin1(name), 80, 200, 5350, 3755);
        if (front)
            box->setToolTip(QStringLiteral("点击, 当一个字符高亮时可以修改缓冲区"));
        else
            box->hide();
        return box;
    };
    if (view == 0) {
        c.txtBuffer = hexBox("txtBuffer", false);
        c.txtBuffer2 = hexBox("txtBuffer2", true);
    } else {
        c.txtDataFlash1 = hexBox("txtDataFlash1", false);
        c.tetDataFlash2 = hexBox("tetDataFlash2", true);
    }
    for (int k = 0; k < 2; ++k) {
        int i = view * 2 + k;
        c.txtBufferAddress[i] = make<LineBox>(frame, indexed("txtBufferAddress", i), k == 0 ? 180 : 930, 220,
                                                k == 0 ? Design::txtBufferAddress_Width : 4455,
                                                Design::txtBufferAddress_Height);
        c.txtBufferAddress[i]->setReadOnly(true);
        c.txtBufferAddress[i]->setFrame(false);
        if (k == 1)
            c.txtBufferAddress[i]->setText(QStringLiteral("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));
    }
    c.vscFile[view] = make<QScrollBar>(frame, indexed("vscFile", view), 5480, 210, Design::vscFile_Width, 3705);
}

void createProjectPage(Controls &c)
{
    QWidget *p = c.fra_Batch_quantity;
    c.labBatchFileName = make<QLabel>(p, "labBatchFileName", 120, 450, 1500, 255);
    c.texBatchFileName = make<LineBox>(p, "texBatchFileName", 1650, 420, 4050, 315);
    c.comOpenBatchFile = make<QPushButton>(p, "comOpenBatchFile", 120, 950, 2300, 450);
    c.comSaveBatchFile = make<QPushButton>(p, "comSaveBatchFile", 2550, 950, 2300, 450);
    c.comLockOptions = make<QPushButton>(p, "comLockOptions", 120, 1550, 2300, 450);
    c.comUnlockOptions = make<QPushButton>(p, "comUnlockOptions", 2550, 1550, 2300, 450);
    c.Label16 = make<QLabel>(p, "Label16", 120, 2250, 5600, 255);
    c.Label17 = make<QLabel>(p, "Label17", 120, 2550, 5600, 255);
    c.Command1 = make<QPushButton>(p, "Command1", 120, 3000, 1300, 420);
}

// One of the two list pages: its lists, labels and the buttons of the debug monitor. Frame21
// holds index 2 of the button arrays (and comDebugHelp(1)), Frame22 index 1 (and comDebugHelp(2)).
void createListPage(Controls &c, QGroupBox *p, int index, int helpIndex)
{
    const double top = 3705;
    c.comDebugContinue[index] = make<QPushButton>(p, indexed("comDebugContinue", index), 80, top, 900, 330);
    c.comOpenCOM[index] = make<QPushButton>(p, indexed("comOpenCOM", index), 1050, top, 1100, 330);
    c.imgNotOpen[index] = make<QLabel>(p, indexed("imgNotOpen", index), 2220, top + 80, 240, 240);
    c.imgOpen[index] = make<QLabel>(p, indexed("imgOpen", index), 2220, top + 80, 240, 240);
    c.imgOpen[index]->hide();
    c.comDebugHelp[helpIndex] = make<QPushButton>(p, indexed("comDebugHelp", helpIndex), 2550, top, 1100, 330);
    c.comDebugClear[index] = make<QPushButton>(p, indexed("comDebugClear", index), 3750, top, 900, 330);
}

} // namespace

void createBufferPages(Controls &c, QWidget *window)
{
    c.TabStrip2 = make<TabStripBar>(window, "TabStrip2", 5890, 100, 5910, 4405);
    c.Frame7 = viewPage(window, "Frame7");
    createBufferView(c, c.Frame7, 0);
    c.frmDataFlash = viewPage(window, "frmDataFlash");
    createBufferView(c, c.frmDataFlash, 1);
    c.fraDebug = page(window, "fraDebug");
    c.fra_Batch_quantity = page(window, "fra_Batch_quantity");
    createProjectPage(c);

    c.Frame21 = page(window, "Frame21");
    c.lst_debug1 = make<QListWidget>(c.Frame21, "lst_debug1", 80, 580, 2705, 3155);
    c.lst_debug2 = make<QListWidget>(c.Frame21, "lst_debug2", 2815, 580, 2905, 3155);
    c.Label11 = make<QLabel>(c.Frame21, "Label11", 135, 135, Design::Label_Width, Design::Label_Height);
    c.Label12 = make<QLabel>(c.Frame21, "Label12", 135, 360, Design::Label_Width, Design::Label_Height);
    c.Label25 = make<QLabel>(c.Frame21, "Label25", 2815, 135, Design::Label_Width, Design::Label_Height);
    c.Label24 = make<QLabel>(c.Frame21, "Label24", 2815, 360, Design::Label_Width, Design::Label_Height);
    createListPage(c, c.Frame21, 2, 1);

    c.Frame22 = page(window, "Frame22");
    c.lst_debug3 = make<QListWidget>(c.Frame22, "lst_debug3", 0, 580, 2890, 3155);
    c.lst_debug4 = make<QListWidget>(c.Frame22, "lst_debug4", 2935, 580, 2890, 3155);
    c.Label15 = make<QLabel>(c.Frame22, "Label15", 0, 80, Design::Label_Width, Design::Label_Height);
    c.Label14 = make<QLabel>(c.Frame22, "Label14", 0, 315, Design::Label_Width, Design::Label_Height);
    c.Label26 = make<QLabel>(c.Frame22, "Label26", 2935, 80, Design::Label_Width, Design::Label_Height);
    c.Label27 = make<QLabel>(c.Frame22, "Label27", 2935, 315, Design::Label_Width, Design::Label_Height);
    createListPage(c, c.Frame22, 1, 2);
    c.Frame21->hide();
    c.Frame22->hide();
}

} // namespace ControlFactory
