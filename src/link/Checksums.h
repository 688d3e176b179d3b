#pragma once
// The three checks of the frames: the 8-bit sum, the 16-bit sum and the CRC-16/MODBUS
// (initial value 0xFFFF, reflected polynomial 0xA001, no final XOR), table-driven as the
// link computes it and bitwise as the code-buffer routine does.

#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace Checksums {

// Sum of the bytes (unsigned) modulo 256 and modulo 65536.
quint8 sum8(QByteArrayView bytes);
quint16 sum16(QByteArrayView bytes);

// The two halves of the standard CRC-16/MODBUS table: entry Ind's low byte and high byte.
// Indexes outside 0..255 are taken modulo 256 (every caller indexes with a byte).
quint8 GetCRCLo(int Ind);
quint8 GetCRCHi(int Ind);

// The CRC of `length` bytes of `buffer` from `start`: byte 0 the low byte, byte 1 the high byte
// (the order frames carry it in). The range is clipped to the buffer: no byte outside it is read.
std::array<quint8, 2> compute_CRC16(QByteArrayView buffer, qint64 start, qint64 length);

// The same CRC computed bit by bit over `byte_number` bytes of the code buffer from `start_add`,
// high byte first. The range is clipped to the buffer.
std::array<quint8, 2> CRC16_bit(QByteArrayView codeBuffer, qint64 start_add, qint64 byte_number);

} // namespace Checksums
