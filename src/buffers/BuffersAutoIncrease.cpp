// The serial-number settings on the window: the check boxes, the range check, the settings store,
// writing the number into its buffer and advancing it.

#include "buffers/Buffers.h"

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {
const QString kApp = QString::fromLatin1(SettingsStore::kAppName);

// One panel group: its check box, the four boxes in the order address, length, next value,
// increase, its three format options, and its settings section.
struct Group {
    QCheckBox *check;
    std::array<QLineEdit *, 4> boxes;
    std::array<QRadioButton *, 3> options;
    QString section;
};

Group groupOf(const Controls &c, bool code)
{
    if (code)
        return {c.cheAuto_Increase, c.texAuto_Increase, c.optAuto_Increase, QStringLiteral("Auto_Increase")};
    return {c.cheData_Auto_Increase, c.texData_Auto_Increase, c.optData_Auto_Increase, QStringLiteral("Data_Auto_Increase")};
}

// The first checked option wins; -1 when none is checked.
int selectedFormat(const std::array<QRadioButton *, 3> &options)
{
    for (int i = 0; i < 3; ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

// Paired by index with Group::boxes, so key i and default i belong to box i.
const char *const kKeys[4] = {"address", "Length", "next_value", "Increase"};
const char *const kDefaults[4] = {"FFFF", "8", "0000", "1"};
} // namespace

AutoIncreasePanel Buffers::panelOf(bool code) const
{
    const Group g = groupOf(f.c, code);
    return {g.boxes[0]->text(), g.boxes[1]->text(), g.boxes[2]->text(), g.boxes[3]->text(), selectedFormat(g.options)};
}

// A group's boxes and options are locked while its setting is ticked and opened again when it is
// unticked.
void Buffers::switchGroup(bool code, bool enabled)
{
    const Group g = groupOf(f.c, code);
    for (auto *b : g.boxes)
        b->setEnabled(enabled);
    for (auto *o : g.options)
        o->setEnabled(enabled);
}

void Buffers::read_auto_increase_controls()
{
    // Both groups are read on every call, whichever one changed.
    for (bool code : {true, false}) {
        QLineEdit *address = groupOf(f.c, code).boxes[0];
        const QString upper = address->text().toUpper();
        if (upper != address->text())
            address->setText(upper); // its Change clears Range_Checked
        AutoIncreaseRecord &inc = code ? f.buffers.AP_Auto_Increase : f.buffers.Data_Auto_Increase;
        (code ? m_apRead : m_dataRead) = AutoIncrease::readPanel(panelOf(code), code, inc);
    }
}

bool Buffers::check_auto_increase_range(AutoIncreaseRecord &inc)
{
    const bool code = inc.isCode();
    // True means a message was shown and the setting was refused; false means it passed and
    // checkRange put it in force.
    const auto error = AutoIncrease::checkRange(inc, model(), code ? m_apRead : m_dataRead);
    if (error == AutoIncrease::RangeError::None)
        return false;
    Dialogs::MsgBox(AutoIncrease::rangeErrorText(error, code, f.app.English_Mode), Dialogs::vbOKOnly);
    return true;
}

void Buffers::cheAuto_Increase_Click()
{
    autoIncreaseBoxClicked(true);
}

void Buffers::cheData_Auto_Increase_Click()
{
    autoIncreaseBoxClicked(false);
}

void Buffers::autoIncreaseBoxClicked(bool code)
{
    AutoIncreaseRecord &inc = code ? f.buffers.AP_Auto_Increase : f.buffers.Data_Auto_Increase;
    // Unticked: the group opens for editing and the setting leaves force.
    if (!groupOf(f.c, code).check->isChecked()) {
        switchGroup(code, true);
        inc.Range_Checked = vb::False;
        return;
    }
    // The boxes are locked before reading so the checked values cannot change under the setting.
    switchGroup(code, false);
    read_auto_increase_controls();
    // Cleared first because checkRange sets Range_Checked only on success; a refused setting stays
    // ticked and locked but not in force.
    inc.Range_Checked = vb::False;
    if (check_auto_increase_range(inc))
        return;
    // Only a setting that passed is saved and written; validate_auto_increase may still take it
    // out of force.
    save_auto_increase_settings();
    validate_auto_increase(inc);
    refresh_buffer_view(code ? f.buffers.AP_File : f.buffers.Data_File, inc);
    scroll_to_auto_increase(inc);
}

void Buffers::load_auto_increase_settings()
{
    for (bool code : {true, false}) {
        const Group g = groupOf(f.c, code);
        for (int i = 0; i < 4; ++i)
            g.boxes[i]->setText(SettingsStore::GetSetting(kApp, g.section, QString::fromLatin1(kKeys[i]),
                                                          QString::fromLatin1(kDefaults[i])));
        // A missing entry gives "1", so packed BCD is the default; a stored value outside 0 .. 2
        // or not a number falls back to 0, as "7" would.
        const auto k = vb::CInt(vb::Val(SettingsStore::GetSetting(kApp, g.section, QStringLiteral("numeral_system"),
                                                                  QStringLiteral("1"))));
        const int index = k && *k >= 0 && *k < 3 ? *k : 0;
        g.options[index]->setChecked(true);
        // Selecting the button from code raises no click: the handler is called explicitly.
        if (code)
            optAuto_Increase_Click(index);
        else
            optData_Auto_Increase_Click(index);
    }
}

void Buffers::save_auto_increase_settings()
{
    for (bool code : {true, false}) {
        const Group g = groupOf(f.c, code);
        for (int i = 0; i < 4; ++i)
            SettingsStore::SaveSetting(kApp, g.section, QString::fromLatin1(kKeys[i]), g.boxes[i]->text());
        // With no option selected the stored format is left as it was.
        const int format = selectedFormat(g.options);
        if (format >= 0)
            SettingsStore::SaveSetting(kApp, g.section, QStringLiteral("numeral_system"), QString::number(format));
    }
}

bool Buffers::validate_auto_increase(AutoIncreaseRecord &inc)
{
    // A refused encoding writes nothing, so the buffer keeps whatever bytes it held.
    const auto encoded = AutoIncrease::encode(inc);
    if (encoded.error != AutoIncrease::WriteError::None) {
        // The previous number must not go into the next chip: the setting leaves force.
        inc.Range_Checked = vb::False;
        Dialogs::MsgBox(AutoIncrease::writeErrorText(encoded.error, f.app.English_Mode), Dialogs::vbOKOnly,
                        AutoIncrease::writeErrorTitle(encoded.error, f.app.English_Mode));
        return false;
    }
    // The bytes go into the record's own buffer, code or data, ending at Address.
    AutoIncrease::write(encoded, inc.Address, inc.isCode() ? f.buffers.AP_File.Buffer : f.buffers.Data_File.Buffer);
    return true;
}

bool Buffers::advance_auto_increase(AutoIncreaseRecord &inc)
{
    // Only a setting in force is advanced; the record is not re-read, the boxes are.
    if (inc.Range_Checked == vb::False)
        return false;
    const Group g = groupOf(f.c, inc.isCode());
    // The step works on the box texts, so an unsaved edit of boxes (2) or (3) is what gets
    // advanced.
    const auto next = AutoIncrease::advance(g.boxes[2]->text(), g.boxes[3]->text(), selectedFormat(g.options), inc.Byte_Count);
    if (next.overflow) {
        inc.Range_Checked = vb::False;
        Dialogs::MsgBox(AutoIncrease::overflowText(f.app.English_Mode), Dialogs::vbOKOnly,
                        f.app.English_Mode != 0 ? QStringLiteral("Set program Automatic Increment")
                                                : QStringLiteral("设置程序文件自动增量"));
        return false;
    }
    g.boxes[2]->setText(next.nextValue);
    // Re-read so the record's Next_Value follows the new box text.
    read_auto_increase_controls();
    return true;
}

void Buffers::texAuto_Increase_Change(int /*Index*/)
{
    // Any edit of a box or format takes the setting out of force until its check box passes the
    // range check again.
    f.buffers.AP_Auto_Increase.Range_Checked = vb::False;
}

void Buffers::optAuto_Increase_Click(int /*Index*/)
{
    f.buffers.AP_Auto_Increase.Range_Checked = vb::False;
}

void Buffers::texData_Auto_Increase_Change(int /*Index*/)
{
    f.buffers.Data_Auto_Increase.Range_Checked = vb::False;
}

void Buffers::optData_Auto_Increase_Click(int /*Index*/)
{
    f.buffers.Data_Auto_Increase.Range_Checked = vb::False;
}

void Buffers::optFillbyte_MouseUp(int Index)
{
    // An index outside the option array or a missing button is ignored.
    if (Index < 0 || Index >= int(f.c.optFillbyte.size()) || !f.c.optFillbyte[Index])
        return;
    f.c.optFillbyte[Index]->setChecked(true);
    // Timer3 is started after the option is selected.
    f.c.Timer3->setEnabled(true);
}
