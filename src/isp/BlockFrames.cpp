/*
 * Builds block-write frames and checks their answers. The main frame has a 3-byte header, a
 * length, the command, a 4-byte address, a 2-byte count and the image bytes, closed by an 8-bit
 * sum, a 16-bit sum or a CRC-16 and 0x16. The demo frame has a 2-byte header and a 16-bit sum.
 * Each builder also returns in dataSum the data sum the device's answer is checked against.
 */
#include "isp/BlockFrames.h"

#include "link/Checksums.h"

#include <algorithm>

namespace BlockFrames {
namespace {

quint8 imageByte(QByteArrayView image, qint64 at)
{
    // Addresses outside the image read as 0, so a block running past the image's end is filled
    // with zero bytes.
    return at >= 0 && at < image.size() ? static_cast<quint8>(image[at]) : 0;
}

void appendBE(QByteArray &frame, quint64 v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        frame.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Command, address (4), N (2) and the N image bytes from the address; returns their sum.
qint64 appendBlock(QByteArray &frame, quint8 command, vb::Long address, int N, QByteArrayView image)
{
    frame.append(static_cast<char>(command));
    appendBE(frame, static_cast<quint32>(address), 4);
    appendBE(frame, static_cast<quint64>(N), 2);
    qint64 data = 0;
    for (int i = 0; i < N; ++i) {
        const quint8 b = imageByte(image, static_cast<qint64>(address) + i);
        frame.append(static_cast<char>(b));
        data += b;
    }
    return data;
}

} // namespace

QByteArray build_block_frame(vb::Long address, vb::Integer count, quint8 command, QByteArrayView image, BlockCheck check,
                             vb::Long &dataSum)
{
    // A negative count is treated as 0, giving a frame with no data bytes.
    const int N = std::max<int>(count, 0);
    const bool two = check != BlockCheck::Sum8;
    QByteArray frame;
    frame.reserve(N + 15);
    appendBE(frame, 0x46B96A, 3);
    // The length covers the frame from its third byte to the end byte. Example: N = 128 with an
    // 8-bit sum gives 140, in a 142-byte frame.
    appendBE(frame, static_cast<quint64>(N + (two ? 13 : 12)), 2);
    const qint64 data = appendBlock(frame, command, address, N, image);
    qint64 sum = 0;
    // The sum skips the first two header bytes, the same span the length and the CRC cover.
    for (int i = 2; i < frame.size(); ++i)
        sum += static_cast<quint8>(frame[i]);
    if (check == BlockCheck::Crc16) {
        const auto crc = Checksums::compute_CRC16(frame, 2, frame.size() - 2);
        frame.append(static_cast<char>(crc[0])).append(static_cast<char>(crc[1]));
        // With CRC-16 the expected echo is still the data sum modulo 256.
        dataSum = static_cast<vb::Long>(data % 256);
    } else if (two) {
        // The 16-bit sum is taken modulo 65535, and the expected echo is the low byte of the data
        // sum modulo 65535.
        appendBE(frame, static_cast<quint64>(sum % 65535), 2);
        dataSum = static_cast<vb::Long>((data % 65535) % 256);
    } else {
        frame.append(static_cast<char>(sum % 256));
        dataSum = static_cast<vb::Long>(data % 256);
    }
    frame.append(char(0x16));
    return frame;
}

QByteArray build_demo_block_frame(vb::Long address, vb::Integer count, quint8 command, QByteArrayView image,
                                  vb::Long &dataSum)
{
    const int N = std::max<int>(count, 0);
    QByteArray frame;
    frame.reserve(N + 14);
    appendBE(frame, 0x5AA5, 2);
    // The demo length counts every byte: header 2, length 2, command, address and count 7, N data
    // bytes, sum 2 and end 1.
    appendBE(frame, static_cast<quint64>(N + 14), 2);
    const qint64 data = appendBlock(frame, command, address, N, image);
    qint64 sum = 0;
    // The demo sum covers the whole frame from its first header byte.
    for (char c : frame)
        sum += static_cast<quint8>(c);
    appendBE(frame, static_cast<quint64>(sum % 65536), 2);
    frame.append(char(0x16));
    dataSum = static_cast<vb::Long>(data % 65536);
    return frame;
}

bool block_answer_ok(QByteArrayView answer, bool sum16, bool protocolGH, vb::Long dataSum)
{
    const qsizetype L = answer.size();
    if (L < 4)
        return false;
    const auto at = [&](int i) { return static_cast<quint8>(answer[i]); };
    // The echo counts only when byte 4 lies before the trailing check bytes (3 with a 16-bit sum,
    // 2 otherwise). Example: a 7-byte answer with sum16 has no echo, since 4 < 4 is false.
    const bool echoed = 4 < L - (sum16 ? 3 : 2) && at(4) == dataSum;
    // Protocol GH needs status byte 0 and the echo. The other protocol needs status 0x80 and
    // either bytes 1 and 2 equal to 0 and 6, or the echo.
    if (protocolGH)
        return at(3) == 0x00 && echoed;
    if (at(3) != 0x80)
        return false;
    return (at(1) == 0 && at(2) == 6) || echoed;
}

bool demo_answer_ok(QByteArrayView answer, vb::Long dataSum)
{
    if (answer.size() < 7)
        return false;
    // Bytes 5 and 6, high byte first, must equal the full 16-bit data sum.
    return static_cast<quint8>(answer[5]) * 256 + static_cast<quint8>(answer[6]) == dataSum;
}

int demo_answer_size(int dataBytes)
{
    // A negative data count is treated as 0, giving an 8-byte answer.
    return 8 + std::max(0, dataBytes);
}

QByteArray demo_command_frame(quint8 command)
{
    // Sums the header, the length 8 and the command; the two sum bytes are its high and low byte.
    const int sum = 0x5A + 0xA5 + 0x00 + 0x08 + command;
    QByteArray frame;
    for (int b : {0x5A, 0xA5, 0x00, 0x08, int(command), sum / 256, sum % 256, 0x16})
        frame.append(static_cast<char>(b));
    return frame;
}

} // namespace BlockFrames
