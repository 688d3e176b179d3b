// The option panel on the real window: the layout per family, the defaults it selects, the
// groups of its row boxes, and the controls the option tables name.

#include "OptionPanelWindow.h"

#include "options/tables/OptionTableBuilders.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

using paneltest::PanelWindow;
using Property = ControlIndex::Property;

namespace {

// The panel's state that a layout sets: which row boxes and buttons show, what is selected, and
// the frames and notes around them.
QStringList panelState(Controls &c)
{
    QStringList s;
    for (int n = 0; n < 14; ++n) {
        if (c.Picture2[n]->isHidden())
            continue;
        QString line = QStringLiteral("box %1 [%2]").arg(n).arg(c.LabOption[n]->text());
        for (QRadioButton *b : c.OptionRow(n))
            if (b && !b->isHidden())
                line += QStringLiteral(" %1%2").arg(b->isChecked() ? u'*' : u'-').arg(b->text());
        s << line;
    }
    return s;
}

int selectedIn(Controls &c, int n)
{
    int k = 0;
    for (QRadioButton *b : c.OptionRow(n))
        k += b && b->isChecked();
    return k;
}

} // namespace

TEST_F(PanelWindow, LayoutPerFamily)
{
    struct Case {
        const char *what;
        vb::Integer family;
        vb::Long apEnd;
        bool fixed;
        std::vector<int> boxes; // row boxes shown
        double firstTop;        // Top of the first row box
        double frame16Top;
        int frame16Border;
        bool label7, prescaler, notesInLog;
        std::vector<const char *> selected; // keys whose buttons the layout selects
    };
    // clang-format off
    const Case cases[] = {
        // what              fam apEnd  fixed boxes                          top  F16   bd L7     presc  notes  selected
        {"family 0",          0, 65535, false, {0},                          650, 1000, 0, false, false, false, {"Double_speed_NO"}},
        {"family 1",          1, 64511, false, {0},                          850, 1500, 0, false, false, false, {}},
        {"family 2",          2, 4095,  false, {0, 1, 2, 3, 4, 5, 8, 9, 10}, 290, 2970, 1, false, false, true,  {"Double_speed_NO", "Half_Gain_NO", "Disregard_P10_P11", "AUX_RAM_Enable_YES", "Clear_EEPROM_Spite", "Reset_Close_WDT_YES"}},
        {"family 4 large",    4, 14336, false, {0, 1, 2, 3, 4, 8, 9, 10, 11},350, 2970, 1, false, true,  true,  {"Exterior_Oscillate", "Disregard_P10_P11", "Clear_EEPROM_Spite", "Clear_Unused_AP_NO", "Unchangeable_WDT_NO", "Power_On_Run_WDT_NO", "Idle_Run_WDT_NO"}},
        {"family 3 14335",    3, 14335, false, {0, 1, 2, 8, 9, 10, 11},      500, 2970, 1, false, true,  true,  {"Exterior_Oscillate"}},
        {"family 5 13312",    5, 13312, false, {0, 1, 2, 8, 9, 10, 11},      500, 2970, 1, false, true,  true,  {"Exterior_Oscillate"}},
        {"family 5 13311",    5, 13311, false, {0, 1, 2, 8, 9, 10, 11},      500, 2970, 1, false, true,  true,  {"Interior_Oscillate"}},
        {"family 6",          6, 16383, false, {0, 1, 2, 3, 4, 8, 9, 10},    350, 2970, 1, false, true,  true,  {"Interior_Oscillate", "Half_Gain_NO", "EN810_200mS_YES", "Power_On_Run_WDT_NO", "Idle_Run_WDT_YES"}},
        {"family 7 16383",    7, 16383, false, {0, 1, 2, 3, 8, 9, 10, 11, 12},300, 2970, 1, true,  true,  true,  {"Exterior_Oscillate", "Clear_EEPROM_Spite", "LowU_Unwrite_YES", "LowU_Reset_YES"}},
        {"family 7 16384",    7, 16384, false, {0, 1, 2, 3, 4, 8, 9, 10, 11, 12},300, 2970, 1, true, true, true, {"Clear_Unused_AP_NO"}},
        {"fixed options",     4, 16383, true,  {0, 1, 2},                    500, 1500, 0, false, false, false, {}},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        c().textMsg->setText(QStringLiteral("earlier lines"));
        layOut(k.family, k.apEnd, k.fixed);
        std::vector<int> shown;
        for (int n = 0; n < 14; ++n)
            if (!c().Picture2[n]->isHidden())
                shown.push_back(n);
        EXPECT_EQ(shown, k.boxes);
        EXPECT_NEAR(twips(c().Picture2[k.boxes.front()], Property::Top), k.firstTop, 15);
        EXPECT_NEAR(twips(c().Frame16, Property::Top), k.frame16Top, 15);
        EXPECT_EQ(c().Frame16->property("BorderStyle").toInt(), k.frame16Border);
        EXPECT_EQ(!c().Label7->isHidden(), k.label7);
        EXPECT_EQ(!c().comWDT_Prescalar->isHidden(), k.prescaler);
        EXPECT_EQ(!c().Label20->isHidden(), k.prescaler);
        EXPECT_EQ(c().textMsg->Text().isEmpty(), !k.notesInLog);
        for (const char *key : k.selected) {
            QRadioButton *b = buttonOf(QString::fromLatin1(key));
            ASSERT_NE(b, nullptr) << key;
            EXPECT_TRUE(b->isChecked()) << key;
        }
        // No group shows two selections; the pin frames stay out of sight.
        for (int n = 0; n < 14; ++n)
            EXPECT_LE(selectedIn(c(), n), 1) << n;
        for (QWidget *frame : {c().Frame15, c().Frame20, c().Frame23})
            EXPECT_TRUE(frame->isHidden());
    }

    // Fixed options: three disabled notes and no buttons.
    EXPECT_EQ(c().LabOption[1]->text(), QString::fromUtf8("下次冷启动后P1.0/P1.1 = 0/0才可以下载程序"));
    EXPECT_FALSE(c().LabOption[0]->isEnabled());
    for (int n = 0; n < 3; ++n)
        for (QRadioButton *b : c().OptionRow(n))
            if (b) {
                EXPECT_TRUE(b->isHidden());
            }

    // Family 7's gaps: row box 2 570 below row box 1, Label7 285 below it, row box 11 900
    // below row box 10; its prescaler sits in that gap.
    layOut(7, 16384);
    const double top1 = twips(c().Picture2[1], Property::Top);
    EXPECT_NEAR(twips(c().Picture2[2], Property::Top) - top1, 570, 15);
    EXPECT_NEAR(twips(c().Label7, Property::Top) - top1, 285, 15);
    EXPECT_NEAR(twips(c().Picture2[11], Property::Top) - twips(c().Picture2[10], Property::Top), 900, 15);
    EXPECT_TRUE(c().Option12[2]->isHidden());
    EXPECT_EQ(c().Option3[0]->text(), QString::fromUtf8("清0(略耗时)"));
    EXPECT_EQ(c().Option3[2]->text(), QString::fromUtf8("不管"));
    EXPECT_TRUE(c().Option3[2]->isChecked());

    // Family 0: the note and the section's caption; the second note placed but hidden.
    layOut(0, 65535);
    EXPECT_EQ(c().LabOption[0]->text(), QString::fromUtf8("Double speed / 双倍速:"));
    EXPECT_FALSE(c().LabOptionC[0]->isHidden());
    EXPECT_TRUE(c().LabOptionC[1]->isHidden());
    EXPECT_EQ(c().LabOptionC[1]->text(), QString::fromUtf8("整个芯片才可恢复为单倍速。"));
}

