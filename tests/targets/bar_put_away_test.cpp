// The progress bar and its caption put away at the end of a job leave nothing on the window: where
// they stood, the screen shows what a fresh paint of the window shows there. A job hides them
// right after its last change, while their repaints are still held.

#include "TargetsRig.h"
#include "peers/BoardPeer.h"
#include "peers/DemoPeer.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Pixels where the screen differs from a fresh paint of the window over the area `w` covers
// (-1 when the two pictures cannot be compared).
int stalePixels(QWidget *window, QWidget *w)
{
    const QRect area(w->parentWidget()->mapTo(window, w->geometry().topLeft()), w->geometry().size());
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull() || shown.size() != fresh.size())
        return -1;
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            n += shown.pixel(x, y) != fresh.pixel(x, y);
    return n;
}

struct JobRow {
    const char *name;
    std::function<std::shared_ptr<QObject>(TargetsRig &)> peer;
    std::function<QPushButton *(Controls &)> button;
    const char *success; // a line of the job's success
};

void PrintTo(const JobRow &row, std::ostream *os)
{
    *os << row.name;
}

class BarPutAway : public testing::TestWithParam<JobRow>
{
};

TEST_P(BarPutAway, LeavesNothingOnTheWindow)
{
    const JobRow &row = GetParam();
    TargetsRig rig;
    const std::shared_ptr<QObject> peer = row.peer(rig);
    rig.loadCode(0x800);
    rig.f->c.txt_download_max->setText(QStringLiteral("100"));
    rig.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.w.get()));
    Controls &c = rig.f->c;
    row.button(c)->click();

    ASSERT_TRUE(rig.log().contains(QString::fromUtf8(row.success))) << qPrintable(rig.log());
    const QList<QWidget *> putAway = {c.ProgressBar1, c.labKbyte};
    // However late the window gets to paint, a left picture stays for good.
    testenv::waitUntil([&] {
        return std::all_of(putAway.begin(), putAway.end(), [&](QWidget *w) { return w->isVisible() || stalePixels(rig.w.get(), w) == 0; });
    }, 3000);
    for (QWidget *w : putAway) {
        if (!w->isVisible()) {
            EXPECT_EQ(stalePixels(rig.w.get(), w), 0) << w->objectName().toStdString() << " left its picture behind";
        }
    }
}

// A board that answers at once.
std::shared_ptr<QObject> readyBoard(TargetsRig &rig)
{
    auto board = std::make_shared<BoardPeer>(rig.wire);
    board->config().wakeUpsBeforeAnswer = 0;
    return board;
}

const JobRow kJobs[] = {
    {"IspDemo", [](TargetsRig &rig) -> std::shared_ptr<QObject> { return std::make_shared<DemoPeer>(rig.wire); },
     [](Controls &c) { return c.com_Demo_DownLoad; }, "Program OK / 下载 OK"},
    {"OfflineBoard", readyBoard, [](Controls &c) { return c.comTJXZ; }, "下载成功。"},
    {"ReadBack24C512", readyBoard, [](Controls &c) { return c.Read24C512; }, "读 24C512 OK"},
};

INSTANTIATE_TEST_SUITE_P(Jobs, BarPutAway, testing::ValuesIn(kJobs), [](const auto &info) { return std::string(info.param.name); });

} // namespace
