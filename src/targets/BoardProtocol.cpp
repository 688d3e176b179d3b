/*
 * Builds the board's block read request and picks fields out of its replies at fixed offsets. Each
 * reader checks the reply's length, and where given its code byte, before indexing.
 * firmware_number and download_plan turn the reported version and layout into the address ranges
 * to send.
 */
#include "targets/BoardProtocol.h"

#include "link/CommandFrame.h"

namespace BoardProtocol {

QByteArray read_request(int block)
{
    // Blocks are 128 bytes, and the address is sent high byte first; block 511 gives 0xFF80, sent
    // as FF 80. Only the low 16 bits are kept.
    const int address = block * 128;
    const char parameters[2] = {char((address >> 8) & 0xFF), char(address & 0xFF)};
    return CommandFrame::build(Cmd_Board_Read, QByteArrayView(parameters, 2), CommandFrame::Check::Crc16);
}

std::optional<Capacity> read_capacity(QByteArrayView reply)
{
    if (reply.size() < 9)
        return std::nullopt;
    // Byte 5 holds kilobytes, so 64 becomes 65536 bytes.
    return Capacity{vb::Long(quint8(reply[5])) * 1024, reply[4] != 0};
}

std::optional<QString> read_version(QByteArrayView reply, std::optional<quint8> code)
{
    if (reply.size() < 8 || (code && quint8(reply[3]) != *code))
        return std::nullopt;
    // 0x14 gives "14".
    return vb::HexPad(quint8(reply[4]), 2);
}

std::optional<QByteArrayView> read_block(QByteArrayView reply)
{
    if (reply.size() < 137 || quint8(reply[3]) != Cmd_Board_Read)
        return std::nullopt;
    // The result is a view into reply, so it is valid only while the reply's bytes are.
    return reply.sliced(6, 128);
}

bool block_acknowledged(QByteArrayView reply)
{
    return reply.size() >= 4 && quint8(reply[3]) == Board_Block_Ack;
}

int firmware_number(const QString &Board_Firmware)
{
    int v = 0;
    for (QChar c : Board_Firmware) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Reading stops at the first non-digit or once the value passes 9999, which keeps v from
        // overflowing on a long run of digits.
        v = v * 10 + (c.unicode() - '0');
        if (v > 9999)
            break;
    }
    return v;
}

DownloadPlan download_plan(const QString &Board_Firmware, bool Board_Extended, vb::Integer mode)
{
    DownloadPlan p;
    // Mode 1 ignores the firmware and the layout entirely.
    if (mode == 1) {
        p.firstFrom = 0;
        p.firstTo = 0xFFFF;
        p.fromRecord = true;
        return p;
    }
    const int fw = firmware_number(Board_Firmware);
    // Extended takes precedence. Otherwise, firmware below 17 other than 15 adds the Low part:
    // "14" gives Low, while "15" and "17" give None.
    p.firstTo = fw >= 17 ? 0xF7FF : 0xF3FF;
    if (Board_Extended)
        p.second = SecondPart::Extended;
    else if (fw < 17 && fw != 15)
        p.second = SecondPart::Low;
    return p;
}

} // namespace BoardProtocol