TEST_F(PanelWindow, LayingOutAgainGivesTheSamePanelAndRestoresTheDefaults)
{
    for (vb::Integer family : {0, 2, 4, 6, 7}) {
        SCOPED_TRACE(family);
        layOut(family, 16384);
        const QStringList first = panelState(c());
        const QString prescaler = c().comWDT_Prescalar->currentText();
        layOut(family, 16384);
        EXPECT_EQ(panelState(c()), first);

        // The operator changes every group, then the panel is laid out again.
        for (int n = 0; n < 14; ++n)
            for (QRadioButton *b : c().OptionRow(n))
                if (b && !b->isHidden() && !b->isChecked() && b->isEnabled()) {
                    b->click();
                    break;
                }
        c().comWDT_Prescalar->setCurrentIndex(0);
        layOut(family, 16384);
        EXPECT_EQ(panelState(c()), first);
        if (family >= 3) { // the families with a prescaler row put its default back
            EXPECT_EQ(c().comWDT_Prescalar->currentText(), prescaler);
        }
    }
    // A family code outside 0..7 leaves everything hidden and cleared.
    layOut(9, 0);
    EXPECT_TRUE(panelState(c()).isEmpty());
    EXPECT_TRUE(c().Option0[1]->text().size() >= 0 && !c().Option0[1]->isChecked());
}

