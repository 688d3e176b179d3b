// The option panel's layout for the selected model, the row appliers and the panel reader.

#include "options/OptionPanel.h"

#include "form/ControlIndex.h"
#include "form/WidgetTwips.h"
#include "options/HardwareNotes.h"
#include "options/OptionPanelGeometry.h"
#include "options/tables/OptionTableBuilders.h"
#include "platform/TextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using Property = ControlIndex::Property;

// A frame's BorderStyle: 0 none, 1 a single line. Kept as a property too, for reading back.
void setBorderStyle(QGroupBox *frame, int style)
{
    // The number is stored as a property so it can be read back later. The style sheet uses an
    // objectName selector, so it applies to this frame only and not to group boxes nested inside
    // it.
    frame->setProperty("BorderStyle", style);
    frame->setStyleSheet(style == 0 ? QStringLiteral("QGroupBox#%1 { border: none; }").arg(frame->objectName())
                                    : QStringLiteral("QGroupBox#%1 { border: 1px solid palette(mid); }").arg(frame->objectName()));
}

OptionPanelGeometry::Model modelOf(const Form &f)
{
    // Fixed_Options becomes a bool by comparing it with vb::False, so any other value counts as a
    // fixed-options model.
    const DeviceRecord &m = f.devices.Selected_MCU;
    return {m.Family, m.AP_End, m.Fixed_Options != vb::False, f.app.English_Mode};
}

} // namespace

OptionPanel::OptionPanel(Form &form, ControlIndex &controls, HardwareNotes &notes, QObject *parent)
    : QObject(parent), f(form), m_controls(controls), m_notes(notes)
{
}

// --- Layout ------------------------------------------------------------------------------------

void OptionPanel::reset_panel()
{
    // The panel is blanked before every layout, and each family branch then shows only its own
    // controls. Row buttons 0..7 are unchecked and hidden, and the row boxes lose their frame
    // shape. Label7 is not hidden here, so branches that do not use it hide it themselves.
    Controls &c = f.c;
    c.textMsg->setText(QString());
    for (QLabel *l : c.LabOptionC)
        l->hide();
    for (int n = 0; n <= 7; ++n) {
        auto &row = c.OptionRow(n);
        for (int k = 0; k < 2; ++k) {
            row[k]->setChecked(false);
            row[k]->hide();
        }
    }
    // Only Option2[2] and Option12[2] are unchecked; Option3[2] and Option5[2] are just hidden.
    c.Option2[2]->setChecked(false);
    c.Option2[2]->hide();
    c.Option3[2]->hide();
    c.Option5[2]->hide();
    c.Option12[2]->setChecked(false);
    for (QFrame *box : c.Picture2) {
        box->hide();
        box->setFrameShape(QFrame::NoFrame);
    }
    for (QWidget *w : {static_cast<QWidget *>(c.Frame15), static_cast<QWidget *>(c.Frame20),
                       static_cast<QWidget *>(c.Frame23), static_cast<QWidget *>(c.Picture4),
                       static_cast<QWidget *>(c.Picture7), static_cast<QWidget *>(c.comWDT_Prescalar),
                       static_cast<QWidget *>(c.Label20)})
        w->hide();
}

void OptionPanel::show_row_boxes()
{
    Controls &c = f.c;
    // Frame12's width decides the width of the lower row boxes, which the geometry sets 300
    // narrower (for example 5700 gives 5400).
    const double frame12Width = WidgetTwips::rectOf(c.Frame12).Width;
    const auto model = modelOf(f);
    // Each place names a Picture2 index. The LabOption with the same index goes to Left 0, Top 0
    // and is shown with its box; its width is kept from before.
    for (const auto &p : OptionPanelGeometry::row_box_places(model, frame12Width)) {
        QFrame *box = c.Picture2[static_cast<std::size_t>(p.box)];
        box->show();
        auto r = WidgetTwips::rectOf(box);
        r.Left = p.Left;
        r.Top = p.Top;
        r.Width = p.Width;
        WidgetTwips::place(box, r);
        QLabel *label = c.LabOption[static_cast<std::size_t>(p.box)];
        auto l = WidgetTwips::rectOf(label);
        l.Left = 0;
        l.Top = 0;
        WidgetTwips::place(label, l);
        label->show();
        // Family 7: the note in the gap above row box 2.
        if (p.box == 2) {
            // Only family 7 without fixed options gets a value here (300 + 285 + 285 = 870), so no
            // other model shows Label7 from here.
            if (const auto top = OptionPanelGeometry::label7_top(model)) {
                WidgetTwips::setTop(c.Label7, *top);
                c.Label7->setText(QString::fromUtf8("     如需低功耗,16MHz 以下振荡器增益可选 1/2 gain"));
                c.Label7->show();
            }
        }
    }
}

