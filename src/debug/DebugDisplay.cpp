// The terminal's receive display, the debug page's layout and the help buttons.

#include "debug/Debug.h"

#include "debug/DebugLayout.h"
#include "debug/ReceiveDisplay.h"
#include "debug/TerminalRules.h"
#include "debug/UsageText.h"
#include "form/WidgetTwips.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>
#include <array>

void Debug::TimerDebugDisplay_Timer()
{
    show_received_data();
}

void Debug::show_received_data()
{
    Controls &c = f.c;
    DebugState &d = f.debug;
    TextBox *box = c.texReceive;
    if (auto cut = ReceiveDisplay::cut(box->Text()))
        box->setText(*cut);
    const bool hex = c.optReceiveHex[1]->isChecked();
    // Hex output is one line that grows by every run: the box keeps its shown lines apart so
    // that a run lays out only the last of them.
    box->setSplitWrappedLines(hex);
    if (hex) {
        const QString s = ReceiveDisplay::hexText(ReceiveDisplay::drain(d));
        if (!s.isEmpty()) {
            box->appendText(s);
            box->setSelStart(static_cast<int>(box->Text().size()));
        }
    } else {
        if (ReceiveDisplay::waiting(d) == 0) {
            c.TimerDebugDisplay->setEnabled(false);
            return;
        }
        // A character whose bytes came in two runs is shown whole by the second.
        const QString s = m_textStream.decode(ReceiveDisplay::drain(d));
        box->appendText(s);
        box->setSelStart(static_cast<int>(box->Text().size()));
    }
    c.labReceiveCount->setText(TerminalRules::receiveCountText(d.Terminal_Receive_Count));
    c.TimerDebugDisplay->setEnabled(false);
    // Bytes that came in meanwhile are shown by the next run, not left for the next event.
    if (ReceiveDisplay::waiting(d) > 0)
        c.TimerDebugDisplay->setEnabled(true);
}

