#pragma once
// Form-level fields of the buffers and code files.

#include "buffers/AutoIncreaseRecord.h"
#include "buffers/DownloadRange.h"
#include "buffers/FileRecord.h"

#include <QString>

struct BufferState {
    FileRecord AP_File;
    FileRecord Data_File;
    vb::Integer Code_File_Loaded = vb::False;
    vb::Integer Buffer_Edit_Confirmed = vb::False;

    AutoIncreaseRecord AP_Auto_Increase;
    AutoIncreaseRecord Data_Auto_Increase;
    APRangeRecord AP_Range;

    QString File_Path; // the file last chosen in the open dialog or restored from "FilePath"

    // The file-change watch: the watched path and its last recorded modification time.
    QString Watched_Path;
    QString Watched_Time;
};
