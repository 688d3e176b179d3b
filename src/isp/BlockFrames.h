#pragma once
// The block frames of programming and the check of their answers:
//   boot loader  46 B9 6A, LEN(2), 30/00, address(4), N(2), data, check (1 or 2), 16
//                (the offline board: the same frame with the CRC-16 as its check)
//   ISP demo     5A A5, N + 14 (2), B4/B3, address(4), N(2), data, sum16 of all before, 16
// The image is indexed by chip address; bytes past its end are sent as 0x00, its filler, and
// nothing is read outside it.

#include "base/vb.h"

#include <QByteArray>
#include <QByteArrayView>

namespace BlockFrames {

inline constexpr quint8 Cmd_Write_Block = 0x30;       // first frame of a repeated MCU block
inline constexpr quint8 Cmd_Write_Block_Small = 0x00; // every other frame
inline constexpr quint8 Cmd_Demo_Write_Block = 0xB4;
inline constexpr quint8 Cmd_Demo_Write_Block_Small = 0xB3;

// The check of a boot-loader block frame.
enum class BlockCheck {
    Sum8,  // the sum of bytes 2 .. 11 + N modulo 256
    Sum16, // the same sum modulo 65535, high byte first
    Crc16, // CRC-16/MODBUS of the same bytes, low byte first (the offline board)
};

// The frame and the data sum its answer must echo (modulo 256; with Sum16 the sum modulo 65535
// first).
QByteArray build_block_frame(vb::Long address, vb::Integer count, quint8 command, QByteArrayView image, BlockCheck check,
                             vb::Long &dataSum);
// The demo frame and its 16-bit data sum.
QByteArray build_demo_block_frame(vb::Long address, vb::Integer count, quint8 command, QByteArrayView image,
                                  vb::Long &dataSum);

// A boot loader's answer (the L bytes from its 0x68 on): G/H command set code 0x00 with the sum
// in byte 4; else code 0x80 and either the short answer of length 6 or the sum in byte 4. Byte 4
// counts only when it is a data byte (before the check).
bool block_answer_ok(QByteArrayView answer, bool sum16, bool protocolGH, vb::Long dataSum);

// An ISP-demo answer (the bytes from its 0x5A on): bytes 5 and 6 echo the data sum.
bool demo_answer_ok(QByteArrayView answer, vb::Long dataSum);

// The 8-byte command frame of the ISP-demo program: 5A A5 00 08, command, sum (high, low), 16.
QByteArray demo_command_frame(quint8 command);

// The whole answer of the ISP-demo program with `dataBytes` after its code (5A A5, length (2),
// code, data, sum (2), 16): 2 for a block's sum and the short commands, 4 for read-info.
int demo_answer_size(int dataBytes);

} // namespace BlockFrames
