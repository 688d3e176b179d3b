// The buffers on the real window, offscreen: start-up views, loading by the buttons with their
// messages, scrolling, editing with the confirmation and its lifetime, the file watch, storing a
// range and the serial numbers.

#include "HexFixture.h"
#include "app/ModelSetup.h"
#include "base/Clock.h"
#include "buffers/Buffers.h"
#include "buffers/HexViewBox.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/ThrottledProgressBar.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QDateTime>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>

using namespace hexfixture;

namespace {

// The system's words for an error number, as a failed write reports them: Qt's, in Qt's
// language.
QString systemReason(int error)
{
    return qt_error_string(error);
}

class BuffersWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testenv::clearSettings();
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m);
            if (!answers.empty()) {
                int a = answers.front();
                answers.erase(answers.begin());
                return a;
            }
            return (m.buttons & 7) == Dialogs::vbYesNo ? int(Dialogs::vbYes) : int(Dialogs::vbOK);
        });
        Dialogs::setFileHandler([this](const Dialogs::FileCall &c) {
            fileCalls.push_back(c);
            return nextFile;
        });
        w = std::make_unique<MainWindow>();
        // A model with 8 K of code and a data area, so that the data file's controls and page
        // are available.
        f().c.txtDevice->setText(QStringLiteral("QMK49C8372"));
        w->model().set_up_model_UI();
    }
    void TearDown() override
    {
        w.reset();
        Dialogs::resetHandlers();
        Clock::setNowForTests(nullptr);
    }

    Form &f() { return w->form(); }
    Buffers &b() { return w->buffers(); }
    QString write(const QString &name, const QByteArray &content)
    {
        QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    void loadCode(const QString &path)
    {
        nextFile = path;
        f().c.comLoadFile->click();
    }
    // The visible code view's line for an address (the window must hold it).
    QString codeLine(int address)
    {
        const QString text = f().c.txtBuffer2->Text();
        const QString head = QStringLiteral(" %1   ").arg(address & ~15, 6, 16, QLatin1Char('0')).toUpper();
        const qsizetype at = text.indexOf(head);
        return at < 0 ? QString() : text.mid(at, 58);
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w;
    std::vector<Dialogs::MessageCall> messages;
    std::vector<int> answers;
    std::vector<Dialogs::FileCall> fileCalls;
    QString nextFile;
};

} // namespace

TEST_F(BuffersWindow, StartUpShowsBothBuffersEmpty)
{
    const Controls &c = f().c;
    for (HexViewBox *box : {c.txtBuffer2, c.tetDataFlash2}) {
        const QString text = box->Text();
        const int lines = static_cast<int>(text.count(QStringLiteral("\r\n"))) - 2;
        EXPECT_GT(lines, 0);
        EXPECT_LE(lines, 62);
        EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n\r\n 000000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \r\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral(" %1   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \r\n")
                                      .arg((lines - 1) * 16, 6, 16, QLatin1Char('0')).toUpper()));
    }
    EXPECT_EQ(c.Frame7->title(), QStringLiteral("File Buffer: "));
    EXPECT_TRUE(c.txtFileCheckSum->text().isEmpty());
    EXPECT_TRUE(c.txtDataFileCheckSum->text().isEmpty());
    EXPECT_EQ(f().buffers.Code_File_Loaded, vb::False);
    EXPECT_EQ(f().buffers.AP_File.In_Use, vb::False);
    EXPECT_EQ(f().buffers.Data_File.In_Use, vb::False);
    for (const auto &boxes : {c.texAuto_Increase, c.texData_Auto_Increase}) {
        EXPECT_EQ(boxes[0]->text(), QStringLiteral("FFFF"));
        EXPECT_EQ(boxes[1]->text(), QStringLiteral("8"));
        EXPECT_EQ(boxes[2]->text(), QStringLiteral("0000"));
        EXPECT_EQ(boxes[3]->text(), QStringLiteral("1"));
    }
    EXPECT_TRUE(c.optAuto_Increase[1]->isChecked());
    EXPECT_TRUE(c.optData_Auto_Increase[1]->isChecked());
    EXPECT_FALSE(c.optAuto_Increase[0]->isChecked());
    EXPECT_TRUE(messages.empty());
}