void Debug::lay_out_debug_area()
{
    using WidgetTwips::place;
    Controls &c = f.c;
    for (QFrame *w : {c.Picture6, c.Picture8, c.picReceive, c.picSend, c.picOpenCloseCOM, c.Picture10, c.picSpreadWindow})
        w->setFrameShape(QFrame::NoFrame);
    c.Frame19->setFrameShape(QFrame::NoFrame);
    // The buffer strip reaches down to 650 above the window's bottom and covers the tool strip;
    // the page fills it below the tab row. The next layout of the tab area gives the strip back
    // its own height.
    const QWidget *window = c.fraDebug->parentWidget();
    const double windowHeight = WidgetTwips::fromPixels(window, window->height());
    const Layout::TwipRect strip = WidgetTwips::rectOf(c.TabStrip2);
    place(c.TabStrip2, {strip.Left, strip.Top, strip.Width, windowHeight - 650});
    c.TabStrip2->setAutoFillBackground(true);
    c.TabStrip2->raise();
    place(c.fraDebug, DebugLayout::page(WidgetTwips::rectOf(c.Frame7), windowHeight));
    c.fraDebug->show();
    c.fraDebug->raise();

    const Layout::TwipRect page = WidgetTwips::rectOf(c.fraDebug);
    DebugLayout::DesignSizes design;
    design.picSpreadWindow_Height = WidgetTwips::rectOf(c.picSpreadWindow).Height;
    design.frmCOM_Setings_Height = WidgetTwips::rectOf(c.frmCOM_Setings).Height;
    design.frmOpenCloseCOM_Height = WidgetTwips::rectOf(c.frmOpenCloseCOM).Height;
    design.frmSend_Height = WidgetTwips::rectOf(c.frmSend).Height;
    design.Picture6_Height = WidgetTwips::rectOf(c.Picture6).Height;
    design.Picture10_Width = WidgetTwips::rectOf(c.Picture10).Width;
    design.ImgSplitter_Width = WidgetTwips::rectOf(c.ImgSplitter).Width;
    design.comSpreadSendCom_Width = WidgetTwips::rectOf(c.comSpreadSendCom[0]).Width;
    design.cheSpreadHex_Width = WidgetTwips::rectOf(c.cheSpreadHex[0]).Width;
    // The rows that flow onto a second line, in their order on the line.
    const std::array<QWidget *, 3> receiveRow{c.comDebugClear[0], c.optReceiveHex[0], c.optReceiveHex[1]};
    const std::array<QWidget *, 4> spreadRow{c.comSpreadAutoSend, c.Label22, c.texSpreadSendCycle, c.Label23};
    for (size_t i = 0; i < receiveRow.size(); ++i)
        design.picReceive[i].width = WidgetTwips::rectOf(receiveRow[i]).Width;
    for (size_t i = 0; i < spreadRow.size(); ++i)
        design.Picture8[i].width = WidgetTwips::rectOf(spreadRow[i]).Width;
    const DebugLayout::Placement p = DebugLayout::lay_out(page.Width, page.Height, f.app.Debug_Panel_Width, design);

    place(c.picSpreadWindow, p.picSpreadWindow);
    place(c.frmCOM_Setings, p.frmCOM_Setings);
    place(c.frmOpenCloseCOM, p.frmOpenCloseCOM);
    place(c.frmSend, p.frmSend);
    place(c.frmReceive, p.frmReceive);
    place(c.texReceive, p.texReceive);
    place(c.picReceive, {p.picReceive_Left, p.picReceive.Top, p.picReceive.Width, p.picReceive.Height});
    place(c.ImgSplitter, p.ImgSplitter);
    place(c.picSplitter, {WidgetTwips::rectOf(c.picSplitter).Left, p.ImgSplitter.Top, WidgetTwips::rectOf(c.picSplitter).Width,
                          p.ImgSplitter.Height});
    place(c.Frame24, p.Frame24);
    place(c.Picture6, p.Picture6);
    place(c.Frame19, p.Frame19);
    place(c.Picture8, p.Picture8);
    auto placeFlow = [&](auto &row, const auto &items, const DebugLayout::Flow &flow) {
        for (size_t i = 0; i < row.size(); ++i) {
            WidgetTwips::setLeft(row[i], flow.left[i]);
            WidgetTwips::setTop(row[i], items[i].top + flow.line[i] * design.rowLine_Height);
        }
    };
    placeFlow(receiveRow, design.picReceive, p.picReceive_Flow);
    placeFlow(spreadRow, design.Picture8, p.Picture8_Flow);

    // The rows lie on the scrolled inner page of Frame19, as wide as the frame shows beside its
    // scroll bar.
    const double scrollBar = WidgetTwips::fromPixels(c.Frame19, c.Frame19->verticalScrollBar()->sizeHint().width());
    const double rowsWidth = std::max(0.0, p.Frame19.Width - scrollBar);
    const double cheLeft = std::max(0.0, rowsWidth - design.cheSpreadHex_Width);
    const double rowHeight = design.spreadRow_Height;
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i) {
        const double top = i * rowHeight;
        place(c.comSpreadSendCom[i], {p.comSpreadSendCom_Left, top, design.comSpreadSendCom_Width, rowHeight});
        // The text box reaches 20 twips under the button and the check box on either side.
        place(c.texSpreadSend[i], {p.texSpreadSend_Left, top, cheLeft - design.comSpreadSendCom_Width + 40, rowHeight});
        place(c.cheSpreadHex[i], {cheLeft, top, design.cheSpreadHex_Width, rowHeight});
        c.cheSpreadHex[i]->raise();
        c.comSpreadSendCom[i]->raise();
    }
    place(c.Frame19->widget(), {0, 0, rowsWidth, TerminalRules::kSpreadEntries * rowHeight});
    WidgetTwips::setLeft(c.Label18, p.Label18_Left);
    WidgetTwips::setLeft(c.Label10, cheLeft - 80);
    WidgetTwips::setLeft(c.Label13, p.Label13_Left);

    WidgetTwips::setWidth(c.texSend, p.texSend_Width);
    for (QWidget *row : {static_cast<QWidget *>(c.picSend), static_cast<QWidget *>(c.picOpenCloseCOM),
                         static_cast<QWidget *>(c.picSpreadWindow)})
        WidgetTwips::setWidth(row, p.rows_Width);
    WidgetTwips::setLeft(c.Picture10, p.Picture10_Left);
    for (QWidget *row : {static_cast<QWidget *>(c.picSend), static_cast<QWidget *>(c.picOpenCloseCOM),
                         static_cast<QWidget *>(c.picSpreadWindow)})
        WidgetTwips::setLeft(row, p.rows_Left);
    // picSpreadWindow is itself the bottom band: it keeps the band's top.
}

void Debug::comDebugHelp_Click(vb::Integer Index)
{
    if (Index == 0) {
        f.c.texReceive->setText(UsageText::text());
        return;
    }
    Dialogs::MsgBox(QStringLiteral("请点击串口调试助手，再点击串口调试助手中的“使用说明”按钮。"));
}
