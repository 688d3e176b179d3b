// The option description tables as built at start-up, in both languages: what the rows say,
// the rules that hold over every row, the fill and reset mechanism and the look-ups.

#include "options/tables/OptionTableBuilders.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

constexpr vb::Integer kChinese = 0;
constexpr vb::Integer kEnglish = 1;
const OptionSection kOptionSections[] = {OptionSection::S0, OptionSection::S1, OptionSection::S2, OptionSection::S3,
                                         OptionSection::S4, OptionSection::S5, OptionSection::S6};

// Builds a fresh table for one language, so each test and each case starts from the start-up
// content and a mutation in one case cannot leak into the next.
OptionTable filled(vb::Integer englishMode)
{
    OptionTable t;
    fill_option_tables(t, englishMode);
    return t;
}

// The expected texts hold Chinese, so the literals are read as UTF-8 rather than Latin-1.
QString q(const char *s) { return QString::fromUtf8(s); }

// Rows 0..55 of a section that hold anything at all.
int lastNonEmptyRow(const OptionTable &t, OptionSection s)
{
    // Starts at -1, so a section where no row holds anything reports -1, as sections S1 and S7
    // expect below.
    int last = -1;
    for (int r = 0; r < kOptionRowCount; ++r) {
        // Every field is checked, so a row counts as written even if only one cell, such as a bit
        // code, is set.
        for (int f = 0; f < kOptionFieldCount; ++f) {
            if (!t.row(s, r)->field(static_cast<OptionField>(f)).isEmpty())
                last = r;
        }
    }
    return last;
}

// Display columns of a text, each CJK character (and full-width sign) counting as two.
int displayColumns(const QString &s)
{
    // Each code point at or above 0x2E80 counts as two columns and anything below as one. For
    // example, "a看" gives 1 + 2 = 3.
    int n = 0;
    for (QChar c : s)
        n += c.unicode() >= 0x2E80 ? 2 : 1;
    return n;
}

} // namespace

// Checks how far each section's builder writes, per language, by the last row that has any
// non-empty field.
TEST(OptionTables, RowsWrittenPerSectionAndLanguage)
{
    struct Case {
        vb::Integer language;
        OptionSection section;
        int lastRow; // last row holding anything; every later row is empty in all fields
    };
    const Case cases[] = {
        {kChinese, OptionSection::S0, 4},  {kChinese, OptionSection::S1, -1}, {kChinese, OptionSection::S2, 44},
        {kChinese, OptionSection::S3, 45}, {kChinese, OptionSection::S4, 45}, {kChinese, OptionSection::S5, 45},
        {kChinese, OptionSection::S6, 52}, {kChinese, OptionSection::S7, -1}, {kChinese, OptionSection::S8, 20},
        {kEnglish, OptionSection::S4, 50}, {kEnglish, OptionSection::S5, 50}, {kEnglish, OptionSection::S2, 44},
    };
    for (const auto &c : cases) {
        const OptionTable t = filled(c.language);
        EXPECT_EQ(lastNonEmptyRow(t, c.section), c.lastRow) << int(c.section) << " lang " << c.language;
    }
    // The Chinese rows of family 6 leave rows 25 to 29 blank.
    const OptionTable t = filled(kChinese);
    // Comparing with a default-constructed OptionRow means every field of rows 25 to 29 must be
    // empty, even though later rows of that section are written.
    for (int r = 25; r <= 29; ++r)
        EXPECT_EQ(*t.row(OptionSection::S5, r), OptionRow{}) << r;
}