TEST_F(BuffersWindow, LoadsHexByTheButton)
{
    const QString path = write("code.hex", data(0x0010, QByteArray::fromHex("0102030405")) + eof());
    loadCode(path);
    const FileRecord &ap = f().buffers.AP_File;
    EXPECT_EQ(ap.Buffer.mid(0x10, 5), QByteArray::fromHex("0102030405"));
    EXPECT_EQ(f().c.txtFileCheckSum->text(), QStringLiteral("000000FH       "));
    EXPECT_EQ(f().c.Frame7->title(), QStringLiteral("File Buffer: ") + path);
    EXPECT_EQ(SettingsStore::GetSetting(SettingsStore::kAppName, "Settings", "FilePath"), path);
    EXPECT_EQ(fileCalls.at(0).title, QStringLiteral("Open file ( *.hex or *.bin )"));
    EXPECT_EQ(f().buffers.Code_File_Loaded, vb::True);
    EXPECT_EQ(ap.In_Use, vb::True);
    EXPECT_EQ(codeLine(0x10).left(25), QStringLiteral(" 000010   01 02 03 04 05 "));
    EXPECT_TRUE(messages.empty());
}

// A file that is refused, rejected or unreadable leaves the buffer, its sum, its caption and the
// stored path as they were, and is refused at once whatever kind of file it is.
TEST_F(BuffersWindow, RejectedOrUnreadableFilesLeaveEverything)
{
    const QString good = write("good.hex", data(0, QByteArray::fromHex("AABB")) + eof());
    loadCode(good);
    const QByteArray before = f().buffers.AP_File.Buffer;
    const QString sumBefore = f().c.txtFileCheckSum->text();
    f().c.cheClearAP_Buffer->setChecked(true);

    const QString fifo = dir.filePath("fifo.hex");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.bin");
    {
        QFile file(huge); // sparse: one byte over the limit
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(64LL * 1024 * 1024 + 1));
    }
    const QByteArray utf16 = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(
                                 QStringLiteral(":0300000002003EBD\r\n").utf16()), 38);
    struct Case {
        QString path;
        const char *message; // its start
    };
    const Case cases[] = {
        {write("bad.hex", data(0x100, QByteArray::fromHex("11")) + record(0x06, 0, QByteArray(1, '\0')) + eof()),
         "Unsupported HEX record type 06"},
        {write("one-line.hex", ":" + QByteArray(4 << 20, 'F')), "Unsupported HEX record type FF"},
        {write("empty.bin", ""), "The file is empty, it is not loaded:"},
        {write("blank.hex", "\r\n\r\n"), "The HEX file holds no data record, it is not loaded:"},
        {write("utf16.hex", utf16), "The HEX file holds no data record, it is not loaded:"},
        {write("binary.hex", QByteArray::fromHex("02003E75813F")), "The HEX file holds no data record, it is not loaded:"},
        {dir.filePath("missing.hex"), "Can not read the file: / 无法读取文件:"},
        {fifo, "Can not read the file: / 无法读取文件:"},
        {"/dev/zero", "Can not read the file: / 无法读取文件:"},
        {huge, "Can not read the file: / 无法读取文件:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        messages.clear();
        loadCode(c.path);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(QString::fromUtf8(c.message))) << messages[0].text.toStdString();
        EXPECT_LT(messages[0].text.size(), 400);
        EXPECT_EQ(messages[0].title, c.path);
        EXPECT_TRUE(f().buffers.AP_File.Buffer == before);
        EXPECT_EQ(f().c.txtFileCheckSum->text(), sumBefore);
        EXPECT_EQ(f().buffers.Code_File_Loaded, vb::True);
        EXPECT_EQ(f().c.Frame7->title(), QStringLiteral("File Buffer: ") + good);
        EXPECT_EQ(SettingsStore::GetSetting(SettingsStore::kAppName, "Settings", "FilePath"), good);
        EXPECT_EQ(f().buffers.File_Path, good);
    }
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("\r\nThe file is larger than 64 MB / 文件大于 64 MB")));
    messages.clear();
    loadCode(fifo);
    EXPECT_TRUE(messages.at(0).text.endsWith(QStringLiteral("\r\nNot a regular file / 不是普通文件")));

    // The data buffer alike.
    const QString goodData = write("good-data.bin", "\x01");
    nextFile = goodData;
    f().c.comLoadDataFile->click();
    nextFile = write("empty-data.bin", "");
    f().c.comLoadDataFile->click();
    EXPECT_EQ(f().buffers.Data_File.Buffer[0], '\x01');
    EXPECT_EQ(f().c.frmDataFlash->title(), QStringLiteral("Data File: ") + goodData);
    EXPECT_EQ(SettingsStore::GetSetting(SettingsStore::kAppName, "Settings", "DataFilePath"), goodData);
}

