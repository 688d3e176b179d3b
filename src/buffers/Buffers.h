#pragma once
// The buffers and code files on the window: loading code and data files, the two hex views with
// scrolling and in-place editing, storing a range, the code file watch, and the serial-number
// settings. What it reads of other subsystems (the selected model, the language, whether a job
// runs) it reads from Form; the project page it brings up through the subsystem table. The seams
// below hand work to other subsystems: a project file goes to the project loader, and a code
// file the watch reloaded goes on to the user command or the download.

#include "buffers/AutoIncrease.h"
#include "buffers/ModelMap.h"
#include "form/Form.h"

#include <QObject>
#include <QTime>
#include <functional>

class HexViewBox;
class QScrollBar;

class Buffers : public QObject
{
    Q_OBJECT
public:
    explicit Buffers(Form &form, QObject *parent = nullptr);

    // --- seams to other subsystems ---
    // The project loader for ".QMK" files chosen in a load dialog (after the project page is shown).
    void setProjectLoader(std::function<void(const QString &path)> loader) { m_projectLoader = std::move(loader); }
    // What the watch runs after a reload: the user command path and the plain download, each set
    // by its own owner.
    void setWatchUserCommand(std::function<void()> sendUserCode) { m_sendUserCode = std::move(sendUserCode); }
    void setWatchDownload(std::function<void()> download) { m_download = std::move(download); }

    // Start-up: the serial-number settings, then both buffers cleared and shown.
    void startUp();

    // --- loading ---
    void comLoadFile_Click();
    void comLoadDataFile_Click();
    QString open_file_dialog(const QString &kind);
    // Loads one file into one record; false when nothing was loaded (refused, unreadable,
    // rejected, or No to the check-sum question): the record, its view and the flags are then
    // as they were.
    bool load_file_into_buffer(const QString &path, FileRecord &rec);
    void read_load_options(FileRecord &rec);
    // The code file last opened, as stored ("FilePath"): an image or a project file.
    QString last_file_path() const;
    // False (after its message) when the stored file is not there.
    bool restore_last_file_path();

    // --- views ---
    void clear_file_buffer(quint8 fill, FileRecord &rec);
    void render_hex_view(QByteArray &buf, vb::Long first, vb::Long last, HexViewBox *box, AutoIncreaseRecord &inc);
    void vscFile_Change(int Index);
    void refresh_buffer_view(FileRecord &rec, AutoIncreaseRecord &inc);
    void scroll_to_auto_increase(AutoIncreaseRecord &inc);

    // --- editing ---
    void handle_hex_view_keys(int KeyCode, int Shift, FileRecord &rec);
    void edit_hex_view_digit(int KeyAscii, FileRecord &rec);
    void select_hex_digit(HexViewBox *box);
    void Timer11_Timer();

    // --- store and watch ---
    void comStoreFile_Click();
    void update_store_enabled();
    void Timer12_Timer();

    // --- serial numbers ---
    void cheAuto_Increase_Click();
    void cheData_Auto_Increase_Click();
    bool check_auto_increase_range(AutoIncreaseRecord &inc);
    void load_auto_increase_settings();
    void save_auto_increase_settings();
    void read_auto_increase_controls();
    // Writes the number into its buffer; false (and the setting out of force) on any message.
    bool validate_auto_increase(AutoIncreaseRecord &inc);
    // Raises the next value by the increment; false when the setting is not in force or the new
    // value no longer fits (then the setting is taken out of force).
    bool advance_auto_increase(AutoIncreaseRecord &inc);
    void texAuto_Increase_Change(int Index);
    void optAuto_Increase_Click(int Index);
    void texData_Auto_Increase_Change(int Index);
    void optData_Auto_Increase_Click(int Index);
    // The fill-byte choice: selected and the main settings saved later (nothing reads it).
    void optFillbyte_MouseUp(int Index);

    // --- download range ---
    bool compute_AP_download_range(const DetectedMap &D, const QString &Firmware_Letter, const QString &Firmware_Version,
                                   const QString &clearUnusedState);

private:
    struct View {
        HexViewBox *render;
        HexViewBox *front;
        QScrollBar *scroll;
        FileRecord *rec;
        AutoIncreaseRecord *inc;
    };
    View viewOf(int index);
    View viewOf(const FileRecord &rec) { return viewOf(rec.isCode() ? 0 : 1); }
    // The selected model's map (Selected_MCU, txtDevice, txtISP_reange(1)).
    ModelMap model() const;
    bool loadButton(const QString &kind, FileRecord &rec);
    // A file loaded by its button: File_Path, the buffer's caption and its setting follow it.
    void rememberLoadedFile(const QString &path, const FileRecord &rec);
    void setScrollValue(QScrollBar *bar, int value);
    void switchGroup(bool code, bool enabled);
    void autoIncreaseBoxClicked(bool code);
    AutoIncreasePanel panelOf(bool code) const;

    Form &f;
    std::function<void(const QString &)> m_projectLoader;
    std::function<void()> m_sendUserCode;
    std::function<void()> m_download;
    AutoIncrease::ReadResult m_apRead;
    AutoIncrease::ReadResult m_dataRead;
    QTime m_lastEdit; // time of the last written digit (the confirmation lives 20 s from it)
};
