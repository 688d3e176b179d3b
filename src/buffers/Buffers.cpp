/*
 * Loads code and data files into their buffer records and ties each load to the rest of the
 * window. A load button gets a path from open_file_dialog, then either hands a project file to the
 * project loader or runs load_file_into_buffer. That method reads the load options, checks the
 * start offset against the selected model, reads and parses the whole file and asks about bad
 * check sums before it clears or merges the buffer and places the image. A successful load takes
 * both serial-number settings out of force, unticks their boxes and rebuilds the view. Only then
 * does the button record the path in File_Path, the frame caption and the settings store.
 */
#include "buffers/Buffers.h"

#include "app/TabStrips.h"
#include "buffers/CodeFile.h"
#include "buffers/FileKind.h"
#include "buffers/FileLoad.h"
#include "buffers/HexViewBox.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>

namespace {
const QString kApp = QString::fromLatin1(SettingsStore::kAppName);
const QString kSettings = QStringLiteral("Settings");

// The fallback for every stored path: the folder of the running program.
QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}
} // namespace

Buffers::Buffers(Form &form, QObject *parent) : QObject(parent), f(form) {}

ModelMap Buffers::model() const
{
    // Built fresh on each call from the selected device record and two boxes, so it follows any
    // change to them.
    return ModelMaps::fromRecord(f.devices.Selected_MCU, f.c.txtDevice->text(), f.c.txtISP_reange[1]->text());
}

Buffers::View Buffers::viewOf(int index)
{
    // Index 0 is the code buffer; every other index gives the data buffer.
    if (index == 0)
        return {f.c.txtBuffer, f.c.txtBuffer2, f.c.vscFile[0], &f.buffers.AP_File, &f.buffers.AP_Auto_Increase};
    return {f.c.txtDataFlash1, f.c.tetDataFlash2, f.c.vscFile[1], &f.buffers.Data_File, &f.buffers.Data_Auto_Increase};
}

void Buffers::startUp()
{
    // The design-time state: the edit confirmation's timer off, the watch running.
    f.c.Timer11->setEnabled(false);
    // The store button is enabled only when both the start address and the length boxes hold text.
    update_store_enabled();
    f.c.Timer12->setEnabled(true);
}

// --- loading ---------------------------------------------------------------------------------

void Buffers::comLoadFile_Click()
{
    loadButton(QStringLiteral("AP"), f.buffers.AP_File);
}

void Buffers::comLoadDataFile_Click()
{
    loadButton(QStringLiteral("DATA"), f.buffers.Data_File);
}

bool Buffers::loadButton(const QString &kind, FileRecord &rec)
{
    const QString path = open_file_dialog(kind);
    if (path.isEmpty())
        return false;
    // Only an image file is loaded here and remembered; a failed load leaves File_Path and the
    // stored setting unchanged.
    if (!FileKind::isProject(path)) {
        if (!load_file_into_buffer(path, rec))
            return false;
        rememberLoadedFile(path, rec);
        return true;
    }
    // A project file: the project page comes up, then the project loader takes the file (and
    // records its path itself when it loads it).
    {
        // The blocker keeps the index change from raising the strip's change signal, so the page
        // handler below runs exactly once. When the tab is not found the current page stays.
        const QSignalBlocker block(f.c.TabStrip2);
        const int tab = TabStrips::tab_index(f.c.TabStrip2, QStringLiteral("Batch_quantity"));
        if (tab >= 0)
            f.c.TabStrip2->setCurrentIndex(tab);
    }
    f.sub.tabs->TabStrip2_Click(); // run here, not through the strip's change signal
    // With no loader set the project file is dropped, yet the button still reports true.
    if (m_projectLoader)
        m_projectLoader(path);
    return true;
}

QString Buffers::open_file_dialog(const QString &kind)
{
    const bool code = kind == QLatin1String("AP");
    const QString key = code ? QStringLiteral("FilePath") : QStringLiteral("DataFilePath");
    // A stored path that no longer exists falls back to the program folder.
    const QString remembered =
        Dialogs::startPath(SettingsStore::GetSetting(kApp, kSettings, key, programFolder()), programFolder());
    const QString title = code ? QStringLiteral("Open file ( *.hex or *.bin )") : QStringLiteral("Open Data file ( *.hex or *.bin )");
    const QString filter = QStringLiteral("(*.hex, *.bin) (*.hex *.bin);;(*.bin) (*.bin);;All Files (*.*) (*)");
    // The chosen path is recorded (File_Path, caption, setting) only when its load succeeds.
    return Dialogs::getOpenFileName(title, remembered, filter);
}

void Buffers::rememberLoadedFile(const QString &path, const FileRecord &rec)
{
    f.buffers.File_Path = path;
    if (rec.isCode()) {
        f.c.Frame7->setTitle(QStringLiteral("File Buffer: ") + path);
        SettingsStore::SaveSetting(kApp, kSettings, QStringLiteral("FilePath"), path);
    } else {
        f.c.frmDataFlash->setTitle(QStringLiteral("Data File: ") + path);
        SettingsStore::SaveSetting(kApp, kSettings, QStringLiteral("DataFilePath"), path);
    }
}

void Buffers::read_load_options(FileRecord &rec)
{
    const bool code = rec.isCode();
    const QString text = (code ? f.c.txtAP_FileStart : f.c.txtDataFileStart)->text();
    // The text is read as hex; a load always clears or merges according to the check box read
    // here.
    rec.Load_Offset = vb::hexWithLeadingZero(text).value_or(0x7FFFFFFF); // too long a text is out of every map
    rec.Clear_First = vb::fromBool((code ? f.c.cheClearAP_Buffer : f.c.cheClearDataBuffer)->isChecked());
}