TEST_F(BuffersWindow, BadChecksumsAskFromTheThird)
{
    QByteArray text;
    for (int i = 0; i < 5; ++i)
        text += record(0, i, QByteArray(1, char(i + 1)), 1); // every line's check is off by one
    text += eof();
    const QString path = write("sums.hex", text);

    answers = {Dialogs::vbOK, Dialogs::vbOK, Dialogs::vbOK, Dialogs::vbYes, Dialogs::vbYes, Dialogs::vbYes};
    loadCode(path);
    ASSERT_EQ(messages.size(), 6u);
    for (int i : {0, 1, 2})
        EXPECT_TRUE(messages[i].text.startsWith(QStringLiteral("校验和错:\r\n\r\nLine %1 / 第 %1 行: :01000").arg(i + 1)));
    EXPECT_EQ(messages[0].title, path);
    for (int i : {3, 4, 5}) {
        EXPECT_EQ(messages[i].buttons, Dialogs::vbYesNo | Dialogs::vbDefaultButton2); // No preselected
        EXPECT_TRUE(messages[i].text.startsWith(QStringLiteral("不再检测校验和")));
    }
    EXPECT_EQ(f().buffers.AP_File.Buffer.left(5), QByteArray::fromHex("0102030405"));
    EXPECT_EQ(f().buffers.AP_File.In_Use, vb::True);
}

TEST_F(BuffersWindow, NoToTheChecksumQuestionKeepsWhatTheBufferHeld)
{
    // The operator's buffer: a loaded file, one byte edited in the view, a serial number in force.
    const QString good = write("good.bin", QByteArray::fromHex("0102030405"));
    loadCode(good);
    HexViewBox *box = f().c.txtBuffer2;
    box->setSelStart(4 + 60 + 10);
    b().select_hex_digit(box);
    QTest::keyClick(box, Qt::Key_A); // Yes to the edit question
    ASSERT_EQ(static_cast<quint8>(f().buffers.AP_File.Buffer[0x10]), 0xA0);
    f().c.texAuto_Increase[0]->setText("0101");
    f().c.texAuto_Increase[1]->setText("2");
    f().c.cheAuto_Increase->click();
    ASSERT_EQ(f().buffers.AP_Auto_Increase.Range_Checked, vb::True);
    const FileRecord before = f().buffers.AP_File;
    auto shownNow = [&] {
        return (QStringList{box->Text(), f().c.txtFileCheckSum->text(), f().c.Frame7->title()}).join(u'|').toStdString();
    };
    const std::string shown = shownNow();

    QByteArray text;
    for (int i = 0; i < 4; ++i)
        text += record(0, i, QByteArray(1, char(0x11 * (i + 1))), 1); // four bad sums
    text += eof();
    messages.clear();
    answers = {Dialogs::vbOK, Dialogs::vbOK, Dialogs::vbOK, Dialogs::vbYes, Dialogs::vbNo};
    loadCode(write("sums.hex", text));
    EXPECT_EQ(messages.size(), 5u); // No at the fourth bad line ends the load

    const FileRecord &after = f().buffers.AP_File;
    EXPECT_EQ(after.Buffer, before.Buffer);
    EXPECT_EQ((std::array{after.First_Index, after.Last_Index, after.Load_Start, after.Load_End, after.Check_Sum}),
              (std::array{before.First_Index, before.Last_Index, before.Load_Start, before.Load_End, before.Check_Sum}));
    EXPECT_EQ(after.In_Use, vb::True);
    EXPECT_EQ(f().buffers.Code_File_Loaded, vb::True);
    EXPECT_EQ(shownNow(), shown);
    EXPECT_EQ(SettingsStore::GetSetting(SettingsStore::kAppName, "Settings", "FilePath").toStdString(), good.toStdString());
    EXPECT_TRUE(f().c.cheAuto_Increase->isChecked());
    EXPECT_EQ(f().buffers.AP_Auto_Increase.Range_Checked, vb::True);
}