// Spot-checks single cells against exact texts. Blanks inside a text count, and an empty expected
// text means the cell must be empty.
TEST(OptionTables, QuotedCells)
{
    struct Case {
        vb::Integer language;
        OptionSection section;
        int row;
        OptionField field;
        const char *text;
    };
    using F = OptionField;
    using S = OptionSection;
    const Case cases[] = {
        {kChinese, S::S0, 2, F::Key, "Double_speed_YES"},
        {kChinese, S::S0, 4, F::Bit_Code, "0130"},
        {kChinese, S::S0, 4, F::Default_Value, "1"},
        {kChinese, S::S0, 0, F::Default_Value, "Double speed / 双倍速:"},
        {kChinese, S::S2, 28, F::Key, "Clear_EEPROM_SpiteClew"},
        {kChinese, S::S2, 23, F::Key, "AUX_RAM_Enable_Y_Clew"},
        {kChinese, S::S2, 41, F::Control_Name, "Option10"},
        {kChinese, S::S2, 41, F::Control_Index, "1"},
        {kChinese, S::S2, 11, F::Left, "90000"},
        {kChinese, S::S2, 30, F::Default_Value, "以下功能仅针对 QMK25C84RC/RD+ 系列单片机新版本C版有效"},
        {kChinese, S::S2, 44, F::Report_Text, "用户软件启动内部看门狗后:     复位关看门狗"},
        {kChinese, S::S4, 45, F::Key, "WDT_Prescalar"},
        {kChinese, S::S4, 45, F::Control_Index, ""},
        {kChinese, S::S4, 45, F::Default_Value, "256"},
        {kChinese, S::S4, 32, F::Enabled_Idle, "0"},
        {kChinese, S::S4, 22, F::Report_Text, ""},
        {kEnglish, S::S4, 0, F::Default_Value, "--- During Next Power-Up ---"},
        {kEnglish, S::S4, 50, F::Key, "WDT_Prescalar"},
        {kEnglish, S::S4, 50, F::Report_Text, "Pre-scale value of Watchdog timer:"},
        {kEnglish, S::S4, 7, F::Control_Name, "Option1"},
        {kChinese, S::S5, 37, F::Key, "Power_On_Run_WDT_YES"},
        {kChinese, S::S5, 42, F::Default_Value, "1"},
        {kEnglish, S::S5, 42, F::Key, "Power_On_Run_WDT_YES"},
        {kEnglish, S::S5, 47, F::Default_Value, "0"},
        {kEnglish, S::S5, 31, F::Left, "90000"},
        {kEnglish, S::S5, 30, F::Control_Index, "8"},
        {kEnglish, S::S5, 27, F::Report_Text, "During reset increase additional time:YES"},
        {kChinese, S::S6, 52, F::Key, "LowU_Reset_NO"},
        {kChinese, S::S6, 42, F::Control_Index, ""},
        {kChinese, S::S6, 37, F::Property, "Caption"},
        {kChinese, S::S6, 19, F::Bit_Code, "0810"},
        {kChinese, S::S6, 17, F::Bit_Code, "0840"},
        {kChinese, S::S6, 21, F::Bit_Code, "0841"},
        {kChinese, S::S6, 20, F::Control_Index, "2"},
        {kChinese, S::S6, 29, F::Enabled_Idle, "0"},
        {kChinese, S::S6, 28, F::Enabled_Idle, "1"},
        {kChinese, S::S8, 3, F::Key, "Dtat_File_Name"},
        {kChinese, S::S8, 9, F::Control_Index, "3"},
        {kChinese, S::S8, 1, F::Default_Value, "File Buffer:"},
        {kChinese, S::S8, 18, F::Default_Value, "1"},
    };
    const OptionTable zh = filled(kChinese);
    const OptionTable en = filled(kEnglish);
    for (const auto &c : cases) {
        const OptionTable &t = c.language == kChinese ? zh : en;
        // cell takes field, row, section in that order, unlike row(section, r).
        EXPECT_EQ(t.cell(c.field, c.row, c.section), q(c.text))
            << "section " << int(c.section) << " row " << c.row << " field " << int(c.field);
    }
}

