// Project files written and read: the hand-written golden files against the writer and the
// reader, the job gathered from the window's state, and the accepted edge cases of both formats.

#include "ProjectFixture.h"

#include "options/OptionFixture.h"
#include "project/ProjectWriter.h"

#include <gtest/gtest.h>

#include <memory>

using namespace projecttest;

namespace {

// The 21 key values of a job in key order, from "Key: value" texts (the value untrimmed).
std::array<QString, Project::kProjectKeyCount> keyValues(const QStringList &lines)
{
    // Each key is looked up by its exact "Key: " prefix across every line, and a later matching
    // line overwrites an earlier one. A key with no matching line stays an empty QString. The rest
    // of the line is kept as is, so trailing blanks after a checksum survive into the job.
    std::array<QString, Project::kProjectKeyCount> values;
    for (int k = 0; k < Project::kProjectKeyCount; ++k) {
        const QString prefix = QString::fromLatin1(Project::projectKeys()[k]) + QStringLiteral(": ");
        for (const QString &l : lines) {
            if (l.startsWith(prefix))
                values[k] = l.mid(prefix.size());
        }
    }
    return values;
}

// All 21 keys of a family-0 job. The checksum text keeps its seven trailing blanks because the
// golden file holds them. The same list also stands in for the window's control texts in the
// gather test below.
const QStringList kFamily0Keys = {
    u"MCU_Type: QMK25C843RD"_qs, u"File_Name: File Buffer: C:\\QMK\\blink.hex"_qs,
    u"File_Check_Sum: 00000C8H       "_qs, u"Dtat_File_Name: Data File: "_qs, u"Dtat_File_CheckSum: "_qs,
    u"Auto_Increase_Enable: 0"_qs, u"Auto_Increase_Address: FFF0"_qs, u"Auto_Increase_Bytes: 4"_qs,
    u"Auto_Increase_Next: 1000"_qs, u"Auto_Increase: 1"_qs, u"Auto_Increase_HEX: True"_qs,
    u"Auto_Increase_BCD: False"_qs, u"Auto_Increase_ASCII: False"_qs, u"Data_Increase_Enable: 0"_qs,
    u"Data_Increase_Address: "_qs, u"Data_Increase_Bytes: "_qs, u"Data_Increase_Next: "_qs, u"Data_Increase: "_qs,
    u"Data_Increase_HEX: True"_qs, u"Data_Increase_BCD: False"_qs, u"Data_Increase_ASCII: False"_qs};

// The code bytes 01 02 C5 sum to 1 + 2 + 0xC5 = 0xC8, which is the "00000C8H" in File_Check_Sum.
// The two option values match the family-0 golden file's option lines.
ProjectJob family0Job()
{
    ProjectJob job;
    job.keyValues = keyValues(kFamily0Keys);
    job.options = {{u"Double_speed_YES"_qs, u"False"_qs}, {u"Double_speed_NO"_qs, u"True"_qs}};
    job.code = QByteArray::fromHex("0102C5");
    return job;
}

ProjectJob family1Job()
{
    ProjectJob job;
    // Keys left out here, such as Dtat_File_CheckSum and the Data_Increase address, bytes, next
    // and step, stay empty. There are no options, so the job has no option lines. The code 00 FF
    // 10 sums to 0x10F, which matches "000010FH".
    job.keyValues = keyValues({u"MCU_Type: QMK25LE843AD"_qs, u"File_Name: File Buffer: D:\\工程\\主程序.hex"_qs,
                               u"File_Check_Sum: 000010FH       "_qs, u"Dtat_File_Name: Data File: "_qs,
                               u"Auto_Increase_Enable: 1"_qs, u"Auto_Increase_Address: 3FFC"_qs,
                               u"Auto_Increase_Bytes: 4"_qs, u"Auto_Increase_Next: 20261212"_qs, u"Auto_Increase: 2"_qs,
                               u"Auto_Increase_HEX: False"_qs, u"Auto_Increase_BCD: False"_qs,
                               u"Auto_Increase_ASCII: True"_qs, u"Data_Increase_Enable: 0"_qs,
                               u"Data_Increase_HEX: True"_qs, u"Data_Increase_BCD: False"_qs,
                               u"Data_Increase_ASCII: False"_qs});
    job.code = QByteArray::fromHex("00FF10");
    return job;
}

ProjectJob family5DataJob()
{
    ProjectJob job;
    // Code 02 00 03 sums to 5, and data FF FF sums to 0x1FE. Both match the two checksum texts.
    // Data_Increase_BCD is the one True among the three data buttons.
    job.keyValues = keyValues(
        {u"MCU_Type: QMK49C8371"_qs, u"File_Name: File Buffer: C:\\QMK\\meter.hex"_qs,
         u"File_Check_Sum: 0000005H       "_qs, u"Dtat_File_Name: Data File: C:\\QMK\\meter.eep"_qs,
         u"Dtat_File_CheckSum: 00001FEH       "_qs, u"Auto_Increase_Enable: 0"_qs, u"Auto_Increase_HEX: True"_qs,
         u"Auto_Increase_BCD: False"_qs, u"Auto_Increase_ASCII: False"_qs, u"Data_Increase_Enable: 1"_qs,
         u"Data_Increase_Address: 0"_qs, u"Data_Increase_Bytes: 2"_qs, u"Data_Increase_Next: 7"_qs,
         u"Data_Increase: 1"_qs, u"Data_Increase_HEX: False"_qs, u"Data_Increase_BCD: True"_qs,
         u"Data_Increase_ASCII: False"_qs});
    // Each option is a name and its value text, kept in this order as the file's option lines.
    // WDT_Prescalar carries a list index, "7", instead of True or False.
    const char *options[][2] = {
        {"Interior_Oscillate", "True"},    {"Exterior_Oscillate", "False"},  {"Disregard_P10_P11", "True"},
        {"P10_P11_00_Download", "False"},  {"Clear_EEPROM_00H", "False"},    {"Clear_EEPROM_Spite", "True"},
        {"Clear_Unused_AP_YES", "True"},   {"Clear_Unused_AP_NO", "False"},  {"Unchangeable_WDT_YES", "False"},
        {"Unchangeable_WDT_NO", "True"},   {"Power_On_Run_WDT_YES", "False"}, {"Power_On_Run_WDT_NO", "True"},
        {"Idle_Run_WDT_YES", "True"},      {"Idle_Run_WDT_NO", "False"},     {"WDT_Prescalar", "7"}};
    for (const auto &o : options)
        job.options.emplace_back(QString::fromLatin1(o[0]), QString::fromLatin1(o[1]));
    job.code = QByteArray::fromHex("020003");
    // This flag, together with the data bytes, makes the writer add the data part to the file.
    job.dataInUse = true;
    job.data = QByteArray::fromHex("FFFF");
    return job;
}

// The section-8 assignments of the family-0 example, in file order (values trimmed).
const QStringList kFamily0ProjectKeys = {
    u"Frame7.Caption=File Buffer: C:\\QMK\\blink.hex"_qs, u"txtFileCheckSum.Text=00000C8H"_qs,
    u"frmDataFlash.Caption=Data File:"_qs, u"txtDataFileCheckSum.Text="_qs, u"cheAuto_Increase.Value=0"_qs,
    u"texAuto_Increase(0).Text=FFF0"_qs, u"texAuto_Increase(1).Text=4"_qs, u"texAuto_Increase(2).Text=1000"_qs,
    u"texAuto_Increase(3).Text=1"_qs, u"optAuto_Increase(0).Value=1"_qs, u"optAuto_Increase(1).Value=0"_qs,
    u"optAuto_Increase(2).Value=0"_qs, u"cheData_Auto_Increase.Value=0"_qs, u"texData_Auto_Increase(0).Text="_qs,
    u"texData_Auto_Increase(1).Text="_qs, u"texData_Auto_Increase(2).Text="_qs, u"texData_Auto_Increase(3).Text="_qs,
    u"optData_Auto_Increase(0).Value=1"_qs, u"optData_Auto_Increase(1).Value=0"_qs,
    u"optData_Auto_Increase(2).Value=0"_qs};

} // namespace

