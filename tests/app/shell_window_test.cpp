#include "app/CaptionTables.h"
#include "app/Captions.h"
#include "app/FormLayout.h"
#include "app/ModelSetup.h"
#include "app/SplitterShrink.h"
#include "app/TabStrips.h"
#include "base/LayoutGeometry.h"
#include "buffers/FileRecord.h"
#include "buffers/HexViewBox.h"
#include "devices/Devices.h"
#include "form/Beeps.h"
#include "form/WidgetTwips.h"
#include "isp/ProgramPlan.h"
#include "options/HardwareNotes.h"
#include "options/HardwareNotesText.h"
#include "platform/Dialogs.h"
#include "platform/QtLanguage.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

struct ShellWindow : ::testing::Test {
    void SetUp() override
    {
        testenv::clearSettings();
        w = std::make_unique<MainWindow>();
        w->show();
    }
    void TearDown() override { Dialogs::resetHandlers(); }
    Controls &c() { return w->form().c; }
    std::unique_ptr<MainWindow> w;
};

// The page each tab shows, by position.
const char *const kToolPages[] = {"Frame12", "Frame8",  "Frame18",          "Frame4", "fraAuto_Increase",
                                  "Frame11", "Frame9", "fraAboutHardWare", "Frame10"};
const char *const kBufferPages[] = {"Frame7", "frmDataFlash", "fraDebug", "fra_Batch_quantity"};

// The names of the strip's pages that are not hidden.
template <std::size_t N>
QStringList shownPages(MainWindow &w, const char *const (&pages)[N])
{
    QStringList shown;
    for (const char *name : pages)
        if (!w.findChild<QWidget *>(name)->isHidden())
            shown << name;
    return shown;
}

} // namespace

TEST_F(ShellWindow, TabsShowTheirPageAndUnavailableTabsSwitchNothing)
{
    // Every tab of either strip shows its page and only that one (a model with a data area
    // has every tab; the tool strip starts away from its first tab, so each index is a change).
    c().txtDevice->setText(QStringLiteral("QMK49C8371"));
    ASSERT_EQ(w->model().set_up_model_UI(), QStringLiteral("QMK49C8371"));
    c().TabStrip1->setCurrentIndex(8);
    for (int i = 0; i < 9; ++i) {
        c().TabStrip1->setCurrentIndex(i);
        EXPECT_EQ(shownPages(*w, kToolPages), QStringList{kToolPages[i]}) << i;
        EXPECT_EQ(WidgetTwips::rectOf(c().Frame16).Top, 2565);
    }
    for (int i : {1, 2, 3, 0}) {
        c().TabStrip2->setCurrentIndex(i);
        EXPECT_EQ(shownPages(*w, kBufferPages), QStringList{kBufferPages[i]}) << i;
    }
    EXPECT_TRUE(c().Frame21->isHidden());
    EXPECT_TRUE(c().Frame22->isHidden());

    // A "_no_" tab keeps the page that was shown and does not stay selected.
    c().TabStrip1->setCurrentIndex(4);
    TabStrips::set_tab_caption(c().TabStrip1, "TJXZ", "_no_");
    c().TabStrip1->setCurrentIndex(TabStrips::tab_index(c().TabStrip1, "TJXZ"));
    EXPECT_EQ(c().TabStrip1->currentIndex(), 4);
    EXPECT_EQ(shownPages(*w, kToolPages), QStringList{"fraAuto_Increase"});

    c().TabStrip2->setCurrentIndex(3);
    TabStrips::set_tab_caption(c().TabStrip2, "EEPROM_File", "_no_");
    c().TabStrip2->setCurrentIndex(1);
    EXPECT_EQ(c().TabStrip2->currentIndex(), 3);
    EXPECT_EQ(shownPages(*w, kBufferPages), QStringList{"fra_Batch_quantity"});

    // Called directly, the tool strip's handler shows the selected tab's page again and puts
    // Frame16 back where it belongs.
    c().Frame8->show();
    WidgetTwips::place(c().Frame16, {0, 0, 100, 100});
    w->tabs().TabStrip1_Click();
    EXPECT_EQ(shownPages(*w, kToolPages), QStringList{"fraAuto_Increase"});
    auto f16 = WidgetTwips::rectOf(c().Frame16);
    EXPECT_EQ(f16.Left, 15);
    EXPECT_EQ(f16.Height, 420);
    EXPECT_EQ(f16.Width, WidgetTwips::rectOf(c().Frame12).Width - 30);
}

