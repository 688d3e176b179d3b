#pragma once
// Form-level fields of the buffers and code files.

#include "buffers/FileRecord.h"

struct BufferState {
    FileRecord AP_File;
    FileRecord Data_File;
    vb::Integer Code_File_Loaded = vb::False;
    vb::Integer Buffer_Edit_Confirmed = vb::False;
};
