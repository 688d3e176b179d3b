// Files the reader refuses: one small fixture per reason, with the line (and column) named, and
// the one message the operator sees.

#include "ProjectFixture.h"

#include "buffers/FileRecord.h"
#include "project/ProjectTexts.h"

#include <gtest/gtest.h>

#include <memory>

using namespace projecttest;

namespace {

// A family-1 file (no option section) with the given lines, joined by CR LF.
QByteArray lines(const QStringList &l)
{
    // No line end follows the last line. Several cases depend on this to end the file on a given
    // line.
    return l.join(u"\r\n").toUtf8();
}

const QString kVer = u"VER: 1.2"_qs;
const QString kModel = u"MCU_Type: QMK25LE843AD"_qs;
// Two blanks and 3: the sum of code 01 02, so only the fault under test fails.
const QString kSum = u"buffer_check_sum:  3"_qs;
const QString kEnd = u"END"_qs;
const QString kCode = u"0102"_qs;

QByteArray withData(const QStringList &dataLines)
{
    return lines(QStringList{kVer, kModel, kSum, kEnd, kCode} + dataLines);
}

// n copies of the hex pair, so n bytes once read.
QByteArray hexBytes(int n, const char *pair = "00")
{
    return QByteArray(pair).repeated(n);
}

} // namespace

