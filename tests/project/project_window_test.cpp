// Project files on the real window, offscreen: a whole job saved and loaded back, the option
// panel of every family through a file, a failing save, and refused files that change nothing.

#include "app/ModelSetup.h"
#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "devices/DeviceLookup.h"
#include "form/ControlIndex.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "project/ProjectFiles.h"
#include "project/ProjectTexts.h"
#include "project/ProjectWriter.h"
#include "project/WindowProjectControls.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

namespace {

// The first model of a device block that the look-up by name finds (the block is the family;
// the look-up never reaches block 7, so no project names a family-7 model).
QString modelOfFamily(const DeviceCache &cache, int family)
{
    for (int row = 0; row < DeviceCache::kRows; ++row) {
        const QString name = cache.cell(c9_Model_Name, row, family).trimmed();
        if (name.isEmpty())
            continue;
        const auto d = DeviceLookup::lookup_device_by_name(cache, name);
        if (d && d->Family == family)
            return name;
    }
    return QString();
}

// Everything a project carries or a load changes, as the operator and the next download see it.
struct JobState {
    QString model;
    vb::Integer family = -1;
    QStringList controls; // captions, texts and values of the bound controls
    QList<std::pair<QString, QString>> options;
    QByteArray code, data;
    vb::Long codeLast = 0, dataLast = 0;
    vb::Integer dataInUse = 0, codeLoaded = 0;
    QString batchName, filePathSetting;

    bool operator==(const JobState &) const = default;
};

class ProjectWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testenv::clearSettings();
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m);
            return (m.buttons & 7) == Dialogs::vbYesNo ? int(Dialogs::vbYes) : int(Dialogs::vbOK);
        });
        Dialogs::setFileHandler([this](const Dialogs::FileCall &c) {
            fileCalls.push_back(c);
            return nextFile;
        });
        w = std::make_unique<MainWindow>();
        f().app.English_Mode = 1;
    }
    void TearDown() override
    {
        w.reset();
        Dialogs::resetHandlers();
    }

    Form &f() { return w->form(); }
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void selectModel(const QString &model)
    {
        f().c.txtDevice->setText(model);
        ASSERT_FALSE(w->model().set_up_model_UI().isEmpty()) << model.toStdString();
    }
    void loadFile(QPushButton *button, const QString &path)
    {
        nextFile = path;
        button->click();
    }
    void save(const QString &path)
    {
        nextFile = path;
        w->project().comSaveBatchFile_Click();
    }
    void open(const QString &path)
    {
        nextFile = path;
        f().c.comOpenBatchFile->click();
    }
    JobState state()
    {
        JobState s;
        const Controls &c = f().c;
        const BufferState &b = f().buffers;
        s.model = c.txtDevice->text();
        s.family = f().devices.Selected_MCU.Family;
        s.controls << c.Frame7->title() << c.frmDataFlash->title() << c.txtFileCheckSum->text().trimmed()
                   << c.txtDataFileCheckSum->text().trimmed();
        for (QCheckBox *box : {c.cheAuto_Increase, c.cheData_Auto_Increase})
            s.controls << *ControlIndex::get(box, ControlIndex::Property::Value);
        for (const auto *boxes : {&c.texAuto_Increase, &c.texData_Auto_Increase})
            for (QLineEdit *e : *boxes)
                s.controls << e->text();
        for (const auto *buttons : {&c.optAuto_Increase, &c.optData_Auto_Increase})
            for (QRadioButton *r : *buttons)
                s.controls << QString::number(r->isChecked());
        const WindowProjectControls controls(w->controlIndex());
        const ProjectJob job = gatherProjectJob(f().options.Option_Table, McuFamily(s.family), w->options(), controls,
                                                b.AP_File, b.Data_File);
        s.options = QList<std::pair<QString, QString>>(job.options.begin(), job.options.end());
        s.code = job.code;
        s.data = b.Data_File.Buffer.left(b.Data_File.Last_Index + 1);
        s.codeLast = b.AP_File.Last_Index;
        s.dataLast = b.Data_File.Last_Index;
        s.dataInUse = b.Data_File.In_Use;
        s.codeLoaded = b.Code_File_Loaded;
        s.batchName = c.texBatchFileName->text();
        s.filePathSetting = SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName),
                                                      QStringLiteral("Settings"), QStringLiteral("FilePath"));
        return s;
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &m : messages)
            texts << m.text;
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;
    std::vector<Dialogs::MessageCall> messages;
    std::vector<Dialogs::FileCall> fileCalls;
    QString nextFile;
};

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return bytes;
}