TEST_F(BuffersWindow, ProjectFilesGoToTheProjectLoader)
{
    QString loaded;
    b().setProjectLoader([&](const QString &p) { loaded = p; });
    const QString path = write("job.Qmk", "VER: 1.2\r\n");
    loadCode(path);
    EXPECT_EQ(loaded, path);
    EXPECT_EQ(f().c.TabStrip2->tabData(f().c.TabStrip2->currentIndex()).toString(), QStringLiteral("Batch_quantity"));
    EXPECT_FALSE(f().c.fra_Batch_quantity->isHidden());
    EXPECT_TRUE(f().c.Frame7->isHidden());
    EXPECT_EQ(f().buffers.Code_File_Loaded, vb::False);
    // The project loader records the path itself when it loads the file.
    EXPECT_EQ(f().c.Frame7->title(), QStringLiteral("File Buffer: "));
    EXPECT_TRUE(SettingsStore::GetSetting(SettingsStore::kAppName, "Settings", "FilePath").isEmpty());
    // Never read as a code image, also not by a direct reload.
    EXPECT_FALSE(b().load_file_into_buffer(path, f().buffers.AP_File));
    EXPECT_TRUE(messages.empty());
}

TEST_F(BuffersWindow, ScrollsByBarAndKeys)
{
    QByteArray image(0x2000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i >> 4);
    loadCode(write("image.bin", image));
    QScrollBar *bar = f().c.vscFile[0];
    EXPECT_EQ(bar->maximum(), 0x1FFF / 16 - 3);
    f().c.ProgressBar1->setValue(50);
    bar->setValue(0x20);
    EXPECT_TRUE(f().c.txtBuffer2->Text().startsWith(QStringLiteral("\r\n\r\n 000200   20 20 ")));
    EXPECT_EQ(f().c.ProgressBar1->value(), f().c.ProgressBar1->minimum()); // a redraw resets the progress
    QTest::keyClick(f().c.txtBuffer2, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 0x30);
    EXPECT_TRUE(f().c.txtBuffer2->Text().startsWith(QStringLiteral("\r\n\r\n 000300   30 30 ")));
    bar->setValue(5);
    QTest::keyClick(f().c.txtBuffer2, Qt::Key_PageUp); // fewer than 16 lines above: nothing moves
    EXPECT_EQ(bar->value(), 5);
    for (char typed : {'!', '"'}) // characters whose codes are those of Page Up and Page Down
        QTest::keyClick(f().c.txtBuffer2, typed);
    EXPECT_EQ(bar->value(), 5);
    f().c.txtBuffer2->setSelStart(1);
    QTest::keyClick(f().c.txtBuffer2, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_TRUE(f().c.txtBuffer2->Text().startsWith(QStringLiteral("\r\n\r\n 000040   04 04 ")));
    f().c.txtBuffer2->setSelStart(200); // Up elsewhere only moves the caret
    QTest::keyClick(f().c.txtBuffer2, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 4);
}

TEST_F(BuffersWindow, EditsADigitAfterConfirming)
{
    QTime now(10, 0, 0);
    Clock::setNowForTests([&] { return now; });
    HexViewBox *box = f().c.txtBuffer2;

    // Without a file the question is followed by the open-file message and nothing changes.
    box->setSelStart(4 + 60 + 10);
    b().select_hex_digit(box);
    QTest::keyClick(box, Qt::Key_A);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Update the buffer? / 修改缓冲区内容吗?"));
    EXPECT_EQ(messages[0].buttons, Dialogs::vbYesNo | Dialogs::vbDefaultButton2);
    EXPECT_EQ(messages[1].text, QStringLiteral("    Please open file./请打开文件。    "));
    EXPECT_EQ(f().buffers.AP_File.Buffer[0x10], '\0');

    loadCode(write("c.bin", QByteArray::fromHex("00000000000000000000000000000000BB")));
    messages.clear();
    answers = {Dialogs::vbNo};
    box->setSelStart(4 + 60 + 10);
    b().select_hex_digit(box);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(f().buffers.AP_File.Buffer[0x10], '\xBB');
    EXPECT_EQ(codeLine(0x10).mid(10, 2), QStringLiteral("BB"));

    messages.clear();
    QTest::keyClick(box, Qt::Key_A); // Yes
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(static_cast<quint8>(f().buffers.AP_File.Buffer[0x10]), 0xAB);
    EXPECT_EQ(codeLine(0x10).mid(10, 2), QStringLiteral("AB"));
    EXPECT_EQ(box->SelStart(), 4 + 60 + 11); // the second digit is selected next
    EXPECT_EQ(box->SelLength(), 1);

    now = now.addSecs(19);
    QTest::keyClick(box, Qt::Key_C); // within 20 s: no question
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(static_cast<quint8>(f().buffers.AP_File.Buffer[0x10]), 0xAC);
    EXPECT_EQ(box->SelStart(), 4 + 60 + 13);

    now = now.addSecs(20);
    answers = {Dialogs::vbYes};
    QTest::keyClick(box, Qt::Key_F); // 20 s after the last digit: asked again
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(static_cast<quint8>(f().buffers.AP_File.Buffer[0x11]), 0xF0);

    // The timer's own tick ends the confirmation too.
    b().Timer11_Timer();
    EXPECT_EQ(f().buffers.Buffer_Edit_Confirmed, vb::False);

    // A click past the last digit selects nothing and leaves the caret at the end of the text.
    box->setSelStart(static_cast<int>(box->Text().size()) - 2);
    b().select_hex_digit(box);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->SelStart(), box->Text().size());
}