void OptionPanel::show_prescaler()
{
    // The value is 1700 for family 7 and 2190 otherwise, so on other models Label20 lands at 2230.
    const double top = OptionPanelGeometry::prescaler_top(modelOf(f));
    WidgetTwips::setTop(f.c.comWDT_Prescalar, top);
    WidgetTwips::setTop(f.c.Label20, top + 40);
    f.c.comWDT_Prescalar->show();
    f.c.Label20->show();
}

void OptionPanel::place_frame16()
{
    const auto place = OptionPanelGeometry::frame16_place(modelOf(f), WidgetTwips::rectOf(f.c.Frame12).Width);
    // A nullopt means a family code outside 0..7 without fixed options, and Frame16 is then left
    // where it is.
    if (!place)
        return;
    auto r = WidgetTwips::rectOf(f.c.Frame16);
    r.Left = place->Left;
    r.Top = place->Top;
    r.Width = place->Width;
    WidgetTwips::place(f.c.Frame16, r);
    // Only families 2 to 7 without fixed options get the single-line border.
    setBorderStyle(f.c.Frame16, place->bordered ? 1 : 0);
}

bool OptionPanel::lay_out_fixed_options()
{
    Controls &c = f.c;
    // False lets build_option_panel go on to its family branch; true means this three-note layout
    // is the whole panel.
    if (f.devices.Selected_MCU.Fixed_Options == vb::False)
        return false;
    const bool english = f.app.English_Mode != 0;
    const char *notes[3][2] = {
        {"下次冷启动后使用外部晶体或时钟", "Next download Use Exterior Crystal OSC."},
        {"下次冷启动后P1.0/P1.1 = 0/0才可以下载程序", "P1.0 and P1.1 Must Connect to ground."},
        {"下次上电后内部看门狗未启动", "Next Cold Start watchdog did not start."},
    };
    for (int i = 0; i < 3; ++i)
        c.LabOption[i]->setText(QString::fromUtf8(notes[i][english ? 1 : 0]));
    // With Fixed_Options set, this places three boxes at Tops 500, 1000 and 1500. The notes are
    // widened to 4000 and disabled afterwards, because the placing keeps each label's old width.
    show_row_boxes();
    for (int i = 0; i < 3; ++i) {
        WidgetTwips::setWidth(c.LabOption[i], 4000);
        c.LabOption[i]->setEnabled(false);
    }
    // Hidden here because reset_panel leaves Label7 as it was, so it could still be showing from
    // an earlier family 7 layout.
    c.Label7->hide();
    place_frame16();
    return true;
}

void OptionPanel::row_pass(OptionSection section, int lastRow)
{
    // Field, then the property it sets, in this order.
    struct Move {
        OptionField field;
        Property property;
    };
    static const Move moves[] = {
        {OptionField::Visible, Property::Visible}, {OptionField::Enabled_Idle, Property::Enabled},
        {OptionField::Height, Property::Height},   {OptionField::Width, Property::Width},
        {OptionField::Top, Property::Top},         {OptionField::Left, Property::Left},
    };
    // Rows are walked from 0 until lastRow or the first row the section lacks. The default is
    // applied before the layout fields, and a field left empty keeps the control's current
    // property. Enabled comes from Enabled_Idle here, and enable_option_panel later replaces it
    // for the current UI mode.
    for (int r = 0; r <= lastRow; ++r) {
        const OptionRow *row = f.options.Option_Table.row(section, r);
        if (!row)
            break;
        QWidget *control = m_controls.find(row->Control_Name, row->Control_Index);
        if (!control)
            continue; // a row whose control cannot be found applies nothing
        // The result is ignored, so a refused default still gets its layout fields applied.
        if (!row->Default_Value.isEmpty())
            apply_option_row(section, control, r); // a refused default is skipped
        for (const Move &m : moves) {
            const QString &text = row->field(m.field);
            if (!text.isEmpty())
                ControlIndex::set(control, m.property, text);
        }
    }
}