TEST_F(ShellWindow, WidgetsStandWhereTheGeometrySaysAtTheDefaultSize)
{
    ASSERT_EQ(WidgetTwips::rectOf(w.get()).Width, 12000);
    auto l = Layout::Form_Resize(12000, 9045, false);
    auto px = [&](const Layout::TwipRect &r) {
        return QRect(WidgetTwips::toPixels(w.get(), r.Left), WidgetTwips::toPixels(w.get(), r.Top),
                     WidgetTwips::toPixels(w.get(), r.Left + r.Width) - WidgetTwips::toPixels(w.get(), r.Left),
                     WidgetTwips::toPixels(w.get(), r.Top + r.Height) - WidgetTwips::toPixels(w.get(), r.Top));
    };
    EXPECT_EQ(c().Frame6->geometry(), px(l.Frame6));
    EXPECT_EQ(c().textMsg->geometry(), px(l.textMsg));
    EXPECT_EQ(c().Picture1->geometry(), px(l.Picture1));
    EXPECT_EQ(c().Frame8->geometry(), px(l.Frame8));
    EXPECT_EQ(c().Frame7->geometry(), px(l.tabs.Frame7));
    EXPECT_EQ(c().vscFile[1]->geometry().topLeft(), px(l.tabs.vscFile0).topLeft());
    // The column header's row; its left and width follow the view's columns (tested below).
    EXPECT_EQ(c().txtBufferAddress[3]->geometry().top(), px(l.tabs.txtBufferAddress1).top());
    EXPECT_EQ(c().txtBufferAddress[3]->height(), px(l.tabs.txtBufferAddress1).height());
    EXPECT_EQ(c().labWrite_OK_Count->geometry(), px(l.labWrite_OK_Count));
    EXPECT_EQ(c().TabStrip2->geometry().topLeft(), px(l.tabs.TabStrip2).topLeft());

    // Below the minimum size the window is 1000 by 800 twips.
    w->resize(WidgetTwips::toPixels(w.get(), 900), WidgetTwips::toPixels(w.get(), 700));
    testenv::pump(50);
    EXPECT_EQ(w->size(), QSize(WidgetTwips::toPixels(w.get(), 1000), WidgetTwips::toPixels(w.get(), 800)));
}

namespace {

// Left edges of the groups of dark pixels in a band of rows of the picture, between x0 and x1;
// dark columns less than `join` apart make one group (the two digits of a byte).
std::vector<int> inkGroups(const QImage &img, int top, int bottom, int x0, int x1, int join)
{
    std::vector<int> starts;
    int lastInk = -1000;
    for (int x = std::max(x0, 0); x < std::min(x1, img.width()); ++x) {
        bool ink = false;
        for (int y = std::max(top, 0); y < std::min(bottom, img.height()) && !ink; ++y)
            ink = qGray(img.pixel(x, y)) < 128;
        if (!ink)
            continue;
        if (x - lastInk > join)
            starts.push_back(x);
        lastInk = x;
    }
    return starts;
}

// The dark pixels of a picture: where they lie and their pattern.
struct Ink {
    QRect box;
    std::vector<bool> mask; // row by row over the box
};

Ink inkOf(const QImage &img)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ink.box |= QRect(x, y, 1, 1);
    for (int y = ink.box.top(); y <= ink.box.bottom(); ++y)
        for (int x = ink.box.left(); x <= ink.box.right(); ++x)
            ink.mask.push_back(qGray(img.pixel(x, y)) < 128);
    return ink;
}