// The file's lines with the blanks the reader trims from values taken away.
QList<QByteArray> trimmedLines(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray &l : lines)
        l = l.trimmed();
    return lines;
}

} // namespace


TEST_F(ProjectWindow, SavedJobLoadsBackWhole)
{
    Controls &c = f().c;
    const DeviceCache &cache = f().devices.Device_Cache;
    const QString model = modelOfFamily(cache, 6); // block 6: not in the device tree, with a data area
    ASSERT_FALSE(model.isEmpty());
    selectModel(model);
    loadFile(c.comLoadFile, write("code.bin", pattern(700, 1)));
    loadFile(c.comLoadDataFile, write("data.bin", pattern(300, 5)));
    // Both serial numbers in force: address, bytes, next value, increment; BCD and ASCII.
    const QStringList code{"20", "2", "15", "3"}, data{"10", "4", "99", "1"};
    for (int i = 0; i < 4; ++i) {
        c.texAuto_Increase[i]->setText(code[i]);
        c.texData_Auto_Increase[i]->setText(data[i]);
    }
    c.optAuto_Increase[1]->click();
    c.optData_Auto_Increase[2]->click();
    c.cheAuto_Increase->click();
    c.cheData_Auto_Increase->click();
    ASSERT_TRUE(messages.empty()) << messageTexts().join(u'|').toStdString();
    const JobState saved = state();
    ASSERT_EQ(saved.dataInUse, vb::True);
    ASSERT_EQ(saved.controls[4], QStringLiteral("1"));
    ASSERT_EQ(saved.controls[5], QStringLiteral("1"));

    const QString project = dir.filePath("job.QMK");
    save(dir.filePath("job")); // the dialog's name without a suffix gets ".QMK"
    const QByteArray first = read(project);
    ASSERT_TRUE(first.startsWith("VER: 1.2\r\nMCU_Type: " + model.toLatin1() + "\r\n"));
    EXPECT_TRUE(first.endsWith("\r\nData_File_End\r\n"));
    EXPECT_EQ(fileCalls.back().title, QStringLiteral("保存工程文件 *.QMK"));
    EXPECT_TRUE(fileCalls.back().folder.endsWith(QStringLiteral("/QMK_Project")));
    EXPECT_TRUE(QFileInfo(fileCalls.back().folder).isDir());
    EXPECT_EQ(c.texBatchFileName->text(), project);

    // Change everything: another family's model, another code file (which also takes both
    // serial numbers out of force), other texts and another project name.
    selectModel(modelOfFamily(cache, 2));
    loadFile(c.comLoadFile, write("other.bin", pattern(90, 9)));
    c.texAuto_Increase[2]->setText("7");
    c.texBatchFileName->setText("elsewhere.QMK");
    ASSERT_NE(state(), saved);

    messages.clear();
    open(project);
    EXPECT_EQ(fileCalls.back().title, QStringLiteral("打开工程文件 *.QMK"));
    EXPECT_TRUE(fileCalls.back().folder.endsWith(QStringLiteral("/QMK_Project/elsewhere.QMK"))); // the name offered
    // The one message: the serial-number reminder.
    ASSERT_EQ(messages.size(), 1u) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The engineering document is in use increase function")));
    const JobState loaded = state();
    EXPECT_EQ(loaded.model, saved.model);
    EXPECT_EQ(loaded.family, 6);
    EXPECT_EQ(loaded.controls, saved.controls);
    EXPECT_EQ(loaded.options, saved.options);
    EXPECT_EQ(loaded.code, saved.code);
    EXPECT_EQ(loaded.codeLast, saved.codeLast);
    EXPECT_EQ(loaded.data, saved.data);
    EXPECT_EQ(loaded.dataLast, saved.dataLast);
    EXPECT_EQ(loaded.dataInUse, vb::True);
    EXPECT_EQ(loaded.codeLoaded, vb::True);
    EXPECT_EQ(loaded.batchName, project);
    EXPECT_EQ(loaded.filePathSetting, project); // the code file watch rests on a project
    EXPECT_EQ(f().app.UI_Mode, 2);
    EXPECT_EQ(f().app.Options_Locked, vb::True);

    // A second save gives the same file but for the blanks the reader trims from values.
    save(dir.filePath("again.QMK"));
    EXPECT_EQ(trimmedLines(read(dir.filePath("again.QMK"))), trimmedLines(first));

    // A project chosen by the code load button is loaded by the project loader, not as code.
    w->shell().comUnlockOptions_Click();
    c.texBatchFileName->clear();
    loadFile(c.comLoadFile, project);
    EXPECT_EQ(state().batchName, project);
    EXPECT_EQ(state().code, saved.code);
}