TEST_F(PanelWindow, RowBoxIsOneGroupThatCodeCanClear)
{
    layOut(7, 16384);
    c().Option3[0]->click();
    EXPECT_TRUE(c().Option3[0]->isChecked());
    EXPECT_FALSE(c().Option3[2]->isChecked());
    c().Option3[0]->click(); // a click on the selected button keeps it
    EXPECT_TRUE(c().Option3[0]->isChecked());
    EXPECT_TRUE(c().Option2[1]->isChecked()); // another row box keeps its choice
    c().Option3[0]->setChecked(false);         // code can clear the whole group
    EXPECT_EQ(selectedIn(c(), 3), 0);
}

TEST_F(PanelWindow, EveryControlTheTablesNameExists)
{
    const OptionTable &t = f().options.Option_Table;
    int rows = 0;
    for (int s : {0, 2, 3, 4, 5, 6, 8}) {
        const auto section = *optionSectionFromNumber(s);
        for (int r = 0; r < kOptionRowCount; ++r) {
            const OptionRow &row = *t.row(section, r);
            if (row.Control_Name.isEmpty())
                continue;
            ++rows;
            QWidget *control = w->controlIndex().find(row.Control_Name, row.Control_Index);
            ASSERT_NE(control, nullptr) << s << " " << r << " " << row.Control_Name.toStdString() << "("
                                        << row.Control_Index.toStdString() << ")";
            if (!row.Property.isEmpty() && s != 8) {
                EXPECT_TRUE(ControlIndex::has(control, *ControlIndex::propertyNamed(row.Property)))
                    << s << " " << r << " " << row.Property.toStdString();
            }
        }
    }
    EXPECT_GT(rows, 200);
}

TEST_F(PanelWindow, AppliersSetWhatTheRowSays)
{
    layOut(4, 16384);
    OptionTable &t = f().options.Option_Table;
    OptionRow &row = *t.row(OptionSection::S4, 2); // Interior_Oscillate, "Value"
    QWidget *button = c().Option0[0];
    struct Case {
        const char *property, *value;
        bool ok, checked;
    };
    const Case cases[] = {
        {"Value", "1", true, true},  {"Value", "0", true, false}, {"Value", "1", true, true},
        {"Value", "YES", true, false}, // Val gives 0
        {"value", "1", true, false},   // another case sets nothing
        {"Caption", "RC", true, false},
    };
    for (const Case &k : cases) {
        row.Property = QString::fromLatin1(k.property);
        row.Default_Value = QString::fromLatin1(k.value);
        EXPECT_EQ(panel().apply_option_row_4(button, 2), k.ok) << k.property << k.value;
        EXPECT_EQ(c().Option0[0]->isChecked(), k.checked) << k.property << k.value;
    }
    EXPECT_EQ(c().Option0[0]->text(), "RC");
    // An empty default leaves the control alone; a label refuses "Value"; a row past 55 fails.
    row.Default_Value.clear();
    row.Property = QStringLiteral("Caption");
    EXPECT_TRUE(panel().apply_option_row_4(button, 2));
    EXPECT_EQ(c().Option0[0]->text(), "RC");
    row.Property = QStringLiteral("Value");
    row.Default_Value = QStringLiteral("1");
    EXPECT_FALSE(panel().apply_option_row_4(c().LabOption[0], 2));
    EXPECT_FALSE(panel().apply_option_row_4(button, 56));
    // "Text" on the prescaler list takes one of its entries.
    OptionRow &pre = *t.row(OptionSection::S4, 45);
    pre.Default_Value = QStringLiteral("16");
    EXPECT_TRUE(panel().apply_option_row_4(c().comWDT_Prescalar, 45));
    EXPECT_EQ(c().comWDT_Prescalar->currentText(), "16");
    pre.Default_Value = QStringLiteral("3");
    EXPECT_FALSE(panel().apply_option_row_4(c().comWDT_Prescalar, 45));
    EXPECT_EQ(c().comWDT_Prescalar->currentText(), "16");
}

