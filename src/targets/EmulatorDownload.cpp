/*
 * Runs the SoftICE firmware download behind its button. It takes the job, closes the terminal,
 * checks that both ROM files are in the ROM folder and asks the operator twice. It then builds the
 * image with EmulatorImage, puts it in the code buffer, erases, and programs it in two address
 * ranges through the ISP engine. It ends with the closing command and a timed pause. Stop requests
 * are checked after the terminal closes and on each step of the pause. The ROM folder is one
 * static value shared by every instance.
 */
#include "targets/EmulatorDownload.h"

#include "app/Shell.h"
#include "app/SplitterShrink.h"
#include "buffers/Buffers.h"
#include "form/JobGuard.h"
#include "isp/DownloadRun.h"
#include "isp/IspEngine.h"
#include "link/Link.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/ThrottledProgressBar.h"
#include "platform/WindowTimer.h"
#include "targets/EmulatorImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>

namespace {
// Empty until setRomFolder is called; romFolder then falls back to the program's folder.
QString g_romFolder;

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
} // namespace

EmulatorDownload::EmulatorDownload(Form &form, QObject *parent) : TargetJob(form, parent) {}

void EmulatorDownload::wireControls()
{
    onClick(f.c.comDownSoft_ICE, [this] { comDownSoft_ICE_Click(); });
}

void EmulatorDownload::setRomFolder(const QString &folder) { g_romFolder = folder; }

QString EmulatorDownload::romFolder()
{
    return g_romFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_romFolder;
}

void EmulatorDownload::comDownSoft_ICE_Click()
{
    JobGuard job(f.app);
    // Another job holds the window: the click does nothing.
    if (!job.taken())
        return;
    // Stop requests are cleared before the terminal closes, so only a Stop made during or after
    // that wait ends the job.
    f.isp.clearStop();
    // The terminal closed (a Stop or the window's close meanwhile ends the job); the common ROM
    // and the model's ROM beside the program.
    closeTerminal();
    if (stopRequested()) {
        f.sub.run->stopLines();
        return;
    }
    const QString folder = romFolder();
    const QString commonPath = folder + QStringLiteral("/QMK9777.rom");
    const QString romName = f.devices.ICE_ROM_Name;
    const QString modelPath = folder + QLatin1Char('/') + romName;
    // Either refusal returns before any file is read or the code buffer is touched.
    if (!romFilesFound(folder, commonPath, romName, modelPath) || !softIceConfirmed())
        return;
    // The image from exactly the used bytes of each ROM; a file that cannot give them changes
    // nothing.
    const auto common = readFile(commonPath);
    const auto model = readFile(modelPath);
    // An unreadable file becomes an empty array, which build refuses as short, so one message
    // covers both unreadable and short files.
    const EmulatorImage::Result image =
        EmulatorImage::build(common.value_or(QByteArray()), model.value_or(QByteArray()), romName);
    if (image.error != EmulatorImage::Error::None) {
        // CommonShort names the common ROM; ModelShort names the model's ROM.
        const QString bad = image.error == EmulatorImage::Error::CommonShort ? commonPath : modelPath;
        Dialogs::MsgBox((english() ? QStringLiteral("The document cannot be read or is too short: ")
                                   : QStringLiteral("文件无法读取或长度不足: ")) +
                        QDir::toNativeSeparators(bad));
        return;
    }
    // The code buffer is replaced only once the image has been built without error.
    loadSoftIceImage(image.image, modelPath);
    if (programSoftIce())
        finishSoftIce();
    // Reached on success and on a failed pass alike, so the stop routine always ends the job from
    // here.
    stopDownload();
}

bool EmulatorDownload::romFilesFound(const QString &folder, const QString &commonPath, const QString &romName,
                                     const QString &modelPath)
{
    if (!QFileInfo(commonPath).isFile()) {
        Dialogs::MsgBox(english() ? QStringLiteral("Can not find the document: QMK9777.rom.")
                                  : QStringLiteral("找不到文件 QMK9777.rom."));
        return false;
    }
    // An empty ROM name counts as a missing file.
    if (romName.isEmpty() || !QFileInfo(modelPath).isFile()) {
        // Here the path is shown with a backslash, while the path actually checked was built with
        // '/'.
        Dialogs::MsgBox((english() ? QStringLiteral("Can not find the document: ") : QStringLiteral("找不到文件 ")) + folder +
                        QStringLiteral("\\") + romName);
        return false;
    }
    return true;
}

