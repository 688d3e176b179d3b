#pragma once
// Command frames to the boot loader and the offline board:
//   46 B9 6A, length (high, low: the bytes from 6A through the end byte), command,
//   parameters, check (1 or 2 bytes), 16.
// The check covers the bytes from 6A through the last parameter.

#include <QByteArray>
#include <QByteArrayView>

namespace CommandFrame {

enum class Check {
    Sum8,  // one byte: the sum modulo 256
    Sum16, // two bytes: the sum, high byte first
    Crc16, // two bytes: CRC-16/MODBUS, low byte first
};

// The bytes a check takes in a frame: 1 for the 8-bit sum, 2 for the 16-bit sum and the CRC.
int checkSize(Check check);

// The bytes of a whole reply frame (46 B9 68, length (2), code, `dataBytes` data, check, 16).
int replySize(int dataBytes, Check check);

// The check of a generic frame: the CRC while frames carry it, else the 16-bit sum when the
// selected model uses it, else the 8-bit sum.
Check genericCheck(bool crcFrameMode, bool sum16);

// The check bytes of the covered bytes.
QByteArray checkBytes(QByteArrayView covered, Check check);

// A whole frame with the given command, parameters and check.
QByteArray build(quint8 command, QByteArrayView parameters, Check check);

// The generic frame of the short commands: parameters family, parameter, 36, 01 (12 bytes with
// the 8-bit sum, 13 with the 16-bit sum or the CRC).
QByteArray buildGeneric(quint8 command, quint8 family, quint8 parameter, Check check);
int genericSize(Check check);

// Four FE bytes before a parameterless frame (the close-session and preamble commands).
QByteArray buildPrefixed(quint8 command, bool sum16);

} // namespace CommandFrame
