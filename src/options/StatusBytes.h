#pragma once
// The chip's option bytes from the answers to the read-info command and, for the series G/H
// command set, to the option write; and the diagnostic printout of family 6's ISPOR registers.

#include "options/OptionComposer.h"

#include <QByteArrayView>
#include <QStringList>

#include <functional>

// What taking over an answer calls of the download engine; an empty function is skipped.
struct ChipInfoSeams {
    std::function<void(vb::Integer version)> format_firmware_version;
    std::function<void(vb::Integer series, vb::Integer flags)> print_MCU_info;
    std::function<void(vb::Integer version, vb::Integer series, vb::Integer flags, vb::Integer spare)> show_MCU_info_labels;
    // Adds one line to the status log (the ISPOR printout goes there).
    std::function<void(const QString &line)> append_status_line;
};

// The last answer byte that the family's option bytes need: 13 for families 0 to 2, 18 for 3 to 7.
int lastOptionByteInFrame(McuFamily family);

// Takes the chip's option bytes over from an accepted answer. `frame` holds the answer from its
// 0x68 byte up to, not including, its check bytes. The answer counts only when it holds every
// byte that the selected family reads (bytes 11 to 13, or 11 to 18 for families 3 to 7); a
// shorter one changes nothing and returns false, so stale bytes of an earlier frame are never
// taken for the chip's. On success (true: the caller sets Handshake_OK) the bytes go into
// Chip_Option_Bytes by family and are decoded, the ISPOR registers are printed when Show_ISPOR is
// set, the panel's bytes are composed again, and the chip information is refreshed.
// Before the call the caller sets Chip_Option_Bytes(16) to the composed byte 16.
bool copy_option_bytes_from_frame(OptionState &s, McuFamily family, QByteArrayView frame, OptionPanelReader &panel,
                                  const ChipInfoSeams &seams);

// The printout of ISPOR0 to ISPOR2 as status-log lines (two blank lines, then a title and a
// value line per register); no lines when the family is not 6.
QStringList print_ISPOR_registers(McuFamily family, vb::Integer isp0, vb::Integer isp1, vb::Integer isp2);

// The value line of one register: "    " hex "H    " and the bits 7..0, each after five blanks
// but bit 7. Always 54 characters; the value is taken as a byte.
QString format_register_bits(vb::Integer value);