// The question box takes the focus and gives it back when it closes, as a real one does: the
// view goes on taking digits after Yes, in the data view as in the code view.
TEST_F(BuffersWindow, BothViewsTakeDigitsAfterYes)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
        messages.push_back(m);
        QDialog box(w.get());
        QTimer answer; // the operator answers once the box has the focus
        QObject::connect(&answer, &QTimer::timeout, &box, [&box] {
            if (QApplication::activeWindow() == &box)
                box.accept();
        });
        answer.start(5);
        box.exec();
        w->activateWindow(); // as the window system does when the box has gone
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }));
        return int(Dialogs::vbYes);
    });
    loadCode(write("c.bin", QByteArray(0x20, '\0')));
    nextFile = write("d.bin", QByteArray(0x20, '\0'));
    f().c.comLoadDataFile->click();
    struct Case {
        int page; // of TabStrip2
        HexViewBox *box;
        QCheckBox *autoBox;
        const QByteArray *buffer;
    };
    const Case cases[] = {
        {0, f().c.txtBuffer2, f().c.cheAuto_Increase, &f().buffers.AP_File.Buffer},
        {1, f().c.tetDataFlash2, f().c.cheData_Auto_Increase, &f().buffers.Data_File.Buffer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        f().buffers.Buffer_Edit_Confirmed = vb::False;
        messages.clear();
        ASSERT_FALSE(c.autoBox->isChecked());
        f().c.TabStrip2->setCurrentIndex(c.page);
        ASSERT_TRUE(c.box->isVisible());
        c.box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.box->hasFocus(); }));
        c.box->setSelStart(4 + 60 + 10);
        b().select_hex_digit(c.box);
        QTest::keyClick(c.box, Qt::Key_1);
        QTest::keyClick(c.box, Qt::Key_2);
        QTest::keyClick(c.box, Qt::Key_3);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(c.buffer->mid(0x10, 2), QByteArray::fromHex("1230"));
    }
    // Coming from another control, the data view still drops its selection.
    ASSERT_EQ(f().c.tetDataFlash2->SelLength(), 1);
    f().c.txtDataFileStart->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f().c.txtDataFileStart->hasFocus(); }));
    f().c.tetDataFlash2->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f().c.tetDataFlash2->SelLength(), 0);
}

