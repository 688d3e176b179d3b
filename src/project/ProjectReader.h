#pragma once
// Reading a project file (the current format and the older one without a "VER" line) into a
// checked load plan, or a rejection. The whole file is checked here, before the window changes:
// format, version, the model by the device look-up, every entry against the option table's
// section 8 and the model's option section, every value, the hex parts, their sizes and sums.
//
// Window side, loading (load_project_file):
//   0. Read the file whole, a regular file only, bounded (the code files' bounded reader, or
//      refuse with Unreadable / NotRegularFile / TooLarge and the system's reason as detail),
//      then readProjectFile. Nothing in the window changes before it has accepted the file.
// Once accepted:
//   1. plan.oldFormat: show projectOldFormatText (ProjectTexts.h).
//   2. txtDevice = plan.model; set_up_model_UI() (finds the model: the plan was checked with the
//      same look-up); build_option_panel().
//   3. clear_file_buffer for AP_File, then Data_File (0x00).
//   4. Each assignment in order, on the control found by (controlName, controlIndex), except
//      the two serial-number enable boxes (cheAuto_Increase, cheData_Auto_Increase): they follow
//      all the others, and their Click handlers run whether or not their value changed, so that
//      the file's number is checked with the file's values for the file's model:
//        Text / Caption: the text; CheckBox: Value = number (0..2); OptionButton: selected when
//        number is 1, cleared when 0 (a cleared button must end up unselected even when it was
//        the selected one of its group); ListIndex: the combo's list index = number (-1..7);
//        Number: the control's Value = number.
//      Assigning from code raises no handler in Qt: when another check box's or an option
//      button's value changes, call its Click handler.
//   5. AP_File: bytes plan.code at 0, First_Index 0, Last_Index = Load_End = code.size() - 1;
//      refresh_buffer_view; Code_File_Loaded; comLockOptions_Click; Options_Locked. With
//      plan.dataInUse the same for Data_File and In_Use = True.
//   6. When cheAuto_Increase or cheData_Auto_Increase is ticked: projectReminderText.
//   7. set_UI_mode(2); texBatchFileName and the "FilePath" setting take the project's path.
// A rejection changes nothing (model, panel, buffers, settings, texBatchFileName): show
// projectRejectionText (one message box) and stop.

#include "devices/DeviceCache.h"
#include "devices/DeviceRecord.h"
#include "options/tables/OptionTable.h"
#include "project/ProjectControls.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// How an assignment sets its control.
enum class ProjectValueKind {
    Text,         // the control's Text = text
    Caption,      // the control's Caption = text
    CheckBox,     // a check box's Value = number, 0..2
    OptionButton, // an option button's Value: number 1 selects it, 0 clears it
    Number,       // the Value of any other control = number (16-bit)
    ListIndex,    // the prescaler combo's list index = number, -1..7
};

// One entry of the file put into one control, as a row of the option table binds it.
struct ProjectAssignment {
    int line = 0;             // file line of the value (1 = first); 0 for an older file's key that no line set
    QString key;              // the entry's key, as in the file
    OptionSection section = OptionSection::S8; // S8 for a project key, else the model's option section
    int row = 0;              // the binding row of that section
    QString controlName;      // the row's Control_Name
    QString controlIndex;     // the row's Control_Index, "" for a single control
    QString property;         // the row's Property ("Text", "Caption", "Value"), or "ListIndex"
    ProjectValueKind kind = ProjectValueKind::Text;
    QString text;             // Text, Caption: the value, trimmed of blanks
    int number = 0;           // the other kinds: the value as a number ("True" 1, "False" 0)

    bool operator==(const ProjectAssignment &) const = default;
};

// A checked file: what the load puts into the window, in the load's order.
struct ProjectLoadPlan {
    bool oldFormat = false;   // an older file: the old-format message comes before the entries
    QString model;            // the text for txtDevice, found by the device look-up
    DeviceRecord device;      // the model's record as the look-up fills it (Family picks the section)
    std::vector<ProjectAssignment> assignments; // file order; a key bound in section 8 and in the
                                                // family's section gives two, section 8 first
    QByteArray code;          // code bytes 0 .. Last_Index, 1 to 73,729 bytes
    vb::Long codeSum = 0;     // their sum, equal to the file's "buffer_check_sum"
    bool dataInUse = false;   // the file has a data part
    QByteArray data;          // data bytes 0 .. Last_Index, 1 to 65,537 bytes when in use
    vb::Long dataSum = 0;     // their sum, equal to the file's data sum

    bool operator==(const ProjectLoadPlan &) const = default;
};

// Why a file is refused. The first five are shown with fixed messages of their own; the
// others get a message naming the file, the line and the reason.
enum class ProjectReject {
    None,
    Version,           // "VER" value below 1.2 or not a number
    NoModel,           // no "MCU_Type" entry
    UnknownModel,      // the model is not in the device tables (detail: the name)
    CodeSum,           // the code bytes do not add up to "buffer_check_sum"
    DataSum,           // the data bytes do not add up to the data sum
    Unreadable,        // the file cannot be read (detail: the system's reason)
    NotRegularFile,    // the path names no regular file
    TooLarge,          // larger than any project file (kMaxProjectFileSize)
    NoEndLine,         // no "END" line
    LineWithoutColon,  // a non-blank line before "END" without a colon
    NoCodeLine,        // the file ends right after "END"
    EmptyCodeLine,     // the line after "END" is empty
    BadHexDigit,       // a character that is no hex digit in a hex line (line, column)
    CodeTooLong,       // more code bytes than the code buffer holds
    DataTooLong,       // more data bytes than the data buffer holds
    DataCutShort,      // a data part without its sum line or its hex line
    DataEmpty,         // a data part whose hex line is empty
    BadCheckBoxValue,  // a check box value other than True, False or a whole number 0..2
    BadPrescalerIndex, // a prescaler list index other than a whole number -1..7
    BadValue,          // another Value that is not True, False or a whole number
    ModelChanged,      // a later "MCU_Type" naming another model (detail: that name)
    NoProperty,        // the binding row names no property
    MissingControl,    // the window lacks the row's control or property (detail: control.property)
};

struct ProjectRejection {
    ProjectReject reason = ProjectReject::None;
    int line = 0;   // 1 = first line; 0 when the reason concerns the whole file
    int column = 0; // 1 = first character, for BadHexDigit; else 0
    QString detail; // see the reasons

    bool operator==(const ProjectRejection &) const = default;
};

struct ProjectReadResult {
    std::optional<ProjectLoadPlan> plan; // set when the file is accepted
    ProjectRejection rejection;          // reason None when accepted
};

namespace Project {
// Larger files are refused before they are decoded: a full project is well under 1 MB.
constexpr qsizetype kMaxProjectFileSize = 16 * 1024 * 1024;
} // namespace Project

// Reads the file's bytes (system code page; lines end with CR LF, CR or LF). The table must be
// filled as the window has it (the key bindings of section 8 and the option sections); the
// device cache built; controls tells which controls and properties the window has.
ProjectReadResult readProjectFile(QByteArrayView bytes, const OptionTable &table, const DeviceCache &devices,
                                  const ProjectControls &controls);
