// A port that cannot be opened, from the real window: each Download names on standard error the
// port it tried, the device behind it and the system's reason, once per failed open, while the
// status log keeps its own failure lines.

#include "RunRig.h"
#include "support/StderrCapture.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The system's reason as the port reports it: worded by Qt, in the window's language.
QString systemReason(int error)
{
    return qt_error_string(error);
}

TEST(PortReport, EachDownloadNamesThePortItTriedOnce)
{
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK25C82RD"));
    cfg.series = 'A';
    cfg.startBaud = 9600;
    RunRig rig(cfg, "9600", "115200"); // COM1: the simulated chip
    rig.loadImage(64);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString missing = scratch.filePath(QStringLiteral("no-such-tty"));
    const QString folder = scratch.path();
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"), QStringLiteral("COM2"), missing);
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"), QStringLiteral("COM3"), folder);

    struct Step {
        int com;
        QString device; // "" : the chip, which opens
        QString reason;
    };
    // Switched between runs, so that the port of the run before is never the one tried.
    const Step steps[] = {
        {2, missing, systemReason(ENOENT)}, {3, folder, systemReason(EISDIR)}, {2, missing, systemReason(ENOENT)},
        {1, {}, {}},                        {3, folder, systemReason(EISDIR)}, {3, folder, systemReason(EISDIR)},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(QStringLiteral("COM%1 %2").arg(s.com).arg(s.device).toStdString());
        rig.f->c.combCommPort->setCurrentIndex(s.com - 1);
        StderrCapture err;
        rig.clickDownload();
        ASSERT_TRUE(rig.idle());
        const QStringList named = StderrCapture::matching(QRegularExpression(QStringLiteral("\\bCOM\\d+\\b")));
        if (s.device.isEmpty()) {
            EXPECT_TRUE(rig.log().contains(QStringLiteral("Program OK / 下载 OK"))) << rig.log().toStdString();
            EXPECT_TRUE(named.isEmpty()) << named.join(u'\n').toStdString();
            continue;
        }
        // The window's own lines, as before.
        EXPECT_TRUE(rig.log().contains(QStringLiteral("打开串口失败!"))) << rig.log().toStdString();
        // One line for the one failed open, naming only the port tried.
        const QString expected = QStringLiteral("cannot open COM%1: %2: %3").arg(s.com).arg(s.device, s.reason);
        EXPECT_EQ(named.size(), 1) << named.join(u'\n').toStdString();
        for (const QString &line : named)
            EXPECT_TRUE(line.endsWith(expected)) << line.toStdString() << "\nexpected: " << expected.toStdString();
    }
}

} // namespace
