#include "project/ProjectFiles.h"

#include "app/ModelSetup.h"
#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "buffers/CodeFile.h"
#include "form/ControlIndex.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "project/ProjectTexts.h"
#include "project/ProjectWriter.h"
#include "project/WindowProjectControls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace {

const QString kFilter = QStringLiteral("*.QMK (*.[Qq][Mm][Kk]);;All Files (*.*) (*)");

ProjectReject rejectionOf(CodeFile::Failure failure)
{
    switch (failure) {
    case CodeFile::Failure::None:
    case CodeFile::Failure::Unreadable: return ProjectReject::Unreadable;
    case CodeFile::Failure::NotRegularFile: return ProjectReject::NotRegularFile;
    case CodeFile::Failure::TooLarge: return ProjectReject::TooLarge;
    }
    return ProjectReject::Unreadable;
}

// The checked bytes from address 0: the record as the load leaves it.
void putBytes(FileRecord &rec, const QByteArray &bytes)
{
    const qsizetype n = std::min(bytes.size(), rec.Buffer.size());
    std::memcpy(rec.Buffer.data(), bytes.constData(), static_cast<size_t>(n));
    rec.First_Index = 0;
    rec.Last_Index = static_cast<vb::Long>(n) - 1;
    rec.Load_End = rec.Last_Index;
}

// The code's or the data's serial-number enable box.
bool isAutoIncreaseEnable(const ProjectAssignment &a)
{
    return a.controlName == QLatin1String("cheAuto_Increase") || a.controlName == QLatin1String("cheData_Auto_Increase");
}

} // namespace

ProjectFiles::ProjectFiles(Form &form, QObject *parent) : QObject(parent), f(form) {}

QString ProjectFiles::project_folder(bool create)
{
    const QString name = QStringLiteral("QMK_Project");
    const QString program = QCoreApplication::applicationDirPath();
    const QFileInfo beside(QDir(program).filePath(name));
    const bool besideUsable = beside.isDir() ? beside.isWritable() : QFileInfo(program).isWritable();
    if (besideUsable) {
        if (create && !beside.isDir())
            QDir(program).mkdir(name);
        return beside.absoluteFilePath();
    }
    const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(name);
    if (create)
        QDir().mkpath(user);
    // Opening only: a folder beside the program that can be read is still the place to look.
    if (!create && beside.isDir() && !QFileInfo(user).isDir())
        return beside.absoluteFilePath();
    return user;
}

QString ProjectFiles::offered_path(bool create)
{
    const QString folder = project_folder(create);
    const QString proposed = vb::Trim(f.c.texBatchFileName->text());
    return proposed.isEmpty() ? folder : Dialogs::startPath(QDir(folder).filePath(proposed), folder);
}

void ProjectFiles::Command1_Click()
{
    const vb::Integer em = f.app.English_Mode;
    Dialogs::MsgBox(projectHelpText(em), Dialogs::vbOKOnly, projectHelpTitle(em));
}

// --- Saving ----------------------------------------------------------------------------------

void ProjectFiles::comSaveBatchFile_Click()
{
    const vb::Integer em = f.app.English_Mode;
    if (f.buffers.Code_File_Loaded == vb::False) {
        Dialogs::MsgBox(projectOpenFileFirstText(em), Dialogs::vbOKOnly);
        return;
    }
    const QString chosen = Dialogs::getSaveFileName(QStringLiteral("保存工程文件 *.QMK"), offered_path(true), kFilter);
    const QString path = Project::withProjectSuffix(chosen);
    if (path.isEmpty())
        return;
    f.c.texBatchFileName->setText(path);

    const WindowProjectControls controls(*f.sub.controls);
    const ProjectJob job = gatherProjectJob(f.options.Option_Table, McuFamily(f.devices.Selected_MCU.Family),
                                            *f.sub.options, controls, f.buffers.AP_File, f.buffers.Data_File);

    // Written to a temporary file beside the target and renamed over it: a failed save shows its
    // error and leaves the old file whole, with no temporary behind.
    QString reason;
    if (!CodeFile::writeWhole(path, writeProjectFile(job), reason))
        Dialogs::MsgBox(CodeFile::cannotWriteText(path, reason, em), Dialogs::vbOKOnly);
}

// --- Loading ---------------------------------------------------------------------------------

void ProjectFiles::comOpenBatchFile_Click()
{
    const QString path = Dialogs::getOpenFileName(QStringLiteral("打开工程文件 *.QMK"), offered_path(false), kFilter);
    if (!path.isEmpty())
        load_project_file(path);
}

void ProjectFiles::load_project_file(const QString &path)
{
    const vb::Integer em = f.app.English_Mode;
    const QString file = vb::Trim(path);
    ProjectReadResult r;
    const CodeFile::Read content = CodeFile::read(file, em, Project::kMaxProjectFileSize);
    if (!content.ok) {
        r.rejection.reason = rejectionOf(content.failure);
        r.rejection.detail = content.reason;
    } else {
        const WindowProjectControls controls(*f.sub.controls);
        r = readProjectFile(content.content, f.options.Option_Table, f.devices.Device_Cache, controls);
    }
    if (!r.plan) {
        Dialogs::MsgBox(projectRejectionText(r.rejection, file, em), Dialogs::vbOKOnly);
        return;
    }
    apply_load_plan(*r.plan, file);
}