bool OptionPanel::apply_option_row(OptionSection section, QWidget *control, int row)
{
    const OptionRow *r = f.options.Option_Table.row(section, row);
    if (!r || !control)
        return false;
    // An empty default counts as success and sets nothing.
    if (r->Default_Value.isEmpty())
        return true;
    if (r->Property == QLatin1String("Value")) {
        // vb::Val turns the text into a number, and the number is written back as text. For
        // example, "1" selects the button and then runs its handler, while "0" clears it and runs
        // nothing.
        const double v = vb::Val(r->Default_Value);
        if (!ControlIndex::set(control, Property::Value, QString::number(v)))
            return false;
        // Selecting an option button from code runs its click handler, as the operator's click
        // does; Qt raises none, so it is called here.
        if (v != 0)
            run_click_handler(control);
        return true;
    }
    if (r->Property == QLatin1String("Text"))
        return ControlIndex::set(control, Property::Text, r->Default_Value);
    if (r->Property == QLatin1String("Caption"))
        return ControlIndex::set(control, Property::Caption, r->Default_Value);
    return true; // any other property name sets nothing
}

void OptionPanel::run_click_handler(QWidget *control)
{
    const Controls &c = f.c;
    // Only Option9 and Option10 are dispatched; any other control gets no handler. Those handlers
    // can call enable_option_panel, even while row_pass is still part-way through.
    for (int k = 0; k < 2; ++k) {
        if (control == c.Option9[k])
            Option9_Click(k);
        else if (control == c.Option10[k])
            Option10_Click(k);
    }
}

void OptionPanel::show_settings_block()
{
    Controls &c = f.c;
    for (QWidget *w : {static_cast<QWidget *>(c.Lab_485_pin), static_cast<QWidget *>(c.opt_485_pin[0]),
                       static_cast<QWidget *>(c.opt_485_pin[1]), static_cast<QWidget *>(c.comb_485_pin),
                       static_cast<QWidget *>(c.Label2[25]), static_cast<QWidget *>(c.picBeep),
                       static_cast<QWidget *>(c.Label6), static_cast<QWidget *>(c.comDalay_ReDownLoad)})
        w->show();
}

void OptionPanel::place_pin_boxes()
{
    Controls &c = f.c;
    // Picture4 goes to 500,100 and Picture7 to 500,380.
    const double top = 100, left = 500;
    WidgetTwips::setTop(c.Picture4, top);
    WidgetTwips::setLeft(c.Picture4, left);
    c.Picture4->show();
    // The logic box one row under the pin box.
    WidgetTwips::setTop(c.Picture7, top + 280);
    WidgetTwips::setLeft(c.Picture7, left);
    c.Picture7->show();
}

void OptionPanel::select_on_chip_oscillator()
{
    // Models of families 3 to 5 whose code area ends below 13312 start with the on-chip RC
    // oscillator, in either language.
    const McuFamily family(f.devices.Selected_MCU.Family);
    const auto r = findOptionRow(f.options.Option_Table, family, QStringLiteral("Interior_Oscillate"));
    if (!r)
        return;
    // The row index is looked up in section S4, the section that families 3 to 5 use in their row
    // pass.
    const OptionRow *row = f.options.Option_Table.row(OptionSection::S4, *r);
    if (QWidget *button = m_controls.find(row->Control_Name, row->Control_Index)) {
        // This runs after row_pass, so it overrides whatever oscillator default the table chose.
        ControlIndex::set(button, Property::Value, QStringLiteral("True"));
        run_click_handler(button);
    }
}