// Rules that hold over every row of every section in both languages.
TEST(OptionTables, InvariantsOverAllRows)
{
    // A bit code is four digits: a two-digit byte, a one-digit bit and a one-digit value. For
    // example, "0130" gives byte 01, bit 3, value 0.
    static const QRegularExpression kCode(QStringLiteral("^(\\d\\d)(\\d)(\\d)$"));
    for (vb::Integer language : {kChinese, kEnglish}) {
        const OptionTable t = filled(language);
        for (int s = 0; s < kOptionSectionCount; ++s) {
            const auto section = static_cast<OptionSection>(s);
            // The sets are rebuilt for each section, so codes and keys must be unique within a
            // section but may repeat across sections.
            QSet<QString> codes;
            QSet<QString> optionKeys;
            QHash<QString, int> preselectedPerButtonArray;
            int prescalerRows = 0;
            for (int r = 0; r < kOptionRowCount; ++r) {
                const OptionRow &row = *t.row(section, r);
                const auto where = testing::Message() << "lang " << language << " section " << s << " row " << r;
                for (int f = 0; f < kOptionFieldCount; ++f) {
                    const QString &cell = row.field(static_cast<OptionField>(f));
                    // Every stored cell already equals its trimmed form, so no reader needs to
                    // trim.
                    EXPECT_EQ(cell, vb::Trim(cell)) << where << " field " << f;
                }
                EXPECT_EQ(row.Current_Value, QString()) << where;
                EXPECT_EQ(row.Height, QString()) << where;
                // The busy and locked visibility columns must mirror Visible, and the two
                // disabled-mode enabling columns must agree.
                EXPECT_EQ(row.Visible_Busy, row.Visible) << where;
                EXPECT_EQ(row.Visible_Locked, row.Visible) << where;
                EXPECT_EQ(row.Enabled_Busy, row.Enabled_Locked) << where;
                // The prescaler row is driven by a combo box, so it carries no bit code and is
                // exempt from the option-button rules below.
                if (row.Key == u"WDT_Prescalar") {
                    ++prescalerRows;
                    EXPECT_EQ(row.Bit_Code, QString()) << where;
                    EXPECT_EQ(row.Control_Name, u"comWDT_Prescalar") << where;
                }
                // Rows without a bit code, such as labels, notes and the prescaler, skip every
                // option-button rule.
                if (row.Bit_Code.isEmpty())
                    continue;
                // Byte 0..16, bit 0..7 (bit 8 would clear a whole byte), value 0 or 1.
                const auto m = kCode.match(row.Bit_Code);
                // ASSERT stops at the first malformed code, since the captures of a failed match
                // would make the range checks meaningless.
                ASSERT_TRUE(m.hasMatch()) << where << " code " << row.Bit_Code.toStdString();
                EXPECT_LE(m.captured(1).toInt(), 16) << where;
                EXPECT_LE(m.captured(2).toInt(), 7) << where;
                EXPECT_LE(m.captured(3).toInt(), 1) << where;
                EXPECT_FALSE(codes.contains(row.Bit_Code)) << where << " repeats its code";
                codes.insert(row.Bit_Code);
                EXPECT_FALSE(optionKeys.contains(row.Key)) << where << " repeats its key";
                optionKeys.insert(row.Key);
                EXPECT_EQ(row.Property, u"Value") << where;
                EXPECT_EQ(row.Control_Type, u"OptionButton") << where;
                EXPECT_EQ(row.Enabled_Busy, u"0") << where;
                EXPECT_TRUE(row.Default_Value == u"0" || row.Default_Value == u"1") << where;
                // Only default "1" rows increase the count. The "+= 0" branch still inserts the
                // button array, so an array with no preselected row shows up as 0 and fails the
                // check of exactly one.
                if (row.Default_Value == u"1")
                    ++preselectedPerButtonArray[row.Control_Name];
                else
                    preselectedPerButtonArray[row.Control_Name] += 0;
            }
            for (auto it = preselectedPerButtonArray.cbegin(); it != preselectedPerButtonArray.cend(); ++it)
                EXPECT_EQ(it.value(), 1) << "lang " << language << " section " << s << " " << it.key().toStdString();
            // Exactly one prescaler row is expected in each of sections 3 to 6 and none elsewhere.
            const bool hasPrescaler = s >= 3 && s <= 6;
            EXPECT_EQ(prescalerRows, hasPrescaler ? 1 : 0) << "section " << s;
        }
    }
}

