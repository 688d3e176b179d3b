/*
 * Computes the frame checks: byte sums truncated to 8 or 16 bits, and a CRC-16 whose 256-entry
 * table is built at compile time. compute_CRC16 uses the table and CRC16_bit shifts bit by bit.
 * Both clip their range with clip and start from 0xFFFF, so they give the same value. They hand
 * back its bytes in opposite orders.
 */
#include "link/Checksums.h"

#include <algorithm>

namespace Checksums {
namespace {

// Each entry is the register after index i is shifted through eight reflected steps with 0xA001.
// For example, i = 1 goes A001, F001, D801, CC01, C601, C301, C181, C0C1, so entry 1 is 0xC0C1.
constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> t{};
    for (int i = 0; i < 256; ++i) {
        quint16 v = static_cast<quint16>(i);
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 1) ? static_cast<quint16>((v >> 1) ^ 0xA001) : static_cast<quint16>(v >> 1);
        t[i] = v;
    }
    return t;
}

constexpr std::array<quint16, 256> kTable = makeTable();

// The part of [start, start + length) that lies inside a buffer of `size` bytes.
std::pair<qint64, qint64> clip(qint64 size, qint64 start, qint64 length)
{
    qint64 from = std::clamp<qint64>(start, 0, size);
    // A length of zero or less gives an empty range at from. For example, size 10, start 8, length
    // 5 clips to [8, 10).
    qint64 to = length > 0 ? std::clamp<qint64>(start + length, from, size) : from;
    return {from, to};
}

} // namespace

quint8 sum8(QByteArrayView bytes)
{
    // The unsigned accumulator only wraps past 2^32, and the mask keeps the low bits, so the sum
    // is the same as one taken modulo 256.
    unsigned s = 0;
    for (char c : bytes)
        s += static_cast<quint8>(c);
    return static_cast<quint8>(s & 0xFF);
}

quint16 sum16(QByteArrayView bytes)
{
    unsigned s = 0;
    for (char c : bytes)
        s += static_cast<quint8>(c);
    return static_cast<quint16>(s & 0xFFFF);
}

quint8 GetCRCLo(int Ind)
{
    return static_cast<quint8>(kTable[static_cast<unsigned>(Ind) & 0xFF] & 0xFF);
}

quint8 GetCRCHi(int Ind)
{
    return static_cast<quint8>(kTable[static_cast<unsigned>(Ind) & 0xFF] >> 8);
}

std::array<quint8, 2> compute_CRC16(QByteArrayView buffer, qint64 start, qint64 length)
{
    quint8 F = 0xFF; // goes out first: the low byte
    quint8 G = 0xFF;
    auto [from, to] = clip(buffer.size(), start, length);
    for (qint64 k = from; k < to; ++k) {
        // F and G are the low and high halves of the register. The data byte is XORed with the low
        // half to pick the entry, the new low half is the entry's low byte XOR the old high half,
        // and the new high half is the entry's high byte.
        int i = static_cast<quint8>(buffer[k]) ^ F;
        F = static_cast<quint8>(GetCRCLo(i) ^ G);
        G = GetCRCHi(i);
    }
    return {F, G};
}

std::array<quint8, 2> CRC16_bit(QByteArrayView codeBuffer, qint64 start_add, qint64 byte_number)
{
    quint16 reg = 0xFFFF;
    auto [from, to] = clip(codeBuffer.size(), start_add, byte_number);
    for (qint64 k = from; k < to; ++k) {
        reg ^= static_cast<quint8>(codeBuffer[k]);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1) ? static_cast<quint16>((reg >> 1) ^ 0xA001) : static_cast<quint16>(reg >> 1);
    }
    // High byte first, the reverse of compute_CRC16's order.
    return {static_cast<quint8>(reg >> 8), static_cast<quint8>(reg & 0xFF)};
}

} // namespace Checksums