void OptionPanel::build_option_panel()
{
    Controls &c = f.c;
    // Because the panel is reset first, any earlier layout leaves nothing behind, whichever family
    // it was built for.
    reset_panel();
    if (lay_out_fixed_options())
        return; // the three notes stay disabled: no enabling pass

    const bool english = f.app.English_Mode != 0;
    const vb::Integer family = f.devices.Selected_MCU.Family;
    switch (family) {
    case 0:
        place_frame16();
        show_row_boxes();
        WidgetTwips::setWidth(c.LabOption[0], 2600);
        c.LabOption[0]->setText(english ? QStringLiteral("         Double speed:") : QString::fromUtf8("Double speed / 双倍速:"));
        c.LabOption[0]->setEnabled(true);
        // The row pass follows the box placing, so a control named in a row gets its Top, Left and
        // size from the table.
        row_pass(OptionSection::S0, 4);
        WidgetTwips::setTop(c.LabOptionC[0], 1200);
        WidgetTwips::setLeft(c.LabOptionC[0], 150);
        WidgetTwips::setLeft(c.LabOptionC[1], 150);
        WidgetTwips::setTop(c.LabOptionC[1], 1200);
        c.LabOptionC[0]->setText(QString::fromUtf8("注:一旦烧录双倍速,由编程器擦除整个芯片才可恢复为单倍速"));
        WidgetTwips::setWidth(c.LabOptionC[0], 5400);
        c.LabOptionC[1]->setText(QString::fromUtf8("整个芯片才可恢复为单倍速。"));
        c.LabOptionC[0]->setEnabled(true);
        c.LabOptionC[1]->setEnabled(true);
        c.LabOptionC[0]->show();
        c.LabOptionC[1]->hide();
        c.LabOptionC[0]->raise();
        c.Label7->hide();
        break;
    case 1:
        show_row_boxes();
        WidgetTwips::setWidth(c.LabOption[0], 3600);
        c.LabOption[0]->setText(QString::fromUtf8("双倍速、加密位只能由编程器擦除、读、写。"));
        c.LabOption[0]->setEnabled(true);
        c.Label7->hide();
        place_frame16();
        break;
    case 2:
        m_notes.show_hardware_notes();
        c.Frame16->show();
        c.Label20->hide();
        c.comWDT_Prescalar->hide();
        show_settings_block();
        c.Label7->hide();
        show_row_boxes();
        // Each family walks its own section up to its own last row: S2 to 44, S4 to 55, S5 to 50
        // and S6 to 52.
        row_pass(OptionSection::S2, 44);
        place_pin_boxes();
        place_frame16();
        break;
    case 3:
    case 4:
    case 5:
        m_notes.show_hardware_notes();
        c.Frame16->show();
        show_settings_block();
        c.Label7->hide();
        show_row_boxes();
        c.Label20->show();
        row_pass(OptionSection::S4, 55);
        place_pin_boxes();
        place_frame16();
        show_prescaler();
        // For example, AP_End 12288 selects the on-chip oscillator, while 13312 keeps the table
        // default.
        if (f.devices.Selected_MCU.AP_End < 13312)
            select_on_chip_oscillator();
        break;
    case 6:
        m_notes.show_hardware_notes();
        c.Frame16->show();
        c.Label7->hide();
        show_row_boxes();
        c.Label20->show();
        row_pass(OptionSection::S5, 50);
        place_pin_boxes();
        place_frame16();
        show_prescaler();
        break;
    case 7:
        m_notes.show_hardware_notes();
        c.Frame16->show();
        show_settings_block();
        c.Option12[2]->hide();
        show_row_boxes(); // with Label7 in the gap above row box 2
        c.Picture2[13]->hide();
        c.Label20->show();
        row_pass(OptionSection::S6, 52);
        place_pin_boxes();
        place_frame16();
        show_prescaler();
        break;
    default:
        break;
    }
    // This comes last so the enable flags for the current UI mode override the Enabled_Idle values
    // written by the row pass.
    enable_option_panel();
}

// --- Reading the panel -------------------------------------------------------------------------

void OptionPanel::read_option_panel()
{
    const McuFamily family(f.devices.Selected_MCU.Family);
    const auto fs = familySection(family);
    // A family with no option section leaves the value column untouched.
    if (!fs)
        return;
    OptionTable &table = f.options.Option_Table;
    // The values are reset first, so every row that is not read below keeps its reset value.
    reset_option_values(table, family, f.app.English_Mode);
    // Family codes 3 and above have the prescaler row, and it stores the combo's list index.
    const bool hasPrescaler = family.code >= 3;
    for (int r = 0; r <= fs->lastRow; ++r) {
        OptionRow &row = *table.row(fs->section, r);
        if (hasPrescaler && row.Key == QLatin1String("WDT_Prescalar")) {
            // The prescaler control is found by name alone. If it cannot be read, Current_Value
            // keeps its reset value.
            if (const auto index = ControlIndex::get(m_controls.find(row.Control_Name), Property::ListIndex))
                row.Current_Value = *index;
            continue;
        }
        if (row.Bit_Code.isEmpty())
            continue;
        QWidget *control = m_controls.find(row.Control_Name, row.Control_Index);
        std::optional<QString> value;
        // Only the Caption and Value properties are read; a row with any other property keeps its
        // reset value.
        if (row.Property == QLatin1String("Caption"))
            value = ControlIndex::get(control, Property::Caption);
        else if (row.Property == QLatin1String("Value"))
            value = ControlIndex::get(control, Property::Value);
        if (value)
            row.Current_Value = *value;
    }
}

std::optional<QString> OptionPanel::prescalerText() const
{
    // The composer reads this combo text through OptionPanelReader.
    return ControlIndex::get(f.c.comWDT_Prescalar, Property::Text);
}

void OptionPanel::compose_option_bytes()
{
    ::compose_option_bytes(f.options, McuFamily(f.devices.Selected_MCU.Family), *this);
}
