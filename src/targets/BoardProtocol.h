#pragma once
// The offline download board's side of the link: its command codes, the 24C512 read request,
// the readers of its reply fields (each reads only inside the reply it is given: a shorter
// reply is no reply), and which image ranges travel to it by firmware and layout.
// Replies are counted from their 0x68 byte: 0x68, length (2), code, data, CRC (2), 0x16.

#include "base/vb.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace BoardProtocol {

inline constexpr quint8 Cmd_Board_Connect = 0x80;
inline constexpr quint8 Cmd_Board_Get_Version = 0x0C;
inline constexpr quint8 Cmd_Board_Get_Capacity = 0x0E;
inline constexpr quint8 Cmd_Board_Erase = 0x84;
inline constexpr quint8 Cmd_Board_Erase_Part2 = 0x86;
inline constexpr quint8 Cmd_Board_Read = 0x53;
inline constexpr quint8 Board_Block_Ack = 0x80;
inline constexpr quint8 Param_Wake = 0xF3;
inline constexpr quint8 Param_Resync = 0xF1;

// The 11-byte read request of one 24C512 block: 46 B9 6A 00 09 53, address (2), CRC (lo, hi), 16.
QByteArray read_request(int block);

// The capacity reply (length >= 9): byte 4 the layout flag, byte 5 the capacity in KB.
struct Capacity {
    vb::Long bytes = 0;
    bool extended = false;
};
std::optional<Capacity> read_capacity(QByteArrayView reply);
// The version reply (length >= 8): byte 4 as two upper-case hex digits ("14", "05"). With
// `code` set the reply must carry that code in byte 3.
std::optional<QString> read_version(QByteArrayView reply, std::optional<quint8> code = std::nullopt);
// A read-back reply (length >= 137, code 0x53): its 128 data bytes 6..133.
std::optional<QByteArrayView> read_block(QByteArrayView reply);
// The board's block answer: code 0x80 in byte 3 (length >= 4).
bool block_acknowledged(QByteArrayView reply);

// Board_Firmware read as a number from its leading decimal digits ("17" 17, "1A" 1, "0F" 0).
int firmware_number(const QString &Board_Firmware);

// The image ranges of one board download.
enum class SecondPart { None, Low, Extended };
struct DownloadPlan {
    vb::Long firstFrom = 0x4000, firstTo = 0xF3FF; // mode 1: the record 0..0xFFFF
    bool fromRecord = false;                        // mode 1 sends the record, not the image
    SecondPart second = SecondPart::None;           // Low: image 0x2000-0x3FFF; Extended: record
                                                    // 0xAC00-0xF7FF at 0x4000-0x8BFF
};
DownloadPlan download_plan(const QString &Board_Firmware, bool Board_Extended, vb::Integer mode);

} // namespace BoardProtocol
