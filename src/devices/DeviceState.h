#pragma once
// Form-level fields of the device database.

#include "base/vb.h"
#include "devices/DeviceCache.h"
#include "devices/DeviceRecord.h"

#include <QString>

struct DeviceState {
    // The eight device tables as text, filled once by build_device_table.
    DeviceCache Device_Cache;

    // The model chosen in txtDevice (filled by set_up_model_UI) and the model that the chip
    // reported during the handshake.
    DeviceRecord Selected_MCU;
    DeviceRecord Detected_MCU;

    // The selected model's emulator file and MCU block, set whenever a look-up fills
    // Selected_MCU (set_up_model_UI) and by nothing else: a look-up for the chip on the wire or
    // for the offline board leaves them, so a refused chip of another family cannot change the
    // block size that the model check and the programming of the next chip use.
    QString ICE_ROM_Name;                     // the found row's ICE_ROM_File, trimmed
    vb::Integer ICE_Supported = vb::False;    // True when ICE_ROM_Name is not empty
    vb::Integer MCU_Block_Size = 0;           // 128 for family 0, else 512
};