bool EmulatorDownload::softIceConfirmed()
{
    // No is the default button, so pressing Enter alone declines.
    const int yesNo = Dialogs::vbYesNo + Dialogs::vbDefaultButton2;
    // The second question is asked only after a Yes to the first, and both must be Yes.
    if (Dialogs::MsgBox(english() ? QStringLiteral("Write SoftICE program, the DownLoad Code will be erased!\r\n"
                                                   "                Continue? (Y/N)")
                                  : QStringLiteral("Write SoftICE program, the DownLoad Code will be erased!\r\n"
                                                   " Chinese: 烧录 SoftICE 程序, 将会删除下载引导码。\r\n\r\n"
                                                   "          Continue?/ 继续吗?  (Y/N)"),
                        yesNo) != Dialogs::vbYes)
        return false;
    return Dialogs::MsgBox(english() ? QStringLiteral("Please check MCU type!\r\n\r\n    Continue? (Y/N)")
                                     : QStringLiteral("Please check MCU type / 请确认 MCU 型号是否正确\r\n\r\n"
                                                      "        Continue?/ 继续吗?  (Y/N)"),
                           yesNo) == Dialogs::vbYes;
}

void EmulatorDownload::loadSoftIceImage(const QByteArray &image, const QString &modelPath)
{
    FileRecord &ap = f.buffers.AP_File;
    f.c.Frame7->setTitle(QStringLiteral("File Buffer: "));
    f.buffers.Code_File_Loaded = vb::True;
    // Cleared before the image overwrites its first kImageEnd + 1 bytes.
    f.sub.buffers->clear_file_buffer(0x00, ap);
    ap.Buffer.replace(0, image.size(), image);
    f.buffers.File_Path = modelPath;
    f.sub.shell->set_UI_mode(1);
}

bool EmulatorDownload::programSoftIce()
{
    FileRecord &ap = f.buffers.AP_File;
    // Sets the load bounds and the index bounds to the same first and last address.
    auto range = [&ap](vb::Long first, vb::Long last) {
        ap.Load_Start = ap.First_Index = first;
        ap.Load_End = ap.Last_Index = last;
    };
    // Program_OK is reset before each pass, so a value left from an earlier run cannot count as
    // success.
    auto program = [this] {
        f.isp.Program_OK = vb::False;
        f.sub.isp->program_chip();
        return f.isp.Program_OK != vb::False;
    };
    // The upper part after an erase, then the vector page.
    range(0x2000, 0x33FF);
    bool ok = f.sub.run->run_erase_only();
    if (ok) {
        f.log.clear();
        ok = program();
    }
    if (ok) {
        f.log.clear();
        f.sub.splitter->place_progress_bar(QStringLiteral("HIDE"));
        // The second pass covers the 128-byte page 0x00 to 0x7F, which holds the three reset bytes
        // and 0xFF after them.
        range(0, 0x7F);
        ok = program();
    }
    return ok;
}

void EmulatorDownload::finishSoftIce()
{
    // The closing command, then a pause of about six seconds shown on the bar.
    f.log.clear();
    f.sub.splitter->place_progress_bar(QStringLiteral("HIDE"));
    f.sub.link->send_command_82_and_wait();
    QProgressBar *bar = f.c.ProgressBar1;
    // 300 steps of 20 ms give the pause of about six seconds; the loop runs n from 0 to 300, so
    // 301 waits.
    bar->setRange(0, 300);
    f.sub.splitter->place_progress_bar(QStringLiteral("DOWN LOAD"));
    WindowTimer *t = f.c.Timer10;
    // Timer10's own interval is kept and restored after the pause.
    const int kept = t->Interval();
    t->setInterval(20);
    // A Stop or the window's close ends the pause, and the job with it.
    for (int n = 0; n <= 300 && !stopRequested(); ++n) {
        t->setEnabled(true);
        f.sub.link->waitOnTimer(t, [this] { return stopRequested(); });
        t->setEnabled(false);
        bar->setValue(n);
    }
    f.sub.splitter->place_progress_bar(QStringLiteral("HIDE"));
    t->setInterval(kept);
    // After a stop the success messages are skipped, and only the stop lines are shown.
    if (stopRequested()) {
        f.sub.run->stopLines();
        return;
    }
    f.log.clear();
    f.log.append_status_line(QStringLiteral("Download Soft_ICE is succeed."),
                             QStringLiteral("Download Soft_ICE is succeed /下载 Soft_ICE 成功"));
    Dialogs::MsgBox(english() ? QStringLiteral("Download Soft_ICE is succeed.")
                              : QStringLiteral("Download Soft_ICE is succeed.\r\nChinese:下载 Soft_ICE 成功。"));
}