TEST_F(BuffersWindow, WatchReloadsTheCodeFileAfterAChange)
{
    // A model with a data area, so the data file can be loaded.
    f().c.txtDevice->setText(QStringLiteral("QMK49C8371"));
    ASSERT_FALSE(w->model().set_up_model_UI().isEmpty());
    const QString path = write("watched.bin", QByteArray(4, '\x01'));
    loadCode(path);
    int downloads = 0;
    b().setWatchDownload([&] { ++downloads; });
    f().c.cekReloadFileWhileFileChange->setChecked(true);

    // A data file chosen later does not move the watch.
    nextFile = write("data.bin", "\x05");
    f().c.comLoadDataFile->click();
    b().Timer12_Timer(); // records the time only
    EXPECT_EQ(downloads, 0);
    b().Timer12_Timer();
    EXPECT_EQ(downloads, 0);

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4, '\x02'));
        file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }
    b().Timer12_Timer();
    EXPECT_EQ(f().buffers.AP_File.Buffer.left(4), QByteArray(4, '\x02'));
    EXPECT_EQ(f().buffers.Data_File.Buffer[0], '\x05');
    EXPECT_EQ(f().buffers.File_Path, path);
    EXPECT_EQ(downloads, 1);
    b().Timer12_Timer(); // once per change
    EXPECT_EQ(downloads, 1);

    // A compiler truncates its output before it writes: the empty file is refused and nothing is
    // downloaded; the next change is reloaded.
    auto rewrite = [&](const QByteArray &content, int secs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.setFileTime(QDateTime::currentDateTime().addSecs(secs), QFileDevice::FileModificationTime);
    };
    rewrite(QByteArray(), 10);
    b().Timer12_Timer();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The file is empty"))) << messages[0].text.toStdString();
    EXPECT_EQ(f().buffers.AP_File.Buffer.left(4), QByteArray(4, '\x02'));
    EXPECT_EQ(downloads, 1);
    rewrite(QByteArray(4, '\x03'), 15);
    b().Timer12_Timer();
    EXPECT_EQ(f().buffers.AP_File.Buffer.left(4), QByteArray(4, '\x03'));
    EXPECT_EQ(downloads, 2);
    messages.clear();

    QFile::remove(path); // a file that went away is neither reloaded nor fatal
    b().Timer12_Timer();
    EXPECT_EQ(downloads, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BuffersWindow, StoresARangeAndKeepsTheOldFileOnFailure)
{
    QByteArray image(0x40, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i);
    loadCode(write("src.bin", image));
    f().c.txt_Start_Address->setText("8");
    f().c.txt_length->setText("");
    EXPECT_FALSE(f().c.comStoreFile->isEnabled());
    f().c.txt_length->setText("10");
    EXPECT_TRUE(f().c.comStoreFile->isEnabled());

    nextFile = dir.filePath("out.bin");
    f().c.comStoreFile->click();
    QFile out(nextFile);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), image.mid(8, 16));
    out.close();
    EXPECT_EQ(fileCalls.back().title, QStringLiteral("Save .bin file"));
    // The dialog starts in the code file's folder with no name: Enter never aims at the source.
    EXPECT_EQ(fileCalls.back().folder, QFileInfo(dir.path()).absoluteFilePath());

    // A write that fails part-way (the file size limit holds for root too) leaves the old file.
    f().c.txt_Start_Address->setText("0");
    f().c.txt_length->setText("8000");
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    f().c.comStoreFile->click();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Can not write the file:")));
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("\r\n") + systemReason(EFBIG))) << messages[0].text.toStdString();
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), image.mid(8, 16));
    out.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter("out.bin").size(), 1); // no temporary left

    // A target whose folder is a file cannot be written either.
    messages.clear();
    nextFile = write("plain", "x") + "/out.bin";
    f().c.comStoreFile->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("\r\n") + systemReason(ENOTDIR))) << messages[0].text.toStdString();

    messages.clear();
    f().c.txt_Start_Address->setText("1G");
    f().c.comStoreFile->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The start address is too small.\r\n      起始地址小于 0。"));
}

TEST_F(BuffersWindow, StoreIntoADeviceWritesIntoItAndSaysWhyItFailed)
{
    // A private node of the full device: every write into it fails with no space left.
    const QString full = dir.filePath("full");
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    loadCode(write("src.bin", QByteArray(0x40, '\x5A')));
    f().c.txt_Start_Address->setText("0");
    f().c.txt_length->setText("40");
    nextFile = full;
    f().c.comStoreFile->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Can not write the file: / 文件写入失败:\r\n") + full + QStringLiteral("\r\n")
                                    + systemReason(ENOSPC))
        << messages[0].text.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(full).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node was replaced by a file";
}

TEST_F(BuffersWindow, RememberedPathsOnPseudoFileSystemsStartNoDialog)
{
    // A file dialog can hang reading such a folder: the open and store dialogs start where they
    // would with nothing remembered.
    ASSERT_TRUE(QFile::link("/proc/self", dir.filePath("self")));
    loadCode(write("src.bin", QByteArray(0x10, '\x01')));
    f().c.txt_Start_Address->setText("0");
    f().c.txt_length->setText("4");
    nextFile.clear(); // every dialog is cancelled
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString &remembered : {QStringLiteral("/proc/self/status"), QStringLiteral("/sys/kernel"),
                                      QStringLiteral("/dev/null"), QStringLiteral("/dev"), dir.filePath("self/status")}) {
        for (const char *key : {"FilePath", "DataFilePath"})
            SettingsStore::SaveSetting(SettingsStore::kAppName, "Settings", key, remembered);
        fileCalls.clear();
        f().c.comLoadFile->click();
        f().c.comLoadDataFile->click();
        f().c.comStoreFile->click();
        ASSERT_EQ(fileCalls.size(), 3u);
        for (const Dialogs::FileCall &call : fileCalls)
            EXPECT_EQ(call.folder, program) << remembered.toStdString() << " in " << call.title.toStdString();
    }
}