bool Buffers::load_file_into_buffer(const QString &path, FileRecord &rec)
{
    const vb::Integer em = f.app.English_Mode;
    // Refused before the load options or anything else are read, so a project path leaves the
    // record untouched.
    if (path.isEmpty() || FileKind::isProject(path))
        return false; // a project file is never read as a code image
    read_load_options(rec);
    const ModelMap m = model();
    if (LoadCheck::startOffsetRefused(rec, m)) {
        Dialogs::MsgBox(LoadCheck::startOffsetText(rec, em), Dialogs::vbOKOnly);
        return false;
    }

    // The whole file is read and checked before the buffer is touched.
    const CodeFile::Read file = CodeFile::read(path, em);
    if (!file.ok) {
        Dialogs::MsgBox(file.message, Dialogs::vbOKOnly, path);
        return false;
    }
    const FileLoad::Parsed parsed = FileLoad::parse(file.content, FileKind::ofFile(path, file.content), rec);
    if (const QString refusal = FileLoad::refusalText(parsed, path, em); !refusal.isEmpty()) {
        Dialogs::MsgBox(refusal, Dialogs::vbOKOnly, path);
        return false;
    }
    // No to the check-sum question abandons the load: the buffer, its edits, its view and the
    // serial-number settings stay as the operator had them.
    const std::vector<LineQuote> &bad = parsed.hex.image.badChecksumLines;
    // The first three bad lines are each quoted. From the third on, every bad line also asks
    // whether to go on: with five bad lines, three quotes are shown and the question comes three
    // times, and any answer but Yes ends the load before the buffer is changed.
    for (size_t i = 0; i < bad.size(); ++i) {
        if (i < 3)
            Dialogs::MsgBox(LoadCheck::badChecksumText(bad[i], em), Dialogs::vbOKOnly, path);
        if (i + 1 >= 3
            && Dialogs::MsgBox(LoadCheck::badChecksumQuestion(em), Dialogs::vbYesNo | Dialogs::vbDefaultButton2) != Dialogs::vbYes)
            return false;
    }

    // Merge into the buffer, or clear it first.
    BufferState &b = f.buffers;
    // Code_File_Loaded is one flag for both buffers, so after any earlier load a file is merged
    // unless its clear box is ticked. The merge widens the record's index span to take in
    // Load_Start .. Load_End as they stand now.
    if (b.Code_File_Loaded != vb::False && rec.Clear_First == vb::False) {
        rec.First_Index = std::min(rec.First_Index, rec.Load_Start);
        rec.Last_Index = std::max(rec.Last_Index, rec.Load_End);
    } else {
        rec.Buffer.fill('\0');
        b.Code_File_Loaded = vb::False;
        // The sentinel marks an empty span, so the first placed byte sets First_Index.
        rec.First_Index = FileRecords::kNothingLoadedYet;
        rec.Last_Index = 0;
        rec.Load_Start = FileRecords::kNothingLoadedYet;
        rec.Load_End = 0;
    }
    // Both settings leave force, not just this buffer's, before the image is placed.
    b.AP_Auto_Increase.Range_Checked = vb::False;
    b.Data_Auto_Increase.Range_Checked = vb::False;

    const LoadCheck::RangeResult r = FileLoad::place(rec, parsed, m, em);
    (rec.isCode() ? f.c.txtFileCheckSum : f.c.txtDataFileCheckSum)->setText(FileRecords::checkSumText(rec.Check_Sum));
    // A placement message is shown, but the load still counts as done.
    if (!r.message.isEmpty())
        Dialogs::MsgBox(r.message, Dialogs::vbOKOnly, r.title);
    b.Code_File_Loaded = vb::True;

    // Every load switches both serial-number settings off.
    f.c.cheAuto_Increase->setChecked(false);
    const bool dataWasOn = f.c.cheData_Auto_Increase->isChecked();
    f.c.cheData_Auto_Increase->setChecked(false);
    if (dataWasOn)
        cheData_Auto_Increase_Click(); // unticking from code raises no click
    // The panels are read again so the records match the boxes before the view marks the number.
    read_auto_increase_controls();
    refresh_buffer_view(rec, rec.isCode() ? b.AP_Auto_Increase : b.Data_Auto_Increase);
    // With its box now unticked this reopens the code group for editing and keeps Range_Checked
    // False.
    cheAuto_Increase_Click();
    rec.In_Use = vb::True;
    return true;
}

QString Buffers::last_file_path() const
{
    return SettingsStore::GetSetting(kApp, kSettings, QStringLiteral("FilePath"), programFolder());
}

bool Buffers::restore_last_file_path()
{
    const QString path = last_file_path();
    // Only an existing regular file is accepted; a folder or missing path gets the message and
    // changes nothing.
    if (!QFileInfo(path).isFile()) {
        // English_Mode 0 shows the two-language text.
        Dialogs::MsgBox(f.app.English_Mode == 0 ? QStringLiteral("Can not find the file./找不到文件")
                                                : QStringLiteral("Can not find the file."),
                        Dialogs::vbOKOnly);
        return false;
    }
    f.buffers.File_Path = path;
    f.c.Frame7->setTitle(QStringLiteral("File Buffer: ") + path);
    return true;
}
