// Test-only tool: opens the main window with a fresh settings folder, shows it, and saves a
// picture of it to the file named on the command line (optionally after choosing the tabs
// given as "strip2tab,strip1tab" indexes, or "shrink", or "sums" to show both check-sum boxes
// as a file load fills them; and at a window size "width,height" in twips given third).
// For the option panel: QMK_SHOT_MODEL names the stored model; QMK_SHOT_RECORD
// "family,AP_End[,fixed]" sets the selected model's record directly and lays the panel out;
// QMK_SHOT_REPORT ("C", "EFG", "H" or "7") runs that chip option report on sample bytes.
// QMK_SHOT_JOB set: the picture is taken while a job holds the port (in the busy mode).

#include "app/SplitterShrink.h"
#include "app/TabStrips.h"
#include "app/Shell.h"
#include "buffers/FileRecord.h"
#include "form/JobGuard.h"
#include "form/WidgetTwips.h"
#include "options/OptionPanel.h"
#include "platform/SettingsStore.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString model = qEnvironmentVariable("QMK_SHOT_MODEL");
    if (!model.isEmpty())
        SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"),
                                   QStringLiteral("DeviceProducts"), model);
    MainWindow w;
    w.show();
    const QStringList record = qEnvironmentVariable("QMK_SHOT_RECORD").split(u',', Qt::SkipEmptyParts);
    if (record.size() >= 2) {
        DeviceRecord &m = w.form().devices.Selected_MCU;
        m.Family = static_cast<vb::Integer>(record[0].toInt());
        m.AP_End = record[1].toInt();
        m.Fixed_Options = record.size() > 2 && record[2] == QLatin1String("fixed") ? vb::True : vb::False;
        w.options().build_option_panel();
    }
    const QString report = qEnvironmentVariable("QMK_SHOT_REPORT");
    if (!report.isEmpty()) {
        Form &f = w.form();
        f.isp.Chip_Model = QStringLiteral("QMK49C8149");
        f.isp.Firmware_Version = QStringLiteral("3.6");
        f.isp.Firmware_Letter = report == QLatin1String("7") ? QStringLiteral("E") : report.left(1);
        f.options.Chip_Option_Bytes.fill(0xFF);
        f.options.Chip_Option_Bytes[3] = 0xF2;
        f.options.Chip_Option_Bytes[8] = 0x00;
        if (report == QLatin1String("C"))
            w.options().show_chip_options_C();
        else if (report == QLatin1String("EFG"))
            w.options().show_chip_options_EFG();
        else if (report == QLatin1String("H"))
            w.options().show_chip_options_H();
        else
            w.options().show_chip_options_family7();
    }
    const QString what = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 3) {
        const QStringList size = QString::fromLocal8Bit(argv[3]).split(u',');
        w.resize(WidgetTwips::toPixels(&w, size.value(0).toDouble()), WidgetTwips::toPixels(&w, size.value(1).toDouble()));
    }
    std::unique_ptr<JobGuard> job;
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
        if (qEnvironmentVariableIsSet("QMK_SHOT_JOB")) {
            job = std::make_unique<JobGuard>(w.form().app);
            w.shell().set_UI_mode(1);
        }
        if (qEnvironmentVariableIsSet("QMK_SHOT_TABCLICK"))
            w.tabs().TabStrip1_Click(); // the tool strip's switch: Frame16 at its place of the switch
    });
    QTimer::singleShot(900, &w, [&] {
        w.grab().save(QString::fromLocal8Bit(argv[1]));
        app.quit();
    });
    return app.exec();
}