// Lines are counted from 1, with 0 where no single line applies. The column is nonzero only for a
// bad hex digit.
TEST(ProjectReject, EachFaultyFileIsRefusedWithItsReasonAndPlace)
{
    const QString family5 = u"MCU_Type: QMK49C8371"_qs;
    const struct {
        const char *name;
        QByteArray bytes;
        ProjectReject reason;
        int line;
        int column;
    } cases[] = {
        {"version 1.1", lines({u"VER: 1.1"_qs, kModel, kSum, kEnd, kCode}), ProjectReject::Version, 1, 0},
        {"version not a number", lines({u"VER: one"_qs, kModel, kSum, kEnd, kCode}), ProjectReject::Version, 1, 0},
        {"no MCU_Type", lines({kVer, kSum, kEnd, kCode}), ProjectReject::NoModel, 0, 0},
        {"unknown model", lines({kVer, u"MCU_Type: QMK99X"_qs, kSum, kEnd, kCode}), ProjectReject::UnknownModel, 2, 0},
        {"code sum", lines({kVer, kModel, u"buffer_check_sum:  4"_qs, kEnd, kCode}), ProjectReject::CodeSum, 3, 0},
        {"code sum not a number", lines({kVer, kModel, u"buffer_check_sum: 9e99"_qs, kEnd, kCode}), ProjectReject::CodeSum, 3, 0},
        {"data sum", withData({u"Data_File_Begin:"_qs, u"data_buffer_check_sum:  1"_qs, u"0101"_qs}), ProjectReject::DataSum, 7, 0},
        {"empty file", QByteArray(), ProjectReject::NoEndLine, 0, 0},
        {"no END", lines({kVer, kModel, kSum, kCode}), ProjectReject::NoEndLine, 0, 0},
        {"line without colon", lines({kVer, kModel, u"Auto_Increase_Enable 1"_qs, kSum, kEnd, kCode}), ProjectReject::LineWithoutColon, 3, 0},
        {"ends after END", lines({kVer, kModel, kSum, kEnd}), ProjectReject::NoCodeLine, 5, 0},
        {"ends with END's line end", lines({kVer, kModel, kSum, kEnd, u""_qs}), ProjectReject::NoCodeLine, 5, 0},
        {"empty code line", lines({kVer, kModel, kSum, kEnd, u""_qs, u"x"_qs}), ProjectReject::EmptyCodeLine, 5, 0},
        {"non-hex pair 1G", lines({kVer, kModel, kSum, kEnd, u"011G"_qs}), ProjectReject::BadHexDigit, 5, 4},
        {"non-hex pair G1", lines({kVer, kModel, kSum, kEnd, u"01G1"_qs}), ProjectReject::BadHexDigit, 5, 3},
        {"blank in hex", lines({kVer, kModel, kSum, kEnd, u"0102 "_qs}), ProjectReject::BadHexDigit, 5, 5},
        {"code too long", lines({kVer, kModel, u"buffer_check_sum:  0"_qs, kEnd,
                                 QString::fromLatin1(hexBytes(FileRecords::kCodeBufferSize + 1))}),
         ProjectReject::CodeTooLong, 5, 0},
        {"data too long", withData({u"Data_File_Begin:"_qs, u"data_buffer_check_sum:  0"_qs,
                                    QString::fromLatin1(hexBytes(FileRecords::kDataBufferSize + 1))}),
         ProjectReject::DataTooLong, 8, 0},
        {"data without sum and hex", withData({u"Data_File_Begin:"_qs}), ProjectReject::DataCutShort, 7, 0},
        {"data without hex", withData({u"Data_File_Begin:"_qs, u"data_buffer_check_sum:  0"_qs}), ProjectReject::DataCutShort, 8, 0},
        {"data hex empty", withData({u"Data_File_Begin:"_qs, u"data_buffer_check_sum:  0"_qs, u""_qs, u"Data_File_End"_qs}),
         ProjectReject::DataEmpty, 8, 0},
        {"data hex bad", withData({u"Data_File_Begin:"_qs, u"data_buffer_check_sum:  0"_qs, u"0Z"_qs}), ProjectReject::BadHexDigit, 8, 2},
        {"check box 3", lines({kVer, kModel, u"Auto_Increase_Enable: 3"_qs, kSum, kEnd, kCode}), ProjectReject::BadCheckBoxValue, 3, 0},
        {"check box -1", lines({kVer, kModel, u"Data_Increase_Enable: -1"_qs, kSum, kEnd, kCode}), ProjectReject::BadCheckBoxValue, 3, 0},
        {"check box 1G", lines({kVer, kModel, u"Auto_Increase_Enable: 1G"_qs, kSum, kEnd, kCode}), ProjectReject::BadCheckBoxValue, 3, 0},
        {"option button yes", lines({kVer, kModel, u"Auto_Increase_HEX: yes"_qs, kSum, kEnd, kCode}), ProjectReject::BadValue, 3, 0},
        {"option button lower-case true", lines({kVer, kModel, u"Auto_Increase_HEX: true"_qs, kSum, kEnd, kCode}), ProjectReject::BadValue, 3, 0},
        {"prescaler 8", lines({kVer, family5, u"WDT_Prescalar: 8"_qs, kSum, kEnd, kCode}), ProjectReject::BadPrescalerIndex, 3, 0},
        {"prescaler -2", lines({kVer, family5, u"WDT_Prescalar: -2"_qs, kSum, kEnd, kCode}), ProjectReject::BadPrescalerIndex, 3, 0},
        {"prescaler text", lines({kVer, family5, u"WDT_Prescalar: 256"_qs, kSum, kEnd, kCode}), ProjectReject::BadPrescalerIndex, 3, 0},
        {"later model differs", lines({kVer, kModel, u"File_Name: x"_qs, u"MCU_Type: QMK25C843RD"_qs, kSum, kEnd, kCode}),
         ProjectReject::ModelChanged, 4, 0},
        {"older file, unknown model", lines({u"MCU type: QMK99X"_qs, kSum, kEnd, kCode}), ProjectReject::UnknownModel, 1, 0},
        {"older file, no model line", lines({kSum, kEnd, kCode}), ProjectReject::UnknownModel, 0, 0},
        {"older file, line without colon", lines({u"MCU type: QMK25C843RD"_qs, u"junk"_qs, kEnd, kCode}), ProjectReject::LineWithoutColon, 2, 0},
        {"older file, code sum", lines({u"MCU type: QMK25C843RD"_qs, kEnd, kCode}), ProjectReject::CodeSum, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReadResult r = read(c.bytes);
        // Every refusal gives no plan and names its reason, line and column.
        EXPECT_FALSE(r.plan);
        EXPECT_EQ(r.rejection.reason, c.reason);
        EXPECT_EQ(r.rejection.line, c.line);
        EXPECT_EQ(r.rejection.column, c.column);
    }
}

TEST(ProjectReject, BuffersFillToTheirLastByteButNoFurther)
{
    // Exactly the capacity of each buffer is a valid file.
    const QByteArray code = hexBytes(FileRecords::kCodeBufferSize, "01");
    const QByteArray data = hexBytes(FileRecords::kDataBufferSize, "02");
    const QByteArray bytes = "VER: 1.2\r\nMCU_Type: QMK25LE843AD\r\nbuffer_check_sum: " + QByteArray::number(FileRecords::kCodeBufferSize)
                             + "\r\nEND\r\n" + code + "\r\nData_File_Begin:\r\ndata_buffer_check_sum: "
                             + QByteArray::number(2 * FileRecords::kDataBufferSize) + "\r\n" + data + "\r\nData_File_End\r\n";
    const ProjectReadResult r = read(bytes);
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(r.plan->code.size(), FileRecords::kCodeBufferSize);
    EXPECT_EQ(r.plan->data.size(), FileRecords::kDataBufferSize);

    // This content also has no END line, yet the size limit is the reason reported.
    EXPECT_EQ(read(QByteArray(Project::kMaxProjectFileSize + 1, 'A')).rejection.reason, ProjectReject::TooLarge);
}

TEST(ProjectReject, ARowThatTheWindowCannotSetRefusesTheFile)
{
    const QByteArray bytes = lines({kVer, kModel, u"Auto_Increase_Enable: 1"_qs, kSum, kEnd, kCode});
    FakeControls controls;
    // The Auto_Increase_Enable row's control property is reported missing, so the file cannot be
    // applied.
    controls.missing.insert(u"cheAuto_Increase.Value"_qs);
    ProjectReadResult r = read(bytes, controls);
    EXPECT_FALSE(r.plan);
    // The rejection carries the key of the control that could not be set.
    EXPECT_EQ(r.rejection, (ProjectRejection{ProjectReject::MissingControl, 3, 0, u"cheAuto_Increase.Value"_qs}));

    // A binding row without a property.
    auto table = std::make_unique<OptionTable>(tables());
    // Section-8 row 5 is the row that the line-3 key binds to, as the expected line shows. An
    // empty Property refuses the file.
    table->row(OptionSection::S8, 5)->Property.clear();
    r = readProjectFile(bytes, *table, devices(), FakeControls());
    EXPECT_FALSE(r.plan);
    EXPECT_EQ(r.rejection.reason, ProjectReject::NoProperty);
    EXPECT_EQ(r.rejection.line, 3);
}

TEST(ProjectReject, OneMessageEitherTheLoadsOwnOrOursNamingFileLineAndReason)
{
    const QString path = u"/home/op/QMK_Project/a.QMK"_qs;
    const struct {
        ProjectRejection rejection;
        vb::Integer english;
        QString text;
    } cases[] = {
        {{ProjectReject::Version, 0, 0, {}}, 1, u"Sorry, this procedure nonsupport 1.1 editions engineering document"_qs},
        {{ProjectReject::NoModel, 0, 0, {}}, 0, u"找不到 MCU 型号: "_qs},
        {{ProjectReject::UnknownModel, 2, 0, u"QMK99X"_qs}, 1, u"Can not find the MCU: QMK99X"_qs},
        {{ProjectReject::UnknownModel, 2, 0, u"QMK99X"_qs}, 0, u"找不到 MCU: QMK99X"_qs},
        {{ProjectReject::CodeSum, 0, 0, {}}, 0, u"应用程序代码校验和错。"_qs},
        {{ProjectReject::DataSum, 0, 0, {}}, 1, u"The check sum of data file is error."_qs},
        {{ProjectReject::BadHexDigit, 27, 5, {}}, 1,
         u"Can not open the project file:\r\n/home/op/QMK_Project/a.QMK\r\nLine 27, column 5: this is not a hex digit."_qs},
        {{ProjectReject::Unreadable, 0, 0, u"Permission denied"_qs}, 0,
         u"Can not open the project file: / 无法打开工程文件:\r\n/home/op/QMK_Project/a.QMK\r\n"
         u"the file cannot be read (Permission denied).\r\n文件无法读取。"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The third argument chooses English when 1. Some reasons give the loader's own
        // single-language message, without the path. Others frame the path and the line and
        // column.
        EXPECT_EQ(projectRejectionText(c.rejection, path, c.english), c.text);
    }
    // Every reason of ours has words in both languages.
    for (int r = int(ProjectReject::Unreadable); r <= int(ProjectReject::MissingControl); ++r) {
        const QString text = projectRejectionText({ProjectReject(r), 3, 0, {}}, path, 0);
        EXPECT_TRUE(text.contains(u"Line 3: ") && text.contains(u"第 3 行: ")) << r;
        // Neither language may leave the reason words empty after the line prefix.
        EXPECT_FALSE(text.contains(u": .") || text.endsWith(u"\r\n第 3 行: 。")) << r;
    }
}