// A frame as it paints itself, without its controls, on the window's background: its caption
// is the only dark ink.
QImage frameAlone(QGroupBox *frame)
{
    QImage img(frame->size(), QImage::Format_RGB32);
    img.fill(frame->palette().color(QPalette::Window));
    frame->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return img;
}

// A frame's caption text drawn whole in the frame's font, from the frame's left edge: what the
// frame paints, unclipped.
QImage captionAlone(const QGroupBox *frame)
{
    QImage img(frame->width(), 3 * frame->fontMetrics().height(), QImage::Format_RGB32);
    img.fill(frame->palette().color(QPalette::Window));
    QPainter painter(&img);
    painter.setFont(frame->font());
    painter.setPen(frame->palette().color(QPalette::WindowText));
    painter.drawText(img.rect(), Qt::AlignLeft | Qt::AlignTop, frame->title());
    return img;
}

} // namespace

TEST_F(ShellWindow, HexViewHeadersStandOverTheirColumnsAtAnySize)
{
    struct View {
        int tab;
        QGroupBox *Controls::*page;
        HexViewBox *Controls::*box;
        int header;
    };
    const View views[] = {{0, &Controls::Frame7, &Controls::txtBuffer2, 1},
                          {1, &Controls::frmDataFlash, &Controls::tetDataFlash2, 3}};
    const QSize sizes[] = {{12000, 9045}, {16000, 9045}, {24000, 12000}, {9000, 7000}};
    for (const QSize &size : sizes) {
        w->resize(WidgetTwips::toPixels(w.get(), size.width()), WidgetTwips::toPixels(w.get(), size.height()));
        testenv::pump(30);
        for (const View &v : views) {
            SCOPED_TRACE(QStringLiteral("%1 by %2, tab %3").arg(size.width()).arg(size.height()).arg(v.tab).toStdString());
            c().TabStrip2->setCurrentIndex(v.tab);
            testenv::pump(30);
            QWidget *page = c().*v.page;
            HexViewBox *box = c().*v.box;
            const QLineEdit *header = c().txtBufferAddress[v.header];
            const QImage img = page->grab().toImage();

            // The first byte line of the view, and the header's row, both up to the scroll bar.
            const QRect line = box->cursorRect(QTextCursor(box->document()->findBlockByNumber(2)))
                                   .translated(box->viewport()->mapTo(page, QPoint(0, 0)));
            const int x0 = box->x() + box->frameWidth() + 1;
            const int x1 = c().vscFile[v.tab]->x();
            const int join = QFontMetrics(box->font()).horizontalAdvance(u'0') / 2 + 1;
            const auto bytes = inkGroups(img, line.top(), line.bottom(), x0, x1, join);
            // The column numbers: what the header row shows right of the address caption.
            const QLineEdit *caption = c().txtBufferAddress[v.header - 1];
            const auto numbers =
                inkGroups(img, header->y(), header->y() + header->height(), caption->geometry().right() + 1, x1, join);
            const auto captionInk = inkGroups(img, header->y(), header->y() + header->height(), x0, header->x(), join);

            // After the address, as many byte columns as the view shows up to its scroll bar (all
            // 16 from the default size up), each with its number starting over it.
            ASSERT_FALSE(bytes.empty());
            const std::size_t shown = bytes.size() - 1;
            if (size.width() >= 12000) {
                EXPECT_EQ(shown, 16u);
            }
            ASSERT_EQ(numbers.size(), shown);
            for (std::size_t k = 0; k < shown; ++k)
                EXPECT_NEAR(numbers[k], bytes[k + 1], 1) << "column " << k;
            // The address caption starts over the address.
            ASSERT_FALSE(captionInk.empty());
            EXPECT_NEAR(captionInk.front(), bytes.front(), 2);
        }
    }
}

