// Where the option panel puts its row boxes and Frame16, per family, size and language; and the
// chip report's label column, which ends at LabLock(13).

#include "OptionFixture.h"
#include "options/ChipOptionReport.h"
#include "options/OptionPanelGeometry.h"

#include <gtest/gtest.h>

using namespace OptionPanelGeometry;

// For each model, compare the list of row boxes `row_box_places` returns, and their Tops, with the
// expected lists. Each box's Left and Width are checked as well. Switching family 4 at 14335 to
// English adds box 3 and shrinks the spacing from 460 to 350. Family 8 gets no boxes.
TEST(OptionPanelGeometry, RowBoxRunsPerFamilySizeAndLanguage)
{
    const double W = 5730; // Frame12's width: lower row boxes are W - 300 wide at Left 200
    struct Case {
        const char *what;
        Model model;
        std::vector<int> boxes;
        std::vector<double> tops;
    };
    // clang-format off
    const Case cases[] = {
        {"fixed",            {4, 16383, true, 0},  {0, 1, 2},                   {500, 1000, 1500}},
        {"0",                {0, 0, false, 0},     {0},                         {650}},
        {"1",                {1, 0, false, 1},     {0},                         {850}},
        {"2",                {2, 0, false, 0},     {0, 1, 2, 3, 4, 5, 8, 9, 10}, {290, 580, 870, 1160, 1450, 1740, 600, 920, 1240}},
        {"4 14335 Chinese",  {4, 14335, false, 0}, {0, 1, 2, 8, 9, 10, 11},     {500, 960, 1420, 450, 900, 1350, 1800}},
        {"4 14335 English",  {4, 14335, false, 1}, {0, 1, 2, 3, 8, 9, 10, 11},  {350, 700, 1050, 1400, 450, 900, 1350, 1800}},
        {"3 14336 Chinese",  {3, 14336, false, 0}, {0, 1, 2, 3, 4, 8, 9, 10, 11}, {350, 670, 990, 1310, 1630, 450, 900, 1350, 1800}},
        {"5 14336 English",  {5, 14336, false, 1}, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}, {260, 540, 820, 1100, 1380, 1660, 450, 900, 1350, 1800}},
        {"6 Chinese",        {6, 0, false, 0},     {0, 1, 2, 3, 4, 8, 9, 10},   {350, 670, 990, 1310, 1630, 450, 900, 1350}},
        {"6 English",        {6, 0, false, 1},     {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}, {260, 540, 820, 1100, 1380, 1660, 450, 900, 1350, 1800}},
        {"7 16383",          {7, 16383, false, 0}, {0, 1, 2, 3, 8, 9, 10, 11, 12}, {300, 585, 1155, 1440, 350, 800, 1250, 2150, 2600}},
        {"7 16384",          {7, 16384, false, 0}, {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}, {300, 585, 1155, 1440, 1725, 350, 800, 1250, 2150, 2600}},
        {"8",                {8, 0, false, 0},     {},                          {}},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<int> boxes;
        std::vector<double> tops;
        for (const RowBoxPlace &p : row_box_places(k.model, W)) {
            boxes.push_back(p.box);
            tops.push_back(p.Top);
            // Fixed options give every box Left 800 and Width 4000, whatever its number.
            if (k.model.Fixed_Options) {
                EXPECT_EQ(p, (RowBoxPlace{p.box, 800, p.Top, 4000}));
            } else if (p.box >= 8) {
                EXPECT_EQ(p, (RowBoxPlace{p.box, 200, p.Top, W - 300}));
            } else if (k.model.Family >= 2) {
                EXPECT_EQ(p, (RowBoxPlace{p.box, 100, p.Top, 5400}));
            }
        }
        EXPECT_EQ(boxes, k.boxes);
        EXPECT_EQ(tops, k.tops);
    }
    // Only non-fixed family 7 places Label7. Another family, or fixed options, gives nullopt.
    EXPECT_EQ(label7_top({7, 16384, false, 0}), 870.0);
    EXPECT_EQ(label7_top({6, 16384, false, 0}), std::nullopt);
    EXPECT_EQ(label7_top({7, 16384, true, 0}), std::nullopt);
}

// `frame16_place` gives Left 15 and Width W - 30 (5700). Families 0, 1 and fixed options get no
// border, at Top 1000 or 1500. Families 2 to 7 get Top 2970 with a border, and family 8 has no
// Frame16.
TEST(OptionPanelGeometry, Frame16AndThePrescalerClearOfTheRowBoxes)
{
    const double W = 5730;
    EXPECT_EQ(frame16_place({0, 0, false, 0}, W), (Frame16Place{15, 1000, W - 30, false}));
    EXPECT_EQ(frame16_place({1, 0, false, 0}, W), (Frame16Place{15, 1500, W - 30, false}));
    EXPECT_EQ(frame16_place({4, 0, true, 0}, W), (Frame16Place{15, 1500, W - 30, false}));
    for (vb::Integer family = 2; family <= 7; ++family)
        EXPECT_EQ(frame16_place({family, 0, false, 0}, W), (Frame16Place{15, 2970, W - 30, true}));
    EXPECT_EQ(frame16_place({8, 0, false, 0}, W), std::nullopt);

    // The prescaler (330 high) and its caption meet no lower row box (280 high) of the families
    // that show them, in either language, and stand above the bordered Frame16.
    for (vb::Integer family = 3; family <= 7; ++family)
        for (vb::Integer english : {0, 1})
            for (vb::Long apEnd : {0, 16384}) {
                // Every family from 3 to 7 is tried in both languages, with a code-area end of 0
                // and of 16384.
                const Model m{family, apEnd, false, english};
                const double top = prescaler_top(m);
                // The prescaler's bottom (top + 330) must not pass Frame16's Top of 2970.
                EXPECT_LE(top + 330, 2970);
                for (const RowBoxPlace &p : row_box_places(m, W))
                    if (p.box >= 8) {
                        // The prescaler must lie wholly above or wholly below each 280-high lower
                        // box.
                        EXPECT_TRUE(top + 330 <= p.Top || top >= p.Top + 280) << family << " box " << p.box;
                    }
            }
}

// A report never writes a label past LabLock(13), however many rows are set.
TEST(ChipOptionReport, LabelColumnEndsAtThirteen)
{
    // Every row of S4 is marked "1" and given padded text, so the report has more rows than its
    // label column can show.
    OptionState s = optiontest::startedState();
    for (int r = 0; r < kOptionRowCount; ++r) {
        OptionRow &row = *s.Option_Table.row(OptionSection::S4, r);
        row.Current_Value = QStringLiteral("1");
        row.Report_Text = QStringLiteral("  line %1 ").arg(r);
    }
    const ChipReportPlan p = plan_chip_report(ChipReport::EFG, s.Option_Table, 0, u"M"_qs, u"3.6"_qs, u"E"_qs);
    // The label column stops at 12 lines, while the log below takes all 56 rows.
    EXPECT_EQ(p.labelLines.size(), 12);
    EXPECT_EQ(p.labelLines.first(), "line 0");
    EXPECT_EQ(p.logText.count(QStringLiteral("\r\n")), 56); // the log takes every set row
    EXPECT_TRUE(p.logText.endsWith(QStringLiteral("\r\nline 55")));
    // The heading joins the model with the version "3.6" and appends the suffix "E" with no space.
    EXPECT_EQ(p.heading, QString::fromUtf8("  MCU: M    固件版本号: 3.6E"));
}