// Sections 3 and 4 must match row for row in both languages.
TEST(OptionTables, SectionsThreeAndFourAreEqual)
{
    for (vb::Integer language : {kChinese, kEnglish}) {
        const OptionTable t = filled(language);
        for (int r = 0; r < kOptionRowCount; ++r)
            EXPECT_EQ(*t.row(OptionSection::S3, r), *t.row(OptionSection::S4, r)) << r;
    }
}

TEST(OptionTables, ReportTextsLineUp)
{
    // Section 0: both report lines are 36 characters, the choice ending in the same column.
    const OptionTable zh = filled(kChinese);
    // Lengths are in QString units, so each of rows 1 to 4 must be 36 UTF-16 units long.
    for (int r : {1, 2, 3, 4})
        EXPECT_EQ(zh.cell(OptionField::Report_Text, r, OptionSection::S0).size(), 36) << r;

    // Families 3 to 5: YES/NO after exactly 37 characters (English), 40 display columns (Chinese).
    static const QRegularExpression kTail(QStringLiteral("   +(YES|NO)$"));
    const OptionTable en = filled(kEnglish);
    int english = 0;
    int chinese = 0;
    for (int r = 0; r < kOptionRowCount; ++r) {
        const QString e = en.cell(OptionField::Report_Text, r, OptionSection::S4);
        if (const auto m = kTail.match(e); m.hasMatch()) {
            // capturedStart(1) is the index of YES or NO, so exactly 37 characters come before it.
            EXPECT_EQ(m.capturedStart(1), 37) << e.toStdString();
            ++english;
        }
        const QString c = zh.cell(OptionField::Report_Text, r, OptionSection::S4);
        if (const auto m = kTail.match(c); m.hasMatch()) {
            // Chinese texts are measured in display columns, since CJK characters take two, so the
            // text before YES or NO must fill 40 columns.
            EXPECT_EQ(displayColumns(c.left(m.capturedStart(1))), 40) << c.toStdString();
            ++chinese;
        }
    }
    // These counts keep the loop from passing without checking anything if the regex stopped
    // matching: 12 English and 16 Chinese rows must be aligned.
    EXPECT_EQ(english, 12);
    EXPECT_EQ(chinese, 16);

    // Family 6: the blank runs in front of the last word, Chinese and English.
    struct Run {
        const char *key;
        int chinese, english;
    };
    // Each entry is the number of blanks before the final word in each language. A value of -1
    // skips that language.
    const Run runs[] = {
        {"Half_Gain_NO", 19, 17},         {"Half_Gain_YES", 20, 18},       {"Clear_EEPROM_00H", 1, 2},
        {"Clear_EEPROM_Spite", 2, 2},     {"Unchangeable_WDT_YES", 6, 8},  {"Unchangeable_WDT_NO", 7, 8},
        {"Power_On_Run_WDT_YES", 4, 13},  {"Power_On_Run_WDT_NO", 5, 13},  {"Idle_Run_WDT_YES", 6, 5},
        {"Idle_Run_WDT_NO", 7, 5},        {"EN810_200mS_YES", -1, 0},      {"EN810_200mS_NO", -1, 0},
    };
    for (const auto &run : runs) {
        for (vb::Integer language : {kChinese, kEnglish}) {
            const int expected = language == kChinese ? run.chinese : run.english;
            if (expected < 0)
                continue;
            const OptionTable &t = language == kChinese ? zh : en;
            // Family 6 is looked up by key, giving the row index inside its section S5.
            const auto row = findOptionRow(t, McuFamily(6), q(run.key));
            ASSERT_TRUE(row) << run.key;
            const QString text = t.cell(OptionField::Report_Text, *row, OptionSection::S5);
            const auto m = QRegularExpression(QStringLiteral("( +)(?:YES|NO|High gain|Low gain)$")).match(text);
            // A text with no matching tail counts as zero blanks, which is what the English EN810
            // rows expect.
            const int blanks = m.hasMatch() ? int(m.capturedLength(1)) : 0;
            EXPECT_EQ(blanks, expected) << run.key << " lang " << language << ": " << text.toStdString();
        }
    }
}

