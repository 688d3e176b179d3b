// Storing a range of the code buffer, the code file watch, and the download range.

#include "buffers/Buffers.h"

#include "buffers/CodeFile.h"
#include "buffers/DownloadRange.h"
#include "buffers/FileKind.h"
#include "buffers/StoreRange.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kApp = QString::fromLatin1(SettingsStore::kAppName);
const QString kSettings = QStringLiteral("Settings");

QString codeFilePath()
{
    return SettingsStore::GetSetting(kApp, kSettings, QStringLiteral("FilePath"), QCoreApplication::applicationDirPath());
}

// The folder the save dialog starts in, with no file name: the code file's own name offered
// there would let one Enter overwrite the source file.
QString folderOf(const QString &path)
{
    const QFileInfo info(Dialogs::startPath(path, QCoreApplication::applicationDirPath()));
    if (info.isDir())
        return info.absoluteFilePath();
    const QFileInfo parent(info.absolutePath());
    return parent.isDir() ? parent.absoluteFilePath() : QCoreApplication::applicationDirPath();
}

// The file's modification time as text; empty when the file cannot be looked at.
QString modificationTime(const QString &path)
{
    QFileInfo info(path);
    if (!info.isFile())
        return QString();
    return info.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('/') + QString::number(info.size());
}
} // namespace

void Buffers::update_store_enabled()
{
    f.c.comStoreFile->setEnabled(!f.c.txt_Start_Address->text().isEmpty() && !f.c.txt_length->text().isEmpty());
}

void Buffers::comStoreFile_Click()
{
    const vb::Integer em = f.app.English_Mode;
    const StoreRange::Range range = StoreRange::parse(f.c.txt_Start_Address->text(), f.c.txt_length->text());
    if (range.error != StoreRange::Error::None) {
        Dialogs::MsgBox(StoreRange::errorText(range.error, em), Dialogs::vbOKOnly);
        return;
    }
    const QString name = Dialogs::getSaveFileName(QStringLiteral("Save .bin file"), folderOf(codeFilePath()),
                                                  QStringLiteral("(*.bin) (*.bin);;All Files (*.*) (*)"));
    if (name.isEmpty())
        return;
    // Written to a temporary file beside the target and renamed over it: a failed write leaves
    // the old file as it was.
    QString reason;
    if (!CodeFile::writeWhole(name, StoreRange::slice(f.buffers.AP_File.Buffer, range), reason))
        Dialogs::MsgBox(CodeFile::cannotWriteText(name, reason, em), Dialogs::vbOKOnly);
}

void Buffers::Timer12_Timer()
{
    BufferState &b = f.buffers;
    // A job on the stack may be sending this buffer: the change is noticed on a later tick.
    if (f.app.Job_Running != vb::False)
        return;
    if (b.Code_File_Loaded == vb::False
        || (!f.c.cekReloadFileWhileFileChange->isChecked() && !f.c.cekReloadFileWhileFileChange1->isChecked()))
        return;
    // The watch follows the code file only; a project file is never reloaded as a code image.
    const QString path = codeFilePath();
    if (FileKind::isProject(path))
        return;
    if (path != b.Watched_Path) {
        b.Watched_Path = path;
        b.Watched_Time = modificationTime(path);
        return;
    }
    const QString now = modificationTime(path);
    if (now.isEmpty() || now == b.Watched_Time)
        return; // unchanged, or not there at the moment: try again on the next tick
    b.Watched_Time = now;
    restore_last_file_path();
    if (!load_file_into_buffer(b.File_Path, b.AP_File))
        return; // nothing new was loaded: no download of the old image
    if (f.c.cekReloadFileWhileFileChange1->isChecked()) {
        if (m_sendUserCode)
            m_sendUserCode();
    } else if (f.c.cekReloadFileWhileFileChange->isChecked()) {
        if (m_download)
            m_download();
    }
}

bool Buffers::compute_AP_download_range(const DetectedMap &D, const QString &Firmware_Letter,
                                        const QString &Firmware_Version, const QString &clearUnusedState)
{
    return DownloadRange::compute_AP_download_range(f.buffers.AP_Range, D, Firmware_Letter, Firmware_Version,
                                                    f.buffers.AP_File.Last_Index, clearUnusedState);
}