TEST_F(ProjectWindow, SerialNumberIsCheckedWithTheFilesValuesOnly)
{
    // A family-2 job with its code serial number in force at FF0, 2 bytes.
    Controls &c = f().c;
    const QString app = QString::fromLatin1(SettingsStore::kAppName);
    const char *const keys[4] = {"address", "Length", "next_value", "Increase"};
    selectModel("QMK25C84RC");
    loadFile(c.comLoadFile, write("code.bin", pattern(256, 3)));
    const QStringList saved{"FF0", "2", "0123", "1"};
    for (int i = 0; i < 4; ++i)
        c.texAuto_Increase[i]->setText(saved[i]);
    c.cheAuto_Increase->click();
    ASSERT_EQ(f().buffers.AP_Auto_Increase.Range_Checked, vb::True);
    const vb::Long codeLast = f().buffers.AP_File.Last_Index;
    const QString project = dir.filePath("serial.QMK");
    save(project);

    // The operator then works on another job: a number the project's model refuses or one it
    // takes, left unticked or in force for the other model.
    struct Before {
        const char *address, *bytes, *next;
        bool ticked;
    };
    const Before cases[] = {{"FFF0", "2", "0123", false}, {"2000", "3", "0777", false}, {"FFF0", "3", "0777", true}};
    for (const Before &k : cases) {
        SCOPED_TRACE(testing::Message() << k.address << (k.ticked ? " ticked" : ""));
        w->shell().comUnlockOptions_Click();
        selectModel("QMK25C843RD");
        if (c.cheAuto_Increase->isChecked())
            c.cheAuto_Increase->click();
        c.texAuto_Increase[0]->setText(k.address);
        c.texAuto_Increase[1]->setText(k.bytes);
        c.texAuto_Increase[2]->setText(k.next);
        if (k.ticked)
            c.cheAuto_Increase->click();
        ASSERT_EQ(c.cheAuto_Increase->isChecked(), k.ticked);
        ASSERT_EQ(f().buffers.AP_Auto_Increase.Range_Checked, vb::fromBool(k.ticked));

        messages.clear();
        open(project);
        EXPECT_EQ(messageTexts(), QStringList{projectReminderText(1)}) << "the reminder alone";
        EXPECT_TRUE(c.cheAuto_Increase->isChecked());
        EXPECT_EQ(f().buffers.AP_Auto_Increase.Range_Checked, vb::True) << "the file's number is in force";
        EXPECT_EQ(f().buffers.AP_Auto_Increase.Address, 0xFF0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.texAuto_Increase[i]->text(), saved[i]);
            EXPECT_EQ(SettingsStore::GetSetting(app, "Auto_Increase", keys[i]), saved[i]) << keys[i];
        }
        const FileRecord &ap = f().buffers.AP_File;
        EXPECT_EQ(ap.Last_Index, codeLast);
        EXPECT_EQ(ap.Buffer.mid(codeLast + 1), QByteArray(ap.Buffer.size() - codeLast - 1, '\0'))
            << "nothing written past the file's code";
    }
}

TEST_F(ProjectWindow, OptionChoicesOfEveryFamilyLoadBack)
{
    Controls &c = f().c;
    const DeviceCache &cache = f().devices.Device_Cache;
    const QString codeFile = write("code.bin", pattern(64, 3));
    for (int family = 0; family < 7; ++family) {
        SCOPED_TRACE(family);
        const QString model = modelOfFamily(cache, family);
        ASSERT_FALSE(model.isEmpty());
        w->shell().comUnlockOptions_Click();
        selectModel(model);
        w->options().build_option_panel();
        loadFile(c.comLoadFile, codeFile);
        const JobState defaults = state();

        // The operator picks every option button not yet selected, and a prescaler step.
        const FamilySection fs = *familySection(McuFamily(family));
        std::vector<QRadioButton *> picks;
        for (int row = 0; row <= fs.lastRow; ++row) {
            const OptionRow *r = f().options.Option_Table.row(fs.section, row);
            auto *b = qobject_cast<QRadioButton *>(w->controlIndex().find(r->Control_Name, r->Control_Index));
            if (b && r->Property == QLatin1String("Value") && !b->isChecked() && b->isEnabled() && !b->isHidden())
                picks.push_back(b);
        }
        for (QRadioButton *b : picks)
            b->click();
        if (c.comWDT_Prescalar->isEnabled() && c.comWDT_Prescalar->count() > 3)
            c.comWDT_Prescalar->setCurrentIndex(3);
        const JobState changed = state();
        if (family == 1)
            EXPECT_TRUE(changed.options.empty());
        else
            EXPECT_NE(changed.options, defaults.options);

        const QString project = dir.filePath(QStringLiteral("family%1.QMK").arg(family));
        save(project);
        w->shell().comUnlockOptions_Click();
        w->options().build_option_panel();
        ASSERT_EQ(state().options, defaults.options);
        messages.clear();
        open(project);
        EXPECT_TRUE(messages.empty()) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(state().options, changed.options);
    }
}