TEST_F(ShellWindow, PortRowAndCheckSumsShowWholeAtTheDefaultSize)
{
    ASSERT_EQ(WidgetTwips::rectOf(w.get()).Width, 12000);
    // The port row, left to right: list, lamp, caption (as far as its text goes), list; each clear
    // of the next.
    const QLabel *caption = c().LabMaxBaud[0];
    const QRect text(caption->pos(), QSize(caption->fontMetrics().horizontalAdvance(caption->text()), caption->height()));
    for (const QLabel *lamp : {c().imgOpen_sys, c().imgNotOpen_sys}) {
        const QRect row[] = {c().combCommPort->geometry(), lamp->geometry(), text, c().cobBaudMax->geometry()};
        for (int k = 0; k + 1 < 4; ++k)
            EXPECT_LT(row[k].right() + 2, row[k + 1].left()) << "part " << k;
    }
    EXPECT_LE(text.width(), caption->width());

    // A seven-digit sum set as a load sets it shows from its first digit, also when a reload sets
    // the same sum again, and the sum itself fits the box.
    for (QLineEdit *box : {c().txtFileCheckSum, c().txtDataFileCheckSum}) {
        const QString sum = FileRecords::checkSumText(0x0273743);
        for (int load = 0; load < 2; ++load) {
            box->setText(sum);
            EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString() << " load " << load;
        }
        const int inset = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(sum.trimmed()) + 2 * inset, box->width())
            << box->objectName().toStdString();
    }
    // The operator's own caret moves and typing in the box keep their caret.
    w->activateWindow();
    c().txtFileCheckSum->setFocus();
    ASSERT_TRUE(testenv::waitUntil([&] { return c().txtFileCheckSum->hasFocus(); }, 1000));
    QTest::keyClick(c().txtFileCheckSum, Qt::Key_End);
    EXPECT_EQ(c().txtFileCheckSum->cursorPosition(), c().txtFileCheckSum->text().size());
    c().txtFileCheckSum->clear();
    QTest::keyClicks(c().txtFileCheckSum, "12AB");
    EXPECT_EQ(c().txtFileCheckSum->text(), "12AB");
}