TEST(ProjectWriter, WritesEachGoldenFileByteForByteFromItsJob)
{
    // Each golden file is paired with the job that must reproduce it exactly.
    const struct {
        const char *file;
        ProjectJob job;
    } cases[] = {
        {"family0_example.QMK", family0Job()},
        {"family1.QMK", family1Job()},
        {"family5_data.QMK", family5DataJob()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray expected = golden(c.file);
        // golden() returns an empty array when the file cannot be opened. Without this check a
        // missing golden file would be compared against empty output and could pass.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(writeProjectFile(c.job), expected);
    }
}

TEST(ProjectWriter, KeepsEveryValueOnItsLineAndWritesAZeroSumWithItsSignBlank)
{
    ProjectJob job = family0Job();
    // A line feed and a carriage return inside a value would split its line in the file. The
    // expected text shows the writer puts a blank in place of each.
    job.keyValues[1] = u"File Buffer: /tmp/a\nb\r.hex"_qs;
    // 1024 zero bytes sum to 0, and the sum line then reads "buffer_check_sum:  0", with a blank
    // where a sign would go.
    job.code = QByteArray(1024, '\0');
    const QString text = QString::fromLatin1(writeProjectFile(job));
    EXPECT_TRUE(text.contains(u"\r\nFile_Name: File Buffer: /tmp/a b .hex\r\n"));
    EXPECT_TRUE(text.contains(u"\r\nbuffer_check_sum:  0\r\nEND\r\n"));
    // Last_Index 1023: 2048 digits, the last one ending the file.
    EXPECT_TRUE(text.endsWith(QStringLiteral("END\r\n") + QString(2048, u'0')));
}

TEST(ProjectWriter, GathersTheJobFromTheControlsThePanelAndTheBuffers)
{
    // A family-0 option state and panel. Selecting Double_speed_NO should yield the False/True
    // pair of family0Job.
    OptionState s = optiontest::startedState(0);
    const McuFamily family(0);
    optiontest::FakePanel panel(s, family);
    panel.selected = {u"Double_speed_NO"_qs};

    FakeControls controls;
    const auto keys = keyValues(kFamily0Keys);
    // Fills the fake window. For each project key, every section-8 row bound to it gets its
    // control's property set to the untrimmed key value. That way gathering reads back exactly
    // kFamily0Keys.
    for (int k = 0; k < Project::kProjectKeyCount; ++k) {
        const QString key = QString::fromLatin1(Project::projectKeys()[k]);
        for (int r = 0; r <= 20; ++r) {
            const OptionRow &row = *s.Option_Table.row(OptionSection::S8, r);
            if (row.Key == key)
                controls.values[controlKey(row.Control_Name, row.Control_Index, row.Property)] = keys[k];
        }
    }
    FileRecord code = FileRecords::makeCodeRecord();
    // The buffer holds 01 02 C5 EE, but Last_Index 2 limits the code to the first three bytes. The
    // trailing EE must not reach the file, or it would differ from the golden one.
    code.Buffer.replace(0, 4, QByteArray::fromHex("0102C5EE"));
    code.Last_Index = 2;
    FileRecord data = FileRecords::makeDataRecord();
    data.Last_Index = 9; // not in use: no data part

    // The job comes from the table, panel, controls and both records together. One panel read and
    // a byte-for-byte match with the golden file show that all of them were used once and
    // correctly.
    const ProjectJob job = gatherProjectJob(s.Option_Table, family, panel, controls, code, data);
    EXPECT_EQ(panel.reads, 1);
    EXPECT_EQ(writeProjectFile(job), golden("family0_example.QMK"));

    // A control that cannot be found gives its key an empty value.
    controls.missing.insert(u"txtDevice.Text"_qs);
    // Key 0 is MCU_Type. Its control is txtDevice.Text, the same control the reader assigns a
    // repeated MCU_Type to.
    EXPECT_EQ(gatherProjectJob(s.Option_Table, family, panel, controls, code, data).keyValues[0], QString());
}

TEST(ProjectWriter, ANameWithoutSuffixGetsTheProjectSuffix)
{
    // Blanks around the name are trimmed. An existing suffix is kept in its own letter case, so
    // ".qmk" stays. A dot in a directory name does not count as a suffix. An empty name stays
    // empty.
    const struct {
        const char *name;
        const char *path;
    } cases[] = {
        {" /home/op/QMK_Project/line1 ", "/home/op/QMK_Project/line1.QMK"},
        {"/home/op/QMK_Project/line1.qmk", "/home/op/QMK_Project/line1.qmk"},
        {"/home/op/v1.2/line1", "/home/op/v1.2/line1.QMK"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Project::withProjectSuffix(QString::fromUtf8(c.name)), QString::fromUtf8(c.path)) << c.name;
}

TEST(ProjectReader, ReadsEachGoldenFileToItsPlan)
{
    const QStringList family1Keys = {
        u"Frame7.Caption=File Buffer: D:\\工程\\主程序.hex"_qs, u"txtFileCheckSum.Text=000010FH"_qs,
        u"frmDataFlash.Caption=Data File:"_qs, u"txtDataFileCheckSum.Text="_qs, u"cheAuto_Increase.Value=1"_qs,
        u"texAuto_Increase(0).Text=3FFC"_qs, u"texAuto_Increase(1).Text=4"_qs, u"texAuto_Increase(2).Text=20261212"_qs,
        u"texAuto_Increase(3).Text=2"_qs, u"optAuto_Increase(0).Value=0"_qs, u"optAuto_Increase(1).Value=0"_qs,
        u"optAuto_Increase(2).Value=1"_qs, u"cheData_Auto_Increase.Value=0"_qs, u"texData_Auto_Increase(0).Text="_qs,
        u"texData_Auto_Increase(1).Text="_qs, u"texData_Auto_Increase(2).Text="_qs, u"texData_Auto_Increase(3).Text="_qs,
        u"optData_Auto_Increase(0).Value=1"_qs, u"optData_Auto_Increase(1).Value=0"_qs,
        u"optData_Auto_Increase(2).Value=0"_qs};
    // Option lines appear in the file's key order, not control order, so Option1(1) comes before
    // Option1(0). True gives 1, False gives 0, and the prescaler index goes to
    // comWDT_Prescalar.ListIndex.
    const QStringList family5Options = {
        u"Option0(0).Value=1"_qs, u"Option0(1).Value=0"_qs, u"Option1(1).Value=1"_qs, u"Option1(0).Value=0"_qs,
        u"Option2(0).Value=0"_qs, u"Option2(1).Value=1"_qs, u"Option4(0).Value=1"_qs, u"Option4(1).Value=0"_qs,
        u"Option9(0).Value=0"_qs, u"Option9(1).Value=1"_qs, u"Option10(0).Value=0"_qs, u"Option10(1).Value=1"_qs,
        u"Option11(0).Value=1"_qs, u"Option11(1).Value=0"_qs, u"comWDT_Prescalar.ListIndex=7"_qs};
    // The older files: entry 2 (the file name) and the file checksum are never applied.
    const QStringList oldFamily2 = {
        u"cheAuto_Increase.Value=1"_qs, u"texAuto_Increase(0).Text=1FF0"_qs, u"texAuto_Increase(1).Text=2"_qs,
        u"texAuto_Increase(2).Text=100"_qs, u"texAuto_Increase(3).Text=1"_qs, u"optAuto_Increase(0).Value=0"_qs,
        u"optAuto_Increase(1).Value=1"_qs, u"optAuto_Increase(2).Value=0"_qs,
        u"Option0(0).Value=0"_qs,  // Double_speed_YES
        u"Option0(1).Value=1"_qs,  // Double_speed_NO
        u"Option1(0).Value=1"_qs,  // Half_Gain_YES
        u"Option1(1).Value=0"_qs,  // Half_Gain_NO
        u"Option3(1).Value=1"_qs,  // Disregard_P10_P11 <- Option2(1)
        u"Option3(0).Value=0"_qs,  // P10_P11_00_Download <- Option2(0)
        u"Option4(0).Value=1"_qs,  // AUX_RAM_Enable_NO
        u"Option4(1).Value=0"_qs,  // AUX_RAM_Enable_YES
        u"Option10(1).Value=0"_qs, // Reset_Close_WDT_NO
        u"Option10(0).Value=1"_qs, // Reset_Close_WDT_YES
        u"Option5(0).Value=0"_qs,  // Clear_EEPROM_FFH
        u"Option5(1).Value=1"_qs}; // Clear_EEPROM_Spite
    // This older family-3 file has empty counter texts. The arrows show its option numbers
    // shifting up by one from Option8 onward.
    const QStringList oldFamily3 = {
        u"cheAuto_Increase.Value=0"_qs, u"texAuto_Increase(0).Text="_qs, u"texAuto_Increase(1).Text="_qs,
        u"texAuto_Increase(2).Text="_qs, u"texAuto_Increase(3).Text="_qs, u"optAuto_Increase(0).Value=1"_qs,
        u"optAuto_Increase(1).Value=0"_qs, u"optAuto_Increase(2).Value=0"_qs,
        u"Option0(0).Value=0"_qs,  // Interior_Oscillate <- Option0(0)
        u"Option0(1).Value=1"_qs,  // Exterior_Oscillate <- Option0(1)
        u"Option1(1).Value=1"_qs,  // Disregard_P10_P11 <- Option1(1)
        u"Option1(0).Value=0"_qs,  // P10_P11_00_Download <- Option1(0)
        u"Option2(0).Value=1"_qs,  // Clear_EEPROM_00H
        u"Option2(1).Value=0"_qs,  // Clear_EEPROM_Spite
        u"Option9(0).Value=0"_qs,  // Unchangeable_WDT_YES <- Option8(0)
        u"Option9(1).Value=1"_qs,  // Unchangeable_WDT_NO <- Option8(1)
        u"Option10(0).Value=1"_qs, // Power_On_Run_WDT_YES <- Option9(0)
        u"Option10(1).Value=0"_qs, // Power_On_Run_WDT_NO <- Option9(1)
        u"Option11(0).Value=0"_qs, // Idle_Run_WDT_YES <- Option10(0)
        u"Option11(1).Value=1"_qs, // Idle_Run_WDT_NO <- Option10(1)
        u"comWDT_Prescalar.ListIndex=3"_qs};

    // An empty assignments list skips the plan check here. The family-5 plan is checked in detail
    // after the loop.
    const struct {
        const char *file;
        bool oldFormat;
        const char *model;
        int family;
        QStringList assignments;
        const char *code;
        const char *data; // nullptr: no data part
    } cases[] = {
        {"family0_example.QMK", false, "QMK25C843RD", 0,
         kFamily0ProjectKeys + QStringList{u"Option0(0).Value=0"_qs, u"Option0(1).Value=1"_qs}, "0102C5", nullptr},
        {"family1.QMK", false, "QMK25LE843AD", 1, family1Keys, "00FF10", nullptr},
        {"family5_data.QMK", false, "QMK49C8371", 5, {}, "020003", "FFFF"},
        {"old_family2.QMK", true, "QMK25C84RC", 2, oldFamily2, "FF04", nullptr},
        {"old_family3.QMK", true, "QMK49C7889", 3, oldFamily3, "0A", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const ProjectReadResult r = read(golden(c.file));
        // On failure, the rejection reason and line are printed to show where reading stopped.
        ASSERT_TRUE(r.plan) << int(r.rejection.reason) << " line " << r.rejection.line;
        const ProjectLoadPlan &plan = *r.plan;
        EXPECT_EQ(plan.oldFormat, c.oldFormat);
        EXPECT_EQ(plan.model, QString::fromLatin1(c.model));
        EXPECT_EQ(plan.device.Family, c.family);
        if (!c.assignments.isEmpty()) {
            EXPECT_EQ(describe(plan), c.assignments);
        }
        EXPECT_EQ(plan.code, QByteArray::fromHex(c.code));
        // The reader's code sum must equal the byte sum of the code it actually stored.
        EXPECT_EQ(plan.codeSum, Project::byteSum(plan.code));
        EXPECT_EQ(plan.dataInUse, c.data != nullptr);
        EXPECT_EQ(plan.data, c.data ? QByteArray::fromHex(c.data) : QByteArray());
    }

    // The family-5 file: its 20 project keys (the data keys set) and then its 15 option lines.
    const ProjectLoadPlan plan = *read(golden("family5_data.QMK")).plan;
    const QStringList all = describe(plan);
    ASSERT_EQ(all.size(), 35);
    // Entries 12 to 19 are the data-increase controls. Data_Increase_BCD: True sets the middle
    // button, optData_Auto_Increase(1).
    EXPECT_EQ(all.mid(12, 8), (QStringList{u"cheData_Auto_Increase.Value=1"_qs, u"texData_Auto_Increase(0).Text=0"_qs,
                                           u"texData_Auto_Increase(1).Text=2"_qs, u"texData_Auto_Increase(2).Text=7"_qs,
                                           u"texData_Auto_Increase(3).Text=1"_qs, u"optData_Auto_Increase(0).Value=0"_qs,
                                           u"optData_Auto_Increase(1).Value=1"_qs,
                                           u"optData_Auto_Increase(2).Value=0"_qs}));
    EXPECT_EQ(all.mid(20), family5Options);
    // Each assignment records the file line it came from.
    EXPECT_EQ(plan.assignments.back().line, 37); // "WDT_Prescalar: 7"
}

TEST(ProjectReader, AcceptsTheEdgeCasesOfTheCurrentFormat)
{
    // Builds a current-format file: VER, MCU_Type, the given lines, the sum line, a lower-case
    // "end" and the hex line. Lines are joined by CR LF with no line end after the hex. The
    // default sum " 3" is 1 + 2 for code 01 02.
    auto file = [](const QStringList &between, const QString &hex = u"0102"_qs, const QString &sum = u" 3"_qs) {
        return (QStringList{u"VER: 1.2"_qs, u"MCU_Type: QMK25C843RD"_qs} + between
                + QStringList{u"buffer_check_sum: "_qs + sum, u"end"_qs, hex})
            .join(u"\r\n")
            .toUtf8();
    };
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList assignments;
        const char *code;
    } cases[] = {
        // "END" in any letter case; a key in other letter case matches nothing; blank lines pass.
        {"letter case", file({u"double_speed_yes: True"_qs, u"   "_qs, u""_qs}), {}, "0102"},
        // An option key the family lacks is ignored; a project key binds in section 8 only.
        {"foreign key", file({u"Interior_Oscillate: True"_qs, u"Auto_Increase: 5"_qs}), {u"texAuto_Increase(3).Text=5"_qs}, "0102"},
        // A second MCU_Type naming the same model sets txtDevice again.
        {"same model again", file({u"MCU_Type: QMK25C843RD"_qs}), {u"txtDevice.Text=QMK25C843RD"_qs}, "0102"},
        // An odd digit count stores the last digit alone; trailing 00 pairs dropped still pass.
        {"odd digits", file({}, u"01F"_qs, u" 16"_qs), {}, "010F"},
        {"trailing zeros dropped", file({}, u"01"_qs, u" 1"_qs), {}, "01"},
        // Values: "" reads as 0, "True" as 1, whole numbers as themselves.
        {"values", file({u"Auto_Increase_Enable: 2"_qs, u"Data_Increase_Enable:"_qs, u"Auto_Increase_BCD: -1"_qs}),
         {u"cheAuto_Increase.Value=2"_qs, u"cheData_Auto_Increase.Value=0"_qs, u"optAuto_Increase(1).Value=1"_qs},
         "0102"},
        // Lines that end in LF alone, and version 2.
        {"LF lines", file({}).replace("\r\n", "\n").replace("VER: 1.2", "VER: 2"), {}, "0102"},
        // Blank lines after the code line: no data part.
        {"blank tail", file({}) + "\r\n\r\n  \r\n", {}, "0102"},
        // No sum line: the expected sum is 0.
        {"no sum line", QByteArray("VER: 1.2\r\nMCU_Type: QMK25C843RD\r\nEND\r\n0000"), {}, "0000"},
    };
    // No case here has a data part, so each plan must report data not in use.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReadResult r = read(c.bytes);
        ASSERT_TRUE(r.plan) << int(r.rejection.reason) << " line " << r.rejection.line;
        EXPECT_EQ(describe(*r.plan), c.assignments);
        EXPECT_EQ(r.plan->code, QByteArray::fromHex(c.code));
        EXPECT_FALSE(r.plan->dataInUse);
    }
}

TEST(ProjectReader, PositionsOneAndTwoAreNeverApplied)
{
    // A hand-edited file whose second line is a project key: the model comes from line 3.
    const ProjectReadResult r = read(QByteArray("VER: 1.2\r\nAuto_Increase: 9\r\nMCU_Type: QMK25C843RD\r\n"
                                                "buffer_check_sum:  0\r\nEND\r\n00"));
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(describe(*r.plan), QStringList{u"txtDevice.Text=QMK25C843RD"_qs});
}

TEST(ProjectReader, OlderFileTakesTheLastModelLineAndIgnoresUnknownKeys)
{
    // An older file has no VER line and uses "MCU type" with a blank. Two model lines name
    // different models, which the current format would refuse. Here the later one wins.
    const QByteArray bytes = "MCU type: QMK25C843RD\r\n"
                             ": 7\r\n"         // the empty key fills the VER row, never applied
                             "Colour: blue\r\n" // in neither table
                             "Option0(0): True\r\n"
                             "MCU type: QMK25C84RC\r\n"
                             "buffer_check_sum:  1\r\nEND\r\n01";
    const ProjectReadResult r = read(bytes);
    ASSERT_TRUE(r.plan);
    EXPECT_TRUE(r.plan->oldFormat);
    EXPECT_EQ(r.plan->model, u"QMK25C84RC");
    EXPECT_EQ(r.plan->device.Family, 2);
    // Family 2: Option0(0) is Double_speed_YES, from line 4; the entries the file lacks are
    // applied empty, as the conversion leaves them.
    const auto &a = r.plan->assignments;
    // The assignment is found by key, not by position, because entries the file lacks are also
    // present.
    const auto doubleSpeed = std::find_if(a.begin(), a.end(), [](const ProjectAssignment &x) { return x.key == u"Double_speed_YES"; });
    ASSERT_NE(doubleSpeed, a.end());
    EXPECT_EQ(describe(*doubleSpeed), u"Option0(0).Value=1");
    EXPECT_EQ(doubleSpeed->line, 4);
    EXPECT_EQ(describe(a.front()), u"cheAuto_Increase.Value=0");
    EXPECT_EQ(a.front().line, 0);
}

TEST(ProjectReader, AKeyBindsThroughSectionEightAndThenTheFamilysSectionToTheRowsControl)
{
    // Family 5 with one project key and one option key. The sum is 0 for the single 00 code byte.
    const QByteArray bytes = "VER: 1.2\r\nMCU_Type: QMK49C8371\r\nAuto_Increase: 5\r\nInterior_Oscillate: True\r\n"
                             "buffer_check_sum:  0\r\nEND\r\n00";
    // A key that both sections hold is applied twice, section 8 first.
    auto table = std::make_unique<OptionTable>(tables());
    // Giving section-4 row 0 the key Auto_Increase adds a second binding, to LabOption(0).Caption.
    // That is the expected middle entry.
    table->row(OptionSection::S4, 0)->Key = u"Auto_Increase"_qs;
    ProjectReadResult r = readProjectFile(bytes, *table, devices(), FakeControls());
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(describe(*r.plan), (QStringList{u"texAuto_Increase(3).Text=5"_qs, u"LabOption(0).Caption=5"_qs,
                                              u"Option0(0).Value=1"_qs}));

    // The English rows bind the same key to another control of the panel.
    auto english = std::make_unique<OptionTable>();
    // The English rows, filled fresh and without the edit. Interior_Oscillate binds to Option1(0)
    // instead of Option0(0).
    fill_option_tables(*english, 1);
    r = readProjectFile(bytes, *english, devices(), FakeControls());
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(describe(*r.plan), (QStringList{u"texAuto_Increase(3).Text=5"_qs, u"Option1(0).Value=1"_qs}));
}
