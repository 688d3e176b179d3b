#pragma once
// The chip's option bytes from the answers to the read-info command and, for the series G/H
// command set, to the option write; and the diagnostic printout of family 6's ISPOR registers.

#include "link/CommandFrame.h"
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

// Takes the chip's option bytes over from an accepted answer (Reply_OK) to the read-info
// command or to the series G/H option write. Only the answer's own bytes before its check are
// read, so bytes that an earlier, longer answer left in the receive buffer are never taken for
// the chip's:
//   received     the receive buffer as the answer left it, index 0 its 0x68 byte: Reply_Bytes
//                from get_received_frame, or Receive_Buffer itself. It may be longer than the
//                answer (get_received_frame copies all 2101 bytes).
//   replyLength  the answer's real length L, its length byte as received (index 2 of
//                `received`). Never the size of `received`, nor Receive_Count (bytes that come
//                after a good reply are appended to it).
//   check        the check the answer carries: CommandFrame::genericCheck(CRC_Frame_Mode,
//                Selected_MCU.Sum_16). Bytes 0 to L - 3 precede the 8-bit sum, 0 to L - 4 the
//                16-bit sum and the CRC.
// A call, as the exchanges make it after Reply_OK:
//   copy_option_bytes_from_frame(s, family, Reply_Bytes, static_cast<quint8>(Reply_Bytes[2]),
//                                CommandFrame::genericCheck(CRC_Frame_Mode, Sum_16), panel, seams)
// The answer counts only when the bytes before its check hold every byte that the selected
// family reads (bytes 11 to 13, or 11 to 18 for families 3 to 7); a shorter one changes nothing
// and returns false. On success (true: the caller sets Handshake_OK) the bytes go into
// Chip_Option_Bytes by family and are decoded, the ISPOR registers are printed when Show_ISPOR is
// set, the panel's bytes are composed again, and the chip information is refreshed.
// Before the call the caller sets Chip_Option_Bytes(16) to the composed byte 16.
bool copy_option_bytes_from_frame(OptionState &s, McuFamily family, QByteArrayView received, int replyLength,
                                  CommandFrame::Check check, OptionPanelReader &panel, const ChipInfoSeams &seams);

// The printout of ISPOR0 to ISPOR2 as status-log lines (two blank lines, then a title and a
// value line per register); no lines when the family is not 6.
QStringList print_ISPOR_registers(McuFamily family, vb::Integer isp0, vb::Integer isp1, vb::Integer isp2);

// The value line of one register: "    " hex "H    " and the bits 7..0, each after five blanks
// but bit 7. Always 54 characters; the value is taken as a byte.
QString format_register_bits(vb::Integer value);