TEST_F(PanelWindow, StartUpLaysOutTheStoredModelsPanel)
{
    w.reset();
    testenv::clearSettings();
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"),
                               QStringLiteral("DeviceProducts"), QStringLiteral("QMK49C8974"));
    w = std::make_unique<MainWindow>();
    EXPECT_EQ(f().devices.Selected_MCU.Family, 6);
    EXPECT_FALSE(c().Picture2[4]->isHidden());
    EXPECT_TRUE(c().Picture2[5]->isHidden());
    EXPECT_TRUE(c().Option0[0]->isChecked()); // family 6: the on-chip oscillator
    EXPECT_FALSE(c().textMsg->Text().isEmpty()); // the hardware notes
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelWindow, ControlIndexFindsControlsAndReportsMisses)
{
    ControlIndex &ci = w->controlIndex();
    EXPECT_EQ(ci.find(QStringLiteral("Option3"), QStringLiteral("2")), c().Option3[2]);
    EXPECT_EQ(ci.find(QStringLiteral("LabOption"), QStringLiteral(" 11")), c().LabOption[11]);
    EXPECT_EQ(ci.find(QStringLiteral("comWDT_Prescalar")), c().comWDT_Prescalar);
    EXPECT_EQ(ci.find(QStringLiteral("Option0"), QStringLiteral("2")), nullptr); // no element 2
    EXPECT_EQ(ci.find(QStringLiteral("Option0")), nullptr);                      // an array needs its index
    EXPECT_EQ(ci.find(QStringLiteral("NoSuchControl")), nullptr);
    EXPECT_EQ(ci.find(QString(), 0), nullptr);

    using P = ControlIndex::Property;
    EXPECT_EQ(ControlIndex::propertyNamed(QStringLiteral("ListIndex")), P::ListIndex);
    EXPECT_EQ(ControlIndex::propertyNamed(QStringLiteral("value")), std::nullopt);
    struct Case {
        QWidget *control;
        P property;
        const char *value;
        bool ok;
        const char *after; // the property read back ("" when the control lacks it)
    };
    // clang-format off
    const Case cases[] = {
        {c().LabOption[0],        P::Value,     "1",     false, ""},
        {c().LabOption[0],        P::Caption,   "cap",   true,  "cap"},
        {c().comWDT_Prescalar,    P::ListIndex, "8",     false, "7"},
        {c().comWDT_Prescalar,    P::ListIndex, "2",     true,  "2"},
        {c().comWDT_Prescalar,    P::Text,      "64",    true,  "64"},
        {c().comWDT_Prescalar,    P::Text,      "65",    false, "64"},
        {c().comWDT_Prescalar,    P::ListIndex, "-1",    true,  "-1"},
        {c().cheClearAP_Buffer,   P::Value,     "2",     true,  "2"},
        {c().cheClearAP_Buffer,   P::Value,     "3",     false, "2"},
        {c().cheClearAP_Buffer,   P::Value,     "True",  false, "2"},
        {c().cheClearAP_Buffer,   P::Value,     "0",     true,  "0"},
        {c().Option1[0],          P::Value,     "True",  true,  "True"},
        {c().Option1[0],          P::Value,     "-1",    true,  "True"},
        {c().Option1[0],          P::Value,     "False", true,  "False"},
        {c().Option1[0],          P::Value,     "maybe", false, "False"},
        {c().txtDevice,           P::Text,      "X1",    true,  "X1"},
        {c().LabOption[0],        P::Text,      "X1",    false, ""},
        {c().LabOption[2],        P::Visible,   "0",     true,  "False"},
        {c().LabOption[2],        P::Enabled,   "True",  true,  "True"},
        {c().Picture2[3],         P::Top,       "600",   true,  "600"},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.control->objectName().toStdString() << " " << int(k.property) << " " << k.value);
        EXPECT_EQ(ControlIndex::set(k.control, k.property, QString::fromLatin1(k.value)), k.ok);
        EXPECT_EQ(ControlIndex::get(k.control, k.property).value_or(QString()), QString::fromLatin1(k.after));
    }
    EXPECT_FALSE(ControlIndex::set(nullptr, P::Visible, QStringLiteral("1")));

    // Setting a value raises no handler: the caller runs it.
    layOut(6, 16384);
    EXPECT_FALSE(c().Option10[0]->isEnabled());
    ASSERT_TRUE(ControlIndex::set(c().Option9[0], P::Value, QStringLiteral("True")));
    EXPECT_FALSE(c().Option10[0]->isEnabled());
    panel().Option9_Click(0);
    EXPECT_TRUE(c().Option10[0]->isEnabled());
}

// Families 3 to 5 whose code area ends below 13312 start with the on-chip RC oscillator in the
// English rows too (there its button is Option1(0), below the heading row box).
TEST_F(PanelWindow, SmallCodeAreaPreselectsTheOnChipOscillatorInBothLanguages)
{
    for (vb::Integer english : {0, 1}) {
        f().app.English_Mode = english;
        fill_option_tables(f().options.Option_Table, english);
        for (vb::Long apEnd : {13311, 13312}) {
            layOut(4, apEnd);
            const bool small = apEnd < 13312;
            EXPECT_EQ(buttonOf(QStringLiteral("Interior_Oscillate"))->isChecked(), small) << english << " " << apEnd;
            EXPECT_EQ(buttonOf(QStringLiteral("Exterior_Oscillate"))->isChecked(), !small) << english << " " << apEnd;
        }
        EXPECT_EQ(buttonOf(QStringLiteral("Interior_Oscillate")), english ? c().Option1[0] : c().Option0[0]);
    }
    f().app.English_Mode = 0;
    fill_option_tables(f().options.Option_Table, 0);
}
