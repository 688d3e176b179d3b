#pragma once
// A project file's content as values: the job that comSaveBatchFile_Click writes and, for the
// buffers, what load_project_file restores. The writer (ProjectWriter.h) turns a job into the
// file's bytes; gatherProjectJob collects a job from the option table, the window's controls and
// the two buffer records.
//
// Window side, saving:
//   ProjectJob job = gatherProjectJob(Option_Table, McuFamily(Selected_MCU.Family), panelReader,
//                                     controls, AP_File, Data_File);
//   QByteArray bytes = writeProjectFile(job);   // then write bytes to the chosen file
//
// where panelReader is the option panel's OptionPanelReader and controls the window's
// ProjectControls (ProjectControls.h).

#include "base/vb.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace Project {

// The 21 project keys of the option table's section 8 (rows 0 to 20), in file order, spelled as
// the file carries them ("Dtat_File_Name", "Dtat_File_CheckSum").
constexpr int kProjectKeyCount = 21;
const std::array<const char *, kProjectKeyCount> &projectKeys();

// Additive sum of the bytes as unsigned values (at most 73,729 x 255, far inside a Long).
vb::Long byteSum(QByteArrayView bytes);

} // namespace Project

struct ProjectJob {
    // The value of each project key, element k for key k of Project::projectKeys(): the text of
    // the bound control's property as the file writes it ("True"/"False" for an option button,
    // the decimal value for a check box, the text or caption as shown, trailing blanks kept).
    std::array<QString, Project::kProjectKeyCount> keyValues;

    // Option lines: (key, value) in the order of the 30 option keys, only the keys that the
    // model's option section holds; the value is the row's current value as the panel reader
    // left it ("True"/"False", the prescaler's list index).
    std::vector<std::pair<QString, QString>> options;

    // Code bytes 0 to AP_File.Last_Index (so code.size() = Last_Index + 1); the file's
    // "buffer_check_sum" is Project::byteSum(code).
    QByteArray code;

    // Data_File.In_Use: when true, the file gets a data part with data bytes 0 to
    // Data_File.Last_Index and their sum.
    bool dataInUse = false;
    QByteArray data;

    // The sums the file carries.
    vb::Long codeSum() const { return Project::byteSum(code); }
    vb::Long dataSum() const { return Project::byteSum(data); }

    bool operator==(const ProjectJob &) const = default;
};
