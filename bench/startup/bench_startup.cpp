// Time from process start to the main window shown, side by side with a bare Qt Widgets window
// holding the same number of controls. Each is started as a fresh process several times; the
// medians and their ratio are printed.

#include "window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A control of the named class, for the bare window (the same kinds as the tool's window).
QWidget *makeControl(const QByteArray &cls, QWidget *parent)
{
    if (cls == "QPushButton") return new QPushButton(QStringLiteral("Button"), parent);
    if (cls == "QLineEdit") return new QLineEdit(QStringLiteral("text"), parent);
    if (cls == "QCheckBox") return new QCheckBox(QStringLiteral("check"), parent);
    if (cls == "QRadioButton") return new QRadioButton(QStringLiteral("option"), parent);
    if (cls == "QComboBox") { auto *c = new QComboBox(parent); c->addItems({"1", "2", "3"}); return c; }
    if (cls == "QGroupBox") return new QGroupBox(QStringLiteral("frame"), parent);
    if (cls == "QTreeWidget") return new QTreeWidget(parent);
    if (cls == "QListWidget") return new QListWidget(parent);
    if (cls == "QPlainTextEdit" || cls == "TextBox" || cls == "HexViewBox") return new QPlainTextEdit(parent);
    if (cls == "QScrollBar") return new QScrollBar(parent);
    if (cls == "QTabBar") { auto *t = new QTabBar(parent); t->addTab("a"); t->addTab("b"); return t; }
    if (cls == "QProgressBar") return new QProgressBar(parent);
    return new QLabel(QStringLiteral("label"), parent);
}

int runChild(const QString &mode, const QString &kinds)
{
    int argc = 1;
    char name[] = "bench_startup";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> w;
    if (mode == u"app") {
        w = std::make_unique<MainWindow>();
    } else {
        w = std::make_unique<QWidget>();
        int i = 0;
        for (const QString &kind : kinds.split(u',', Qt::SkipEmptyParts)) {
            QStringList kv = kind.split(u':');
            for (int n = kv.value(1).toInt(); n > 0; --n, ++i)
                makeControl(kv[0].toLatin1(), w.get())->move((i % 10) * 80, (i / 10) * 25);
        }
        w->resize(800, 600);
    }
    w->show();
    QTimer::singleShot(0, [&] {
        // Only top-level controls of ours count (not the parts Qt builds inside them).
        QMap<QString, int> kinds;
        for (QWidget *c : w->findChildren<QWidget *>())
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(u"qt_"))
                ++kinds[QString::fromLatin1(c->metaObject()->className())];
        QStringList parts;
        for (auto it = kinds.begin(); it != kinds.end(); ++it)
            parts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        std::printf("shown %s\n", qPrintable(parts.join(u',')));
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

struct Run {
    double ms;
    QString kinds;
};

Run timeChild(const QString &self, const QStringList &args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(self, args);
    p.waitForReadyRead(30000);
    double ms = t.nsecsElapsed() / 1e6;
    QByteArray line = p.readLine();
    p.waitForFinished(30000);
    return {ms, QString::fromLatin1(line.mid(6).trimmed())};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLatin1(argv[2]), argc > 3 ? QString::fromLatin1(argv[3]) : QString());

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int rounds = 21;
    std::vector<double> appTimes, bareTimes;
    // The tool's window first, to learn its controls; then the two interleaved, so that a change
    // in the machine's load falls on both alike.
    Run first = timeChild(self, {"--child", "app"});
    const QString kinds = first.kinds;
    for (int i = 0; i < rounds; ++i) {
        appTimes.push_back(timeChild(self, {"--child", "app"}).ms);
        bareTimes.push_back(timeChild(self, {"--child", "bare", kinds}).ms);
    }
    double a = median(appTimes), b = median(bareTimes);
    int count = 0;
    for (const QString &k : kinds.split(u',', Qt::SkipEmptyParts))
        count += k.section(u':', 1).toInt();
    std::printf("start-up to window shown (median of %d, %d controls): tool %.1f ms, bare window %.1f ms, ratio %.2f\n",
                rounds, count, a, b, a / b);
    return 0;
}