TEST_F(ShellWindow, CaptionsShowWholeUpToTheirLargestValue)
{
    // The kilobyte caption, for the largest code area of any model.
    const DeviceCache &cache = w->form().devices.Device_Cache;
    vb::Long largest = 0;
    for (int block = 0; block < DeviceCache::kBlocks; ++block)
        for (int row = 0; row < DeviceCache::kRows; ++row)
            largest = std::max<vb::Long>(largest, cache.cell(c3_AP_End, row, block).toLong());
    ASSERT_GT(largest, 0);
    ThrottledLabel *kbyte = c().labKbyte;
    for (vb::Long end : {vb::Long(17919), largest}) {
        const QString text = ProgramPlan::kbyte_caption(0, end);
        kbyte->setText(text);
        const QRect shown = kbyte->contentsRect();
        const QRect needed = kbyte->fontMetrics().boundingRect(shown, int(kbyte->alignment()), text);
        EXPECT_TRUE(shown.contains(needed)) << text.toStdString() << ": " << needed.width() << "x" << needed.height()
                                            << " in " << shown.width() << "x" << shown.height();
    }

    // The baud advice, in both languages.
    QLabel *advice = c().LabMaxBaud[1];
    for (const QString &text : {QStringLiteral("请尝试提高最低波特率或使最高波特率=  最低波特率:"),
                                QStringLiteral("Try to improve Min Baud or Max Baud = Min Baud:")}) {
        advice->setText(text);
        const QRect shown = advice->contentsRect();
        const QRect needed = advice->fontMetrics().boundingRect(shown, int(advice->alignment()), text);
        EXPECT_TRUE(shown.contains(needed)) << text.toStdString() << ": " << needed.width() << " in " << shown.width();
    }

    // Every tab caption of both strips, "_no_" included, within its tab, descent and all, in a
    // tab row no page covers.
    for (QTabBar *strip : {c().TabStrip2, c().TabStrip1}) {
        const std::string name = strip->objectName().toStdString();
        TabStrips::set_tab_caption(strip, strip->tabData(0).toString(), QString::fromLatin1(CaptionTables::kNoTab));
        const QFontMetrics fm = strip->fontMetrics();
        const int shift = strip->style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, strip);
        for (int i = 0; i < strip->count(); ++i) {
            const QRect tab = strip->tabRect(i);
            const QRect ink = fm.boundingRect(strip->tabText(i));
            EXPECT_LE(std::max(fm.height(), ink.height()) + 2 * shift, tab.height()) << name << " " << i;
            EXPECT_LE(ink.width(), tab.width()) << name << " " << i;
            if (tab.center().x() >= strip->width())
                continue; // scrolled out of the strip
            const QPoint bottom = strip->mapTo(w.get(), QPoint(tab.center().x(), tab.bottom()));
            const QWidget *top = w->childAt(bottom);
            EXPECT_EQ(top, strip) << name << " " << i << " covered by " << (top ? top->objectName().toStdString() : "");
        }
    }

    // Every frame's caption, with a code and a data file loaded from a path with underscores and
    // an '&' (a character of the name, not a shortcut), in
    // both languages: the frame paints its caption whole (the caption's text as the frame's font
    // draws it, descenders and underscores included), and no control covers any of it.
    c().txtDevice->setText(QStringLiteral("QMK49C8371")); // a model with a data area
    ASSERT_FALSE(w->model().set_up_model_UI().isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("my_dir")));
    const QString path = dir.filePath(QStringLiteral("my_dir/fw_v2&1.hex"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(":0400000001020304F2\n:00000001FF\n");
    }
    Dialogs::setMessageHandler([](const Dialogs::MessageCall &) { return int(Dialogs::vbOK); });
    Dialogs::setFileHandler([&](const Dialogs::FileCall &) { return path; });
    c().comLoadFile->click();
    c().comLoadDataFile->click();
    ASSERT_EQ(c().Frame7->title(), QStringLiteral("File Buffer: ") + path);
    ASSERT_EQ(c().frmDataFlash->title(), QStringLiteral("Data File: ") + path);

    // The tabs of the buffer and the tool strip that between them show every frame (the debug
    // page covers the tool pages).
    struct Tabs {
        int strip2, strip1;
    };
    const Tabs tabs[] = {{0, 1}, {1, 2}, {0, 4}, {2, 0}};
    std::set<std::string> seen;
    for (int english = 0; english < 2; ++english) {
        if (english) {
            w->form().app.English_Mode = 1;
            w->captions().apply_English_captions();
        }
        for (const Tabs &tab : tabs) {
            c().TabStrip2->setCurrentIndex(tab.strip2);
            c().TabStrip1->setCurrentIndex(tab.strip1);
            testenv::pump(20);
            const QImage shot = w->grab().toImage();
            for (QGroupBox *frame : w->findChildren<QGroupBox *>()) {
                const QPoint origin = frame->mapTo(w.get(), QPoint(0, 0));
                const QWidget *top = w->childAt(origin + QPoint(2, 2));
                if (frame->title().isEmpty() || !frame->isVisible() || !(top == frame || frame->isAncestorOf(top)))
                    continue;
                const std::string name = frame->objectName().toStdString();
                SCOPED_TRACE(name + (english ? " in English" : ""));
                seen.insert(name);
                const QImage alone = frameAlone(frame);
                const Ink painted = inkOf(alone);
                const Ink text = inkOf(captionAlone(frame));
                ASSERT_FALSE(text.box.isEmpty());
                EXPECT_TRUE(painted.box.size() == text.box.size() && painted.mask == text.mask)
                    << "painted " << painted.box.width() << "x" << painted.box.height() << " of the text's "
                    << text.box.width() << "x" << text.box.height();
                int covered = 0;
                for (int y = painted.box.top(); y <= painted.box.bottom(); ++y)
                    for (int x = painted.box.left(); x <= painted.box.right(); ++x)
                        covered += qGray(alone.pixel(x, y)) < 128 && qGray(shot.pixel(origin + QPoint(x, y))) >= 128;
                EXPECT_EQ(covered, 0) << "pixels of the caption covered";
            }
        }
    }
    for (QGroupBox *frame : w->findChildren<QGroupBox *>()) {
        const std::string name = frame->objectName().toStdString();
        EXPECT_TRUE(frame->title().isEmpty() || seen.count(name)) << name << " not shown";
    }
}

