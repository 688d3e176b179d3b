#include "app/FormLayout.h"
#include "buffers/HexViewBox.h"

#include "app/TabStrips.h"
#include "form/WidgetTwips.h"
#include "platform/TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

using Layout::TwipRect;
using WidgetTwips::place;

namespace {

// A tab strip shows its tab row at the top of its rectangle; the pages lie over the rest.
void placeStrip(QTabBar *strip, const TwipRect &r)
{
    TwipRect row = r;
    row.Height = std::min(r.Height, WidgetTwips::fromPixels(strip, strip->sizeHint().height()));
    place(strip, row);
}

void placeTop(QWidget *w, double top)
{
    if (w)
        WidgetTwips::setTop(w, top);
}

// Pixels from a line box's left edge to its text: its frame and text margins, and the two pixels
// a QLineEdit keeps between its contents and the text.
int textInset(const QLineEdit *box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    return contents.left() + box->textMargins().left() + 2;
}

// A view's header over its columns at any size of the view: in the view's font, the address
// caption starting over the address and the column numbers over the byte columns, each box as
// wide as its text. A view line is a blank, six address digits, three blanks, then the bytes.
void alignHeader(const HexViewBox *view, QLineEdit *address, QLineEdit *columns)
{
    const QFont font = view->font();
    const QFontMetricsF fm(font);
    const qreal textLeft = view->x() + view->frameWidth() + view->document()->documentMargin();
    auto over = [&](QLineEdit *box, int column) {
        box->setFont(font);
        const int inset = textInset(box);
        const int x = qRound(textLeft + fm.horizontalAdvance(QString(column, u'0'))) - inset;
        const int w = qCeil(fm.horizontalAdvance(box->text())) + 2 * inset + 1;
        box->setGeometry(x, box->y(), w, box->height());
    };
    over(address, 1);
    over(columns, 10);
}

} // namespace

FormLayout::FormLayout(Form &form, QWidget *window) : f(form), m_window(window)
{
    m_window->setMinimumSize(WidgetTwips::toPixels(m_window, 1000), WidgetTwips::toPixels(m_window, 800));
}

double FormLayout::windowWidth() const
{
    return WidgetTwips::fromPixels(m_window, m_window->width());
}

double FormLayout::windowHeight() const
{
    return WidgetTwips::fromPixels(m_window, m_window->height());
}

void FormLayout::setWindowWidth(double width, bool keepRightEdge)
{
    const QRect g = m_window->geometry();
    int w = std::max(m_window->minimumWidth(), WidgetTwips::toPixels(m_window, width));
    int x = keepRightEdge ? g.right() + 1 - w : g.x();
    m_window->setGeometry(x, g.y(), w, g.height());
}

void FormLayout::Form_Resize()
{
    const Controls &c = f.c;
    double W = windowWidth();
    double H = windowHeight();
    Layout::WindowLayout l = Layout::Form_Resize(W, H, f.app.Window_Shrunk != vb::False);
    if (l.size.Width != W || l.size.Height != H) {
        m_window->resize(WidgetTwips::toPixels(m_window, l.size.Width), WidgetTwips::toPixels(m_window, l.size.Height));
        return; // the resize event of the corrected size lays the window out
    }

    place(c.Frame1, l.Frame1);
    place(c.Frame5, l.Frame5);
    place(c.Frame3, l.Frame3);
    place(c.Frame2, l.Frame2);
    place(c.Frame6, l.Frame6);
    place(c.labWrite_OK_Count, l.labWrite_OK_Count);
    place(c.txtWrite_OK_Count, l.txtWrite_OK_Count);
    place(c.comClear_OK_Count, l.comClear_OK_Count);
    place(c.LabUpdataVersion, l.LabUpdataVersion);
    place(c.textMsg, l.textMsg);

    m_tabStrip1Top = l.TabStrip1.Top;
    apply_tab_area(l.tabs);
    // The buffer strip's tab change shows its page and lays the tab area out once more.
    if (m_tabs)
        m_tabs->TabStrip2_Click();

    placeStrip(c.TabStrip1, l.TabStrip1);
    place(c.Picture1, l.Picture1);
    for (QWidget *page : {c.Frame8, c.Frame9, c.Frame10, c.Frame12, c.fraAuto_Increase, c.fraAboutHardWare, c.Frame11,
                          c.Frame4, c.Frame18})
        place(page, l.Frame8);
    WidgetTwips::setWidth(c.Frame16, l.Frame16.Width);
}