TEST_F(BuffersWindow, SerialNumbersWriteAdvanceAndStop)
{
    loadCode(write("sn.bin", QByteArray(0x1000, '\0')));
    Controls &c = f().c;
    AutoIncreaseRecord &inc = f().buffers.AP_Auto_Increase;
    auto apply = [&](const char *address, const char *bytes, const char *next, int format) {
        c.cheAuto_Increase->setChecked(false);
        b().cheAuto_Increase_Click();
        c.texAuto_Increase[0]->setText(address);
        c.texAuto_Increase[1]->setText(bytes);
        c.texAuto_Increase[2]->setText(next);
        c.texAuto_Increase[3]->setText("1");
        c.optAuto_Increase[format]->setChecked(true);
        c.cheAuto_Increase->click();
    };

    apply("0fff", "2", "347", 1);
    EXPECT_EQ(c.texAuto_Increase[0]->text(), QStringLiteral("0FFF"));
    EXPECT_EQ(inc.Range_Checked, vb::True);
    EXPECT_FALSE(c.texAuto_Increase[2]->isEnabled());
    EXPECT_EQ(f().buffers.AP_File.Buffer.mid(0xFFE, 2), QByteArray::fromHex("0347"));
    EXPECT_EQ(SettingsStore::GetSetting(SettingsStore::kAppName, "Auto_Increase", "next_value"), QStringLiteral("347"));
    EXPECT_EQ(SettingsStore::GetSetting(SettingsStore::kAppName, "Auto_Increase", "numeral_system"), QStringLiteral("1"));
    // The view shows the number selected.
    EXPECT_EQ(c.txtBuffer2->SelText(), QStringLiteral("03 47"));

    EXPECT_TRUE(b().advance_auto_increase(inc));
    EXPECT_TRUE(b().validate_auto_increase(inc));
    EXPECT_EQ(c.texAuto_Increase[2]->text(), QStringLiteral("0348"));
    EXPECT_EQ(f().buffers.AP_File.Buffer.mid(0xFFE, 2), QByteArray::fromHex("0348"));

    // ASCII rolls over: the advance stops with a message and the setting leaves force.
    apply("0FFF", "2", "99", 2);
    EXPECT_EQ(f().buffers.AP_File.Buffer.mid(0xFFE, 2), QByteArray("99"));
    messages.clear();
    EXPECT_FALSE(b().advance_auto_increase(inc));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(inc.Range_Checked, vb::False);
    EXPECT_EQ(c.texAuto_Increase[2]->text(), QStringLiteral("99"));

    // Hexadecimal past its bytes: the write fails, the setting leaves force, the buffer keeps
    // the previous number.
    apply("FFF", "2", "65535", 0);
    EXPECT_EQ(f().buffers.AP_File.Buffer.mid(0xFFE, 2), QByteArray::fromHex("FFFF"));
    messages.clear();
    EXPECT_TRUE(b().advance_auto_increase(inc));
    EXPECT_FALSE(b().validate_auto_increase(inc));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("自动增量字节数太小"));
    EXPECT_EQ(messages[0].title, QStringLiteral("设置程序文件自动增量"));
    EXPECT_EQ(inc.Range_Checked, vb::False);

    // A range check failure keeps the box ticked, the setting out of force and the buffer as it was.
    messages.clear();
    apply("FFFFF", "2", "1", 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("文件缓冲区自动增量存放地址太大"));
    EXPECT_TRUE(c.cheAuto_Increase->isChecked());
    EXPECT_EQ(inc.Range_Checked, vb::False);

    // A byte count that does not fit 16 bits is reported by the check box.
    messages.clear();
    apply("FFF", "70000", "1", 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("字节数超出范围")));

    // A file load switches the setting off.
    apply("FFF", "2", "1", 1);
    loadCode(write("again.bin", "\x01"));
    EXPECT_FALSE(c.cheAuto_Increase->isChecked());
    EXPECT_EQ(inc.Range_Checked, vb::False);
    EXPECT_TRUE(c.texAuto_Increase[2]->isEnabled());
}
