/*
 * Helpers build Intel HEX records as text for the buffer tests, one record per call ending in CR
 * LF. record packs the length, the 16-bit address high byte first, the type and the data, then
 * appends the check sum. The other helpers wrap it for data, extended address and end-of-file
 * records.
 */
#pragma once
// Writes Intel HEX text for the tests: records with correct (or deliberately wrong) check sums.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace hexfixture {

inline QByteArray record(int type, int address, const QByteArray &data, int checkDelta = 0)
{
    QByteArray body;
    body.append(static_cast<char>(data.size()));
    body.append(static_cast<char>((address >> 8) & 0xFF));
    body.append(static_cast<char>(address & 0xFF));
    body.append(static_cast<char>(type));
    body.append(data);
    int sum = 0;
    for (char c : body)
        sum += static_cast<std::uint8_t>(c);
    // The check byte makes the byte sum 0 modulo 256; for eof the body 00 00 00 01 sums to 1 and
    // the check is FF. A non-zero checkDelta shifts it to build a wrong record.
    body.append(static_cast<char>((256 - (sum & 255) + checkDelta) & 255));
    return ":" + body.toHex().toUpper() + "\r\n";
}

inline QByteArray data(int address, const QByteArray &bytes) { return record(0x00, address, bytes); }
// The upper address bits go in as two big-endian bytes, so linear(1) carries 00 01.
inline QByteArray linear(int upper) { return record(0x04, 0, QByteArray::fromHex(QByteArray::number(upper, 16).rightJustified(4, '0'))); }
inline QByteArray segment(int seg) { return record(0x02, 0, QByteArray::fromHex(QByteArray::number(seg, 16).rightJustified(4, '0'))); }
inline QByteArray eof() { return record(0x01, 0, QByteArray()); }

} // namespace hexfixture