TEST_F(ProjectWindow, FailedSaveShowsItsErrorAndKeepsTheOldFile)
{
    Controls &c = f().c;
    selectModel(modelOfFamily(f().devices.Device_Cache, 6));
    loadFile(c.comLoadFile, write("small.bin", pattern(16, 1)));
    const QString project = dir.filePath("keep.QMK");
    save(project);
    const QByteArray old = read(project);
    ASSERT_FALSE(old.isEmpty());

    loadFile(c.comLoadFile, write("large.bin", pattern(4000, 2)));
    messages.clear();
    // The file size limit holds for root too; the signal it raises is ignored so the write fails.
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    save(project);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(messages.size(), 1u) << read(project).size();
    EXPECT_EQ(messages[0].text, QStringLiteral("Can not write the file:\r\n") + project + QStringLiteral("\r\n")
                                    + QString::fromLocal8Bit(std::strerror(EFBIG))); // the system's reason
    EXPECT_EQ(read(project), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"keep.QMK", "large.bin", "small.bin"})); // no temporary left

    // With no code file loaded the save only asks for one, and writes nothing.
    messages.clear();
    w->buffers().clear_file_buffer(0, f().buffers.AP_File);
    save(dir.filePath("none.QMK"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Please open file."));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.QMK")));

    // The help button, in both languages.
    for (vb::Integer em : {0, 1}) {
        f().app.English_Mode = em;
        messages.clear();
        c.Command1->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, projectHelpText(em));
        EXPECT_EQ(messages[0].title, em ? QString() : QStringLiteral("QMK 工程文件使用说明"));
    }
}

TEST_F(ProjectWindow, AFailedSaveIntoProcIsNoDialogsStart)
{
    loadFile(f().c.comLoadFile, write("code.bin", pattern(16, 1)));
    messages.clear();
    save(QStringLiteral("/proc/job.QMK"));
    ASSERT_EQ(messages.size(), 1u); // the save failed
    // A dialog would hang reading /proc: both start in the project folder, as with no project yet.
    open(QString());
    EXPECT_EQ(fileCalls.back().folder, ProjectFiles::project_folder(false));
    save(QString());
    EXPECT_EQ(fileCalls.back().folder, ProjectFiles::project_folder(true));
}