// English sections 4 and 5 run to row 50, while Chinese ones stop at 45. Equality for rows 46 to
// 50 therefore requires the Chinese builders to empty rows the English fill left behind.
TEST(OptionTables, LanguageSwitchLeavesNoRowsOfTheOtherLanguage)
{
    OptionTable t = filled(kEnglish);
    fill_option_table_3_4(t, kChinese);
    fill_option_table_5(t, kChinese);
    const OptionTable zh = filled(kChinese);
    for (int r = 0; r < kOptionRowCount; ++r) {
        EXPECT_EQ(*t.row(OptionSection::S4, r), *zh.row(OptionSection::S4, r)) << r;
        EXPECT_EQ(*t.row(OptionSection::S5, r), *zh.row(OptionSection::S5, r)) << r;
    }
}

TEST(OptionTables, ResetEmptiesOnlyTheFamilysValueColumn)
{
    // These are the last rows per section whose Current_Value a reset clears. Sections 3 and 4
    // reach 55 although their last non-empty row is 45 or 50, so the reset covers rows that hold
    // nothing.
    const int kLastWrittenRow[kOptionSectionCount] = {4, -1, 44, 55, 55, 50, 52, -1, 20};
    struct Case {
        vb::Integer family;
        std::vector<OptionSection> emptied;
    };
    // Families 3 and 5 clear both sections 3 and 4. Families 1, 8 and -1 clear nothing.
    const Case cases[] = {
        {0, {OptionSection::S0}}, {1, {}}, {2, {OptionSection::S2}}, {3, {OptionSection::S3, OptionSection::S4}},
        {5, {OptionSection::S3, OptionSection::S4}}, {6, {OptionSection::S5}}, {7, {OptionSection::S6}}, {8, {}}, {-1, {}},
    };
    for (vb::Integer language : {kChinese, kEnglish}) {
        for (const auto &c : cases) {
            OptionTable t = filled(language);
            for (int s = 0; s < kOptionSectionCount; ++s) {
                for (int r = 0; r < kOptionRowCount; ++r) {
                    // Every cell gets a marker first, so the checks can tell which Current_Value
                    // cells the reset emptied and that Report_Text was never touched.
                    t.setCell(OptionField::Current_Value, r, static_cast<OptionSection>(s), QStringLiteral("x"));
                    t.setCell(OptionField::Report_Text, r, static_cast<OptionSection>(s), QStringLiteral("kept"));
                }
            }
            reset_option_values(t, McuFamily(c.family), language);
            for (int s = 0; s < kOptionSectionCount; ++s) {
                const auto section = static_cast<OptionSection>(s);
                const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), section) != c.emptied.end();
                for (int r = 0; r < kOptionRowCount; ++r) {
                    // A builder rewrites only the rows that its section writes.
                    const bool cleared = emptied && r <= kLastWrittenRow[s];
                    EXPECT_EQ(t.cell(OptionField::Current_Value, r, section), cleared ? QString() : u"x"_qs)
                        << "family " << c.family << " section " << s << " row " << r;
                    EXPECT_EQ(t.cell(OptionField::Report_Text, r, section), u"kept"_qs);
                }
            }
        }
    }
}