void FormLayout::lay_out_tab_area()
{
    const double W = std::max(windowWidth(), 1000.0);
    const double H = std::max(windowHeight(), 800.0);
    const double frame1Width = WidgetTwips::rectOf(f.c.Frame1).Width;
    apply_tab_area(Layout::lay_out_tab_area(W, H, f.app.Window_Shrunk != vb::False, frame1Width, m_tabStrip1Top));
}

void FormLayout::apply_tab_area(const Layout::TabArea &a)
{
    const Controls &c = f.c;
    placeStrip(c.TabStrip2, a.TabStrip2);
    if (f.app.Window_Shrunk != vb::False)
        c.TabStrip2->raise();

    for (QWidget *page : {static_cast<QWidget *>(c.Frame7), static_cast<QWidget *>(c.frmDataFlash),
                          static_cast<QWidget *>(c.Frame21), static_cast<QWidget *>(c.fra_Batch_quantity),
                          static_cast<QWidget *>(c.Frame22), static_cast<QWidget *>(c.fraDebug)})
        place(page, a.Frame7);
    c.Frame7->raise();

    // The hex views: txtBuffer and txtBuffer2 in Frame7, txtDataFlash1 and tetDataFlash2 in
    // frmDataFlash, with the address header over their first row.
    for (QWidget *box : {static_cast<QWidget *>(c.txtBuffer), static_cast<QWidget *>(c.txtBuffer2),
                         static_cast<QWidget *>(c.txtDataFlash1), static_cast<QWidget *>(c.tetDataFlash2)})
        place(box, a.txtBuffer);
    for (int view = 0; view < 2; ++view) {
        place(c.txtBufferAddress[view * 2], a.txtBufferAddress0);
        place(c.txtBufferAddress[view * 2 + 1], a.txtBufferAddress1);
        HexViewBox *front = view == 0 ? c.txtBuffer2 : c.tetDataFlash2;
        front->fitFont(); // a hidden page gets its resize event only when shown
        alignHeader(front, c.txtBufferAddress[view * 2], c.txtBufferAddress[view * 2 + 1]);
        TwipRect v = a.vscFile0;
        v.Width = WidgetTwips::rectOf(c.vscFile[view]).Width;
        place(c.vscFile[view], v);
        for (QWidget *w : {static_cast<QWidget *>(c.txtBufferAddress[view * 2]),
                           static_cast<QWidget *>(c.txtBufferAddress[view * 2 + 1]), static_cast<QWidget *>(c.vscFile[view])})
            w->raise();
    }

    WidgetTwips::setWidth(c.frmCOM_Setings, a.frmCOM_Setings_Width);
    place(c.Label11, a.Label11);
    place(c.Label12, a.Label12);
    place(c.lst_debug1, a.lst_debug1);
    place(c.lst_debug2, a.lst_debug2);
    place(c.Label25, a.Label25);
    place(c.Label24, a.Label24);
    for (int i = 1; i <= 2; ++i) {
        for (QWidget *w : {static_cast<QWidget *>(c.comDebugContinue[i]), static_cast<QWidget *>(c.comOpenCOM[i]),
                           static_cast<QWidget *>(c.comDebugHelp[i]), static_cast<QWidget *>(c.comDebugClear[i])})
            placeTop(w, a.comDebug_Top);
        placeTop(c.imgNotOpen[i], a.imgLamp_Top);
        placeTop(c.imgOpen[i], a.imgLamp_Top);
    }
    place(c.lst_debug3, a.lst_debug3);
    place(c.Label15, a.Label15);
    place(c.Label14, a.Label14);
    place(c.lst_debug4, a.lst_debug4);
    place(c.Label26, a.Label26);
    place(c.Label27, a.Label27);
}