TEST_F(ProjectWindow, RefusedFileChangesNothing)
{
    Controls &c = f().c;
    const DeviceCache &cache = f().devices.Device_Cache;
    const QString model = modelOfFamily(cache, 6);
    selectModel(model);
    loadFile(c.comLoadFile, write("code.bin", pattern(200, 1)));
    loadFile(c.comLoadDataFile, write("data.bin", pattern(100, 2)));
    save(dir.filePath("good.QMK"));
    const QByteArray good = read(dir.filePath("good.QMK"));
    const vb::Long codeSum = Project::byteSum(f().buffers.AP_File.Buffer.left(f().buffers.AP_File.Last_Index + 1));
    const vb::Long dataSum = Project::byteSum(f().buffers.Data_File.Buffer.left(f().buffers.Data_File.Last_Index + 1));

    // The window now holds another job than the files.
    selectModel(modelOfFamily(cache, 2));
    loadFile(c.comLoadFile, write("other.bin", pattern(50, 7)));
    c.texBatchFileName->setText("current.QMK");

    auto variant = [&](const char *name, const QByteArray &from, const QByteArray &to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << name;
        return write(QString::fromLatin1(name), bytes.replace(from, to));
    };
    QDir(dir.path()).mkdir("folder.QMK");
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {variant("codesum.QMK", "\r\nbuffer_check_sum:  " + QByteArray::number(codeSum),
                 "\r\nbuffer_check_sum:  " + QByteArray::number(codeSum + 1)),
         QStringLiteral("The check sum of application code is wrong.")},
        // The data part is checked before anything is loaded: the code part is not kept.
        {variant("datasum.QMK", "data_buffer_check_sum:  " + QByteArray::number(dataSum),
                 "data_buffer_check_sum:  " + QByteArray::number(dataSum - 1)),
         QStringLiteral("The check sum of data file is error.")},
        {variant("model.QMK", "\r\nAuto_Increase_Enable:", "\r\nMCU_Type: NO_SUCH_MCU\r\nAuto_Increase_Enable:"),
         QStringLiteral("Line 7: a second MCU type names another model")},
        {variant("old.QMK", "VER: 1.2\r\nMCU_Type: " + model.toLatin1(), "MCU type: NO_SUCH_MCU"),
         QStringLiteral("Can not find the MCU: NO_SUCH_MCU")},
        {dir.filePath("missing.QMK"), QStringLiteral("the file cannot be read")},
        {dir.filePath("folder.QMK"), QStringLiteral("this is not a file")},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.path.toStdString());
        const JobState before = state();
        const vb::Integer mode = f().app.UI_Mode;
        messages.clear();
        open(k.path);
        ASSERT_EQ(messages.size(), 1u) << messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(messages[0].text.contains(k.message)) << messages[0].text.toStdString();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(f().app.UI_Mode, mode);
    }
    // Through the code load button the same.
    const JobState before = state();
    messages.clear();
    loadFile(c.comLoadFile, dir.filePath("codesum.QMK"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(state(), before);
}

TEST_F(ProjectWindow, OlderFilesLoadWithTheirMessageFirst)
{
    Controls &c = f().c;
    const QByteArray old = read(QStringLiteral(QMK_PROJECT_GOLDEN_DIR "/old_family2.QMK"));
    ASSERT_FALSE(old.isEmpty());
    // The same file with no storage format chosen: "False" clears the selected option button.
    QByteArray noFormat = old;
    noFormat.replace("Auto_Increase_BCD: True", "Auto_Increase_BCD: False");
    const struct {
        QString path;
        std::array<bool, 3> formats;
    } cases[] = {
        {write("old.QMK", old), {false, true, false}},
        {write("noformat.QMK", noFormat), {false, false, false}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.path.toStdString());
        w->shell().comUnlockOptions_Click();
        selectModel(modelOfFamily(f().devices.Device_Cache, 6));
        c.optAuto_Increase[1]->click();
        // Texts of the window's own before the load: the box's handler checks the file's.
        const QStringList texts{"10", "2", "1", "1"};
        for (int i = 0; i < 4; ++i)
            c.texAuto_Increase[i]->setText(texts[i]);
        messages.clear();
        open(k.path);
        ASSERT_EQ(messageTexts(),
                  (QStringList{QStringLiteral("What you use is the engineering document of the old edition, careful check each "
                                              "options please."),
                               projectReminderText(1)}));
        const JobState s = state();
        EXPECT_EQ(s.model, QStringLiteral("QMK25C84RC"));
        EXPECT_EQ(s.family, 2);
        // The file's two code bytes and its serial number, in force, at 1FEF..1FF0 (BCD 100).
        EXPECT_EQ(s.code.left(2), QByteArray::fromHex("FF04"));
        EXPECT_EQ(s.code.mid(0x1FEF), QByteArray::fromHex("0100"));
        EXPECT_EQ(s.code.mid(2, 0x1FEF - 2), QByteArray(0x1FEF - 2, '\0'));
        EXPECT_EQ(f().buffers.AP_Auto_Increase.Range_Checked, vb::True);
        // The older file's name and sum are read but not shown: the clear's captions stay.
        EXPECT_EQ(s.controls.mid(0, 3), (QStringList{"File Buffer: ", "Data File: ", ""}));
        EXPECT_EQ(c.cheAuto_Increase->checkState(), Qt::Checked);
        EXPECT_EQ(s.controls.mid(6, 4), (QStringList{"1FF0", "2", "100", "1"}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.optAuto_Increase[i]->isChecked(), k.formats[i]) << i;
        // Crossed pairs: Option2(1) is Disregard_P10_P11, Option2(0) P10_P11_00_Download.
        const QList<std::pair<QString, QString>> expected{
            {"Double_speed_YES", "False"},   {"Double_speed_NO", "True"},      {"Half_Gain_YES", "True"},
            {"Half_Gain_NO", "False"},       {"Disregard_P10_P11", "True"},    {"P10_P11_00_Download", "False"},
            {"AUX_RAM_Enable_NO", "True"},   {"AUX_RAM_Enable_YES", "False"}, {"Reset_Close_WDT_NO", "False"},
            {"Reset_Close_WDT_YES", "True"}, {"Clear_EEPROM_FFH", "False"},   {"Clear_EEPROM_Spite", "True"}};
        for (const auto &option : expected)
            EXPECT_TRUE(s.options.contains(option)) << option.first.toStdString();
        EXPECT_EQ(f().app.UI_Mode, 2);
    }
}