TEST(OptionTables, SectionOfFamilyAndKeyLookUps)
{
    // Families 3, 4 and 5 share section 4. Families outside 0 to 7 give -1.
    const vb::Integer sections[] = {0, 1, 2, 4, 4, 4, 5, 6};
    for (vb::Integer family = 0; family < 8; ++family)
        EXPECT_EQ(get_option_table_index(McuFamily(family)), sections[family]) << family;
    EXPECT_EQ(get_option_table_index(McuFamily(8)), -1);
    EXPECT_EQ(get_option_table_index(McuFamily(-1)), -1);

    const OptionTable t = filled(kChinese);
    struct Case {
        vb::Integer section;
        const char *name;
        bool found;
    };
    // Name matching is exact, including case and trailing blanks. An empty name is found in
    // sections that have rows with an empty key, and section 9 and section -1 find nothing.
    const Case cases[] = {
        {0, "Double_speed_YES", true},  {0, "Double_speed_Clew", true}, {0, "Interior_Oscillate", false},
        {1, "Double_speed_YES", false}, {2, "Double_speed_YES", true},  {2, "double_speed_yes", false},
        {2, "Double_speed_YES ", false}, {2, "Interior_Oscillate", false}, {2, "", true},  // rows 45..55 are empty
        {6, "", true},                  {6, "Double_speed_YES", false}, {8, "MCU_Type", true},
        {8, "Double_speed_YES", false}, {9, "MCU_Type", false},         {-1, "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(is_option_in_table(t, c.section, q(c.name)), c.found) << c.section << " '" << c.name << "'";

    // The family is mapped to its section first, so family 7 searches section 6, where the key
    // sits at row 34.
    EXPECT_EQ(findOptionRow(t, McuFamily(7), QStringLiteral("Power_On_Run_WDT_YES")), 34);
    EXPECT_EQ(findOptionRow(t, McuFamily(7), QStringLiteral("Double_speed_YES")), std::nullopt);
    // Family 1, whose section holds no written rows, gives no row for an empty key.
    EXPECT_EQ(findOptionRow(t, McuFamily(1), QString()), std::nullopt);
}

#include "options/tables/OptionSourceRows.h"

TEST(OptionTables, CellsAreStoredTrimmedOfBlanks)
{
    // Text fields are trimmed when read: blank-only cells become empty, and inner runs stay, as "
    // a  b  " gives "a  b".
    const OptionSourceRow padded{" Clew ", "LabOption", "Label", " ", "Caption   ", "  a  b  ", "101010",
                                 "", "0", "90000", "   ", nullptr};
    EXPECT_EQ(padded.cell(OptionField::Key), u"Clew"_qs);
    EXPECT_EQ(padded.cell(OptionField::Control_Index), QString());
    EXPECT_EQ(padded.cell(OptionField::Property), u"Caption"_qs);
    EXPECT_EQ(padded.cell(OptionField::Default_Value), u"a  b"_qs);
    EXPECT_EQ(padded.cell(OptionField::Report_Text), QString());
    EXPECT_EQ(padded.cell(OptionField::Bit_Code), QString());
    EXPECT_EQ(padded.cell(OptionField::Enabled_Idle), u"0"_qs);
    EXPECT_EQ(padded.cell(OptionField::Visible_Busy), u"1"_qs);
    // vb::Trim removes spaces only, so tabs survive, and stored cells that need other whitespace
    // keep it.
    EXPECT_EQ(vb::Trim(u"\t x \t"_qs), u"\t x \t"_qs); // blanks only, as the stored texts need

    // A value-initialized source row reads as empty in every field.
    const OptionSourceRow blank{};
    for (int f = 0; f < kOptionFieldCount; ++f)
        EXPECT_EQ(blank.cell(static_cast<OptionField>(f)), QString()) << f;

    OptionTable t;
    // Filling section 0 with field indices 19 and -1 must leave the table equal to a default one.
    fill_option_table_0_field(t, 19);
    fill_option_table_0_field(t, -1);
    EXPECT_EQ(t, OptionTable{});
}