TEST_F(ShellWindow, SplitterDragClampsTheBarAndSavesThePanelWidth)
{
    c().TabStrip2->setCurrentIndex(2);
    WidgetTwips::place(c().fraDebug, {0, 0, 6000, 4000});
    WidgetTwips::place(c().ImgSplitter, {0, 200, 60, 1800});
    auto saved = [] {
        return SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), "Settings", "Frame24_Width");
    };

    // Moving over the handle without a press saves nothing.
    w->splitter().ImgSplitter_MouseMove(3000);
    EXPECT_EQ(saved(), "");

    w->splitter().ImgSplitter_MouseDown();
    EXPECT_FALSE(c().picSplitter->isHidden());
    struct Step {
        double x;
        double barLeft;
        const char *width;
    };
    const Step steps[] = {{10, 20, "5980"}, {5950, 5950, "100"}, {5951, 5980, "100"}, {3000, 3000, "3000"}};
    for (const Step &s : steps) {
        w->splitter().ImgSplitter_MouseMove(s.x);
        EXPECT_NEAR(WidgetTwips::rectOf(c().picSplitter).Left, s.barLeft, 15) << s.x;
        EXPECT_EQ(saved(), s.width) << s.x;
        EXPECT_EQ(QString::number(w->form().app.Debug_Panel_Width), s.width) << s.x;
    }
    w->splitter().ImgSplitter_MouseUp();
    EXPECT_TRUE(c().picSplitter->isHidden());
    EXPECT_EQ(w->form().app.Splitter_Dragging, vb::False);
    // The release lays the page out anew at its own size; the handle stands 3000 from its right.
    EXPECT_NEAR(WidgetTwips::rectOf(c().ImgSplitter).Left, WidgetTwips::rectOf(c().fraDebug).Width - 3000, 15);

    // A handle too small for the bar's insets gives the bar an empty size, not a negative one.
    WidgetTwips::place(c().ImgSplitter, {100, 200, 15, 30});
    w->splitter().ImgSplitter_MouseDown();
    EXPECT_EQ(c().picSplitter->height(), 0);
    w->splitter().ImgSplitter_MouseUp();
}

TEST_F(ShellWindow, ShrinkAndResumeRestoreTheFullGeometry)
{
    auto &app = w->form().app;
    struct Case {
        double width;
        double shrunkWidth;
    };
    // The second case is clipped by the 1000-twip minimum width.
    const Case cases[] = {{12000, 6105}, {6000, 1005}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.width);
        w->resize(WidgetTwips::toPixels(w.get(), k.width), w->height());
        testenv::pump(20);
        const QRect full = w->geometry();

        c().comMastWindow->click();
        EXPECT_EQ(app.Window_Shrunk, vb::True);
        EXPECT_EQ(c().comMastWindow->text(), "恢复主窗体");
        EXPECT_NEAR(w->layout().windowWidth(), std::max(k.shrunkWidth, 1000.0), 15);
        EXPECT_EQ(w->geometry().right(), full.right()); // the right edge stays
        EXPECT_TRUE(c().txtWrite_OK_Count->isHidden());
        EXPECT_TRUE(c().comClear_OK_Count->isHidden());
        EXPECT_FALSE(c().labWrite_OK_Count->isHidden());
        EXPECT_EQ(WidgetTwips::rectOf(c().TabStrip2).Left, 0);

        c().comMastWindow->click();
        EXPECT_EQ(app.Window_Shrunk, vb::False);
        EXPECT_EQ(c().comMastWindow->text(), "收缩主窗体");
        EXPECT_EQ(w->geometry(), full);
        EXPECT_FALSE(c().txtWrite_OK_Count->isHidden());
        EXPECT_NEAR(WidgetTwips::rectOf(c().TabStrip2).Left, 5890, 15);
    }
}