void ProjectFiles::apply_load_plan(const ProjectLoadPlan &plan, const QString &path)
{
    const vb::Integer em = f.app.English_Mode;
    Controls &c = f.c;
    BufferState &b = f.buffers;
    if (plan.oldFormat)
        Dialogs::MsgBox(projectOldFormatText(em), Dialogs::vbOKOnly);

    c.txtDevice->setText(plan.model);
    if (f.sub.model->set_up_model_UI().isEmpty())
        return; // not reached: the plan's model was found by the same look-up
    f.sub.options->build_option_panel();
    f.sub.buffers->clear_file_buffer(0x00, b.AP_File);
    f.sub.buffers->clear_file_buffer(0x00, b.Data_File);

    // The serial-number enable boxes come last: their handlers range-check the address, store
    // the settings and write the number into the buffer, so they must see the file's address,
    // byte count, next value, step and format, not what the window held before the load.
    for (const ProjectAssignment &a : plan.assignments)
        if (!isAutoIncreaseEnable(a))
            apply_assignment(a);
    for (const ProjectAssignment &a : plan.assignments)
        if (isAutoIncreaseEnable(a))
            apply_auto_increase_enable(a);

    putBytes(b.AP_File, plan.code);
    f.sub.buffers->refresh_buffer_view(b.AP_File, b.AP_Auto_Increase);
    b.Code_File_Loaded = vb::True;
    f.sub.shell->comLockOptions_Click();
    f.app.Options_Locked = vb::True;
    if (plan.dataInUse) {
        putBytes(b.Data_File, plan.data);
        b.Data_File.In_Use = vb::True;
        f.sub.buffers->refresh_buffer_view(b.Data_File, b.Data_Auto_Increase);
    }

    if (c.cheAuto_Increase->checkState() != Qt::Unchecked || c.cheData_Auto_Increase->checkState() != Qt::Unchecked)
        Dialogs::MsgBox(projectReminderText(em), Dialogs::vbOKOnly);
    f.sub.shell->set_UI_mode(2);

    c.texBatchFileName->setText(path);
    // The code file watch rests on a project path: it never reloads a project as a code image.
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"),
                               QStringLiteral("FilePath"), path);
}

void ProjectFiles::apply_assignment(const ProjectAssignment &a)
{
    using P = ControlIndex::Property;
    QWidget *w = f.sub.controls->find(a.controlName, a.controlIndex);
    switch (a.kind) {
    case ProjectValueKind::Text:
        ControlIndex::set(w, P::Text, a.text);
        return;
    case ProjectValueKind::Caption:
        ControlIndex::set(w, P::Caption, a.text);
        return;
    case ProjectValueKind::ListIndex:
        ControlIndex::set(w, P::ListIndex, QString::number(a.number));
        return;
    case ProjectValueKind::CheckBox:
    case ProjectValueKind::OptionButton:
    case ProjectValueKind::Number:
        set_button_value(w, a.number);
        return;
    }
}

// A serial-number enable box takes the file's value and its handler runs whether or not the
// value changed (called explicitly: an assignment from code raises no click in Qt): a box ticked
// before the load would otherwise keep a number checked for the model and values it had then.
void ProjectFiles::apply_auto_increase_enable(const ProjectAssignment &a)
{
    QWidget *w = f.sub.controls->find(a.controlName, a.controlIndex);
    if (!ControlIndex::set(w, ControlIndex::Property::Value, QString::number(a.number)))
        return;
    if (w == f.c.cheAuto_Increase)
        f.sub.buffers->cheAuto_Increase_Click();
    else if (w == f.c.cheData_Auto_Increase)
        f.sub.buffers->cheData_Auto_Increase_Click();
}

// A check box's or option button's Value. Setting it from code raises no click in Qt, so a
// value that changes the control runs the control's click handlers here, by emitting the clicked
// signal the window connects them to: a check box on any change, an option button when it
// becomes selected, so a loaded value acts as the operator's click would.
void ProjectFiles::set_button_value(QWidget *w, int number)
{
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        const Qt::CheckState before = box->checkState();
        if (ControlIndex::set(box, ControlIndex::Property::Value, QString::number(number)) && box->checkState() != before)
            emit box->clicked(box->isChecked());
        return;
    }
    auto *button = qobject_cast<QRadioButton *>(w);
    if (!button || button->isChecked() == (number != 0))
        return;
    if (number != 0) {
        button->setChecked(true); // its group's other buttons are cleared
        emit button->clicked(true);
        return;
    }
    // An exclusive Qt button refuses to be cleared while it is its group's selected one.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}
