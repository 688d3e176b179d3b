#pragma once
// Writing a project file: the job as the file's bytes, and the job gathered from the window's
// state the way comSaveBatchFile_Click reads it.
//
// Window side, saving: with a code file loaded, gather the job, write its bytes to a temporary
// file in the target's folder and rename it over the target (QSaveFile), so a failed save shows
// its error and leaves the old file whole with no temporary behind.

#include "buffers/FileRecord.h"
#include "options/OptionComposer.h"
#include "project/ProjectControls.h"
#include "project/ProjectJob.h"

#include <QByteArray>

// The file, byte for byte: "VER: 1.2", the 21 project-key lines (key, ": ", value untrimmed),
// the option lines, "buffer_check_sum: " and vb::Str(sum) (a blank before the digits), "END",
// the code hex (two upper-case digits a byte, one line), and with job.dataInUse the data part
// "Data_File_Begin:", "data_buffer_check_sum: " and the sum, the data hex, "Data_File_End".
// Every line ends with CR LF but a code hex line with no data part after it: the file then ends
// with its last digit. A CR or LF inside a value is written as a blank, so a value stays on its
// line. Text goes through the system code page.
QByteArray writeProjectFile(const ProjectJob &job);

// get_project_item_value: every row 0 to 21 of section 8 whose Key equals key
// exactly, the last one deciding (keys are unique): the bound control's property as
// controls.propertyText gives it, the property compared without regard to letter case ("TEXT",
// "CAPTION", "VALUE"). "" when no row has the key or the control or property does not exist.
QString get_project_item_value(const OptionTable &table, const ProjectControls &controls, const QString &key);

// The job of the current window: the 21 key values through get_project_item_value; the option
// panel read into the option table (panel.read_option_panel(), which writes the table the
// caller passes), then each of the 30 option keys that is_option_in_table finds in the family's
// section, valued by get_option_value; code bytes 0 to AP_File.Last_Index and, when
// Data_File.In_Use, data bytes 0 to Data_File.Last_Index (both cut to their buffers).
ProjectJob gatherProjectJob(const OptionTable &table, McuFamily family, OptionPanelReader &panel,
                            const ProjectControls &controls, const FileRecord &AP_File, const FileRecord &Data_File);

namespace Project {
// The name chosen in the save dialog: trimmed of blanks, and ".QMK" added when the file name has
// no suffix of its own.
QString withProjectSuffix(const QString &name);
} // namespace Project