TEST_F(ShellWindow, PointerOverAStepFrameClosesTheModelTree)
{
    struct Case {
        const char *what;
        QWidget *receiver; // the widget under the pointer
        QPoint at;         // in the receiver
        bool closes;
    };
    const QPoint corner(3, 3);
    const Case cases[] = {
        {"Frame1 surface", c().Frame1, {3, c().Frame1->height() - 3}, true},
        {"Frame5 surface", c().Frame5, corner, true},
        {"Frame3 surface", c().Frame3, corner, true},
        {"Frame2 surface", c().Frame2, corner, true},
        {"Frame6 surface", c().Frame6, corner, false},
        {"button in Frame1", c().Command3, corner, false},
        {"label in Frame5", c().Label2[0], corner, false},
        {"model box", c().txtDevice, corner, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        w->devices().show_device_tree();
        ASSERT_FALSE(c().TreeViewDevice->isHidden());
        QMouseEvent move(QEvent::MouseMove, QPointF(k.at), k.receiver->mapToGlobal(QPointF(k.at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(k.receiver, &move);
        EXPECT_EQ(c().TreeViewDevice->isHidden(), k.closes);
        EXPECT_EQ(c().txtDevice->isHidden(), !k.closes);
    }
}

TEST_F(ShellWindow, ProgressBarPlaces)
{
    auto &s = w->splitter();
    s.place_progress_bar("DOWN LOAD");
    EXPECT_FALSE(c().ProgressBar1->isHidden());
    EXPECT_NEAR(WidgetTwips::rectOf(c().ProgressBar1).Left, 840, 15);
    EXPECT_NEAR(WidgetTwips::rectOf(c().ProgressBar1).Width, 4545, 15);
    s.place_progress_bar("FILL GRID");
    EXPECT_NEAR(WidgetTwips::rectOf(c().ProgressBar1).Left, 1440, 15);
    EXPECT_NEAR(WidgetTwips::rectOf(c().ProgressBar1).Width, 3945, 15);
    c().labKbyte->setText("12 K");
    s.place_progress_bar("download");
    EXPECT_FALSE(c().ProgressBar1->isHidden());
    s.place_progress_bar("HIDE");
    EXPECT_TRUE(c().ProgressBar1->isHidden());
    EXPECT_EQ(c().labKbyte->text(), "");
}

TEST_F(ShellWindow, HardwareNotesReplaceTheLogForFamiliesTwoToSeven)
{
    const QString before = QStringLiteral("earlier\r\nlines");
    for (int family = 0; family <= 7; ++family) {
        for (bool fixed : {false, true}) {
            c().textMsg->setText(before);
            w->hardwareNotes().show_for_model(family, fixed);
            const bool shown = family >= 2 && !fixed;
            EXPECT_EQ(c().textMsg->Text() != before, shown) << family << fixed;
        }
    }
    w->hardwareNotes().show_hardware_notes();
    const QString chinese = c().textMsg->Text();
    EXPECT_TRUE(chinese.startsWith("    单片机出厂时的缺省设置是“P1.0,P1.1”与下载无关，\r\nP3.0/RxD"));
    EXPECT_TRUE(chinese.endsWith("\r\n\r\n    大部分用户选择单片机出厂时的缺省设置\r\n        ——“P1.0,P1.1”与下载无关就可以了。"));
    EXPECT_EQ(chinese.count("\r\n"), 36);

    w->form().app.English_Mode = 1;
    w->hardwareNotes().show_hardware_notes();
    const QString english = c().textMsg->Text();
    EXPECT_TRUE(english.startsWith("The default factory configuration is described as \r\nfollowing."));
    EXPECT_TRUE(english.contains("\r\nshorten the running time under 50?s from the ISP \r\n"));
    EXPECT_TRUE(english.endsWith("option in 'Cold Start P1.0, P1.1 next time'\r\n"));
    EXPECT_EQ(english.count("\r\n"), 47);
}

TEST_F(ShellWindow, CaptionsInBothLanguages)
{
    auto &app = w->form().app;
    // Chinese: the design captions, and the toggling captions agree with them.
    EXPECT_EQ(app.Caption_Open_COM, "打开串口");
    EXPECT_EQ(app.Caption_Shrink, c().comMastWindow->text());
    EXPECT_EQ(c().Frame1->title(), "Step1/步骤1: Select MCU Type  选择单片机型号");
    EXPECT_EQ(c().TabStrip1->tabText(2), "脱机下载");
    EXPECT_TRUE(w->windowTitle().startsWith("QMK-ISP.exe"));
    EXPECT_TRUE(w->windowTitle().contains("Ver:"));

    // Every caption row names a control of the window.
    for (auto rows : {CaptionTables::english_caption_rows(), CaptionTables::frame_english_rows(),
                      CaptionTables::design_only_rows()})
        for (const auto &r : rows)
            EXPECT_NE(w->captions().control(r.control), nullptr) << r.control;

    // English: switched once; a resize changes no caption.
    app.English_Mode = 1;
    w->captions().set_caption_strings();
    w->captions().apply_English_captions();
    for (auto *b : c().comOpenCOM)
        EXPECT_EQ(b->text(), "Open COM");
    EXPECT_EQ(c().comSpreadAutoSend->text(), "Round Send");
    EXPECT_EQ(c().comAutoSend->text(), "Repeet Send");
    EXPECT_EQ(c().comMastWindow->text(), "Shrink");
    EXPECT_EQ(c().cheClearDataBuffer->text(), "Clear Buffer to 0");
    EXPECT_EQ(c().labBatchFileName->text(), "Project Nam");
    for (QLabel *l : {c().LabLock[15], c().LabLock[16], c().Label16, c().Label17})
        EXPECT_EQ(l->text(), "");
    EXPECT_EQ(c().Frame1->title(), "Step 1: Select MCU Type."); // the step frames' rows come last
    EXPECT_EQ(c().cekReloadFileWhileFileChange->text(), "automatically  download while file change");
    EXPECT_EQ(c().TabStrip1->tabText(2), "Off-Line Download");
    EXPECT_EQ(c().TabStrip2->tabText(2), "SerialDebug");

    c().textMsg->setText("log");
    c().Frame1->setTitle("kept");
    w->resize(w->width() + 30, w->height());
    testenv::pump(20);
    EXPECT_EQ(c().Frame1->title(), "kept");
    EXPECT_EQ(c().textMsg->Text(), "log");
}

TEST_F(ShellWindow, QtDialogsSpeakTheWindowsLanguage)
{
    // The buttons of an open dialog as it shows (Qt's own dialog, as offscreen uses).
    auto openDialogButtons = [] {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
                texts << b->text();
            dialog->reject();
        });
        EXPECT_EQ(Dialogs::getOpenFileName("t", QDir::tempPath(), "*.hex"), "");
        return texts.join(u'|');
    };

    // The window is Chinese: so are Qt's dialogs.
    const QString chinese = openDialogButtons();
    EXPECT_TRUE(chinese.contains("打开") && chinese.contains("取消")) << chinese.toStdString();

    // English, and Chinese without its translation on the machine: English.
    QTemporaryDir empty;
    for (bool english : {true, false}) {
        EXPECT_FALSE(QtLanguage::use(english, empty.path())) << english;
        const QString shown = openDialogButtons();
        EXPECT_TRUE(shown.contains("Open") && shown.contains("Cancel")) << english << " " << shown.toStdString();
    }
    EXPECT_TRUE(QtLanguage::use(false));
}

TEST_F(ShellWindow, BeepTimesSoundsEachBeepWithItsGap)
{
    int beeps = 0;
    Dialogs::setBeepHandler([&] { ++beeps; });
    bool ranMeanwhile = false;
    QTimer::singleShot(50, [&] { ranMeanwhile = true; });
    w->beeps().beep_times(3);
    EXPECT_EQ(beeps, 3);
    EXPECT_TRUE(ranMeanwhile); // the event loop runs during the gaps
    EXPECT_FALSE(c().Timer_beep->Enabled());
    w->beeps().beep_times(0);
    w->beeps().beep_times(-2);
    EXPECT_EQ(beeps, 3);
}
