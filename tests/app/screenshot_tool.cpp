// Test-only tool: opens the main window with a fresh settings folder, shows it, and saves a
// picture of it to the file named on the command line (optionally after choosing the tabs
// given as "strip2tab,strip1tab" indexes, or "shrink", or "sums" to show both check-sum boxes
// as a file load fills them; and at a window size "width,height" in twips given third).

#include "app/MainWindow.h"
#include "app/SplitterShrink.h"
#include "app/WidgetTwips.h"
#include "buffers/FileRecord.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    MainWindow w;
    w.show();
    const QString what = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 3) {
        const QStringList size = QString::fromLocal8Bit(argv[3]).split(u',');
        w.resize(WidgetTwips::toPixels(&w, size.value(0).toDouble()), WidgetTwips::toPixels(&w, size.value(1).toDouble()));
    }
    QTimer::singleShot(300, &w, [&] {
        if (what == QLatin1String("shrink")) {
            w.splitter().comMastWindow_Click();
        } else if (what == QLatin1String("sums")) {
            w.form().c.txtFileCheckSum->setText(FileRecords::checkSumText(0x0ABCDEF));
            w.form().c.txtDataFileCheckSum->setText(FileRecords::checkSumText(0x0012345));
        } else if (!what.isEmpty()) {
            const QStringList parts = what.split(u',');
            w.form().c.TabStrip2->setCurrentIndex(parts.value(0).toInt());
            w.form().c.TabStrip1->setCurrentIndex(parts.value(1).toInt());
        }
    });
    QTimer::singleShot(900, &w, [&] {
        w.grab().save(QString::fromLocal8Bit(argv[1]));
        app.quit();
    });
    return app.exec();
}
