/*
 * Builds the frames a simulated chip, demo program or monitor sends, and splits the tool's
 * commands out of a growing byte stream. Every check comes from sum16 or crc16. checkBytes lays
 * out the check bytes that ispReply appends and that ispCommandIntact compares against. The three
 * take functions share takeFrom and differ only in header, minimum size and how a frame's length
 * is read.
 */
#include "peers/PeerFrames.h"

namespace PeerFrames {

quint8 sum8(const QByteArray &bytes)
{
    return static_cast<quint8>(sum16(bytes) & 0xFF);
}

quint16 sum16(const QByteArray &bytes)
{
    // The sum runs in 32 bits and is truncated to 16, so it wraps modulo 65536; sum8 keeps only
    // its low byte.
    quint32 s = 0;
    for (unsigned char c : bytes)
        s += c;
    return static_cast<quint16>(s);
}

quint16 crc16(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : static_cast<quint16>(crc >> 1);
    }
    return crc;
}

namespace {

// The check bytes of a boot-loader frame over its covered bytes: the 8-bit sum, the 16-bit sum
// high byte first, or the CRC low byte first.
QByteArray checkBytes(const QByteArray &covered, Check check)
{
    QByteArray out;
    switch (check) {
    case Check::Sum8:
        out.append(static_cast<char>(sum8(covered)));
        break;
    case Check::Sum16: {
        const quint16 s = sum16(covered);
        out.append(static_cast<char>(s >> 8)).append(static_cast<char>(s & 0xFF));
        break;
    }
    case Check::Crc16: {
        const quint16 c = crc16(covered);
        out.append(static_cast<char>(c & 0xFF)).append(static_cast<char>(c >> 8));
        break;
    }
    }
    return out;
}

} // namespace

QByteArray ispReply(quint8 code, const QByteArray &data, Check check)
{
    const int checkSize = check == Check::Sum8 ? 1 : 2;
    // For two data bytes and Sum8, L = 4 + 2 + 1 + 1 = 8, matching 68, L, L, code, two data bytes,
    // check and 16; the 46 B9 prefix is outside L.
    const int L = 4 + data.size() + checkSize + 1; // 68, L (2), code, data, check, 16
    QByteArray body;
    body.append(char(0x68)).append(static_cast<char>(L >> 8)).append(static_cast<char>(L & 0xFF)).append(static_cast<char>(code)).append(data);
    // The check covers body as it stands here, from 68 through the data.
    body.append(checkBytes(body, check)).append(char(0x16));
    return QByteArray("\x46\xB9", 2) + body;
}

QByteArray demoReply(const QByteArray &body)
{
    // L counts every byte, prefix included: a three-byte body gives 4 + 3 + 3 = 10.
    const int L = 4 + body.size() + 3;
    QByteArray f("\x5A\xA5", 2);
    f.append(static_cast<char>(L >> 8)).append(static_cast<char>(L & 0xFF)).append(body);
    quint16 s = sum16(f);
    f.append(static_cast<char>(s >> 8)).append(static_cast<char>(s & 0xFF)).append(char(0x16));
    return f;
}

QByteArray monitorFrame(quint8 type, const QByteArray &payload)
{
    const int L = 4 + payload.size() + 1;
    QByteArray f;
    f.append(char(0xAA)).append(static_cast<char>(L >> 8)).append(static_cast<char>(L & 0xFF)).append(static_cast<char>(type)).append(payload);
    // The sum covers AA through the payload; A5 5A is prepended afterwards and lies outside both L
    // and the sum.
    f.append(static_cast<char>(sum8(f)));
    return QByteArray("\xA5\x5A", 2) + f;
}

namespace {

std::optional<QByteArray> takeFrom(QByteArray &stream, const QByteArray &header, int minSize, int (*sizeOf)(const QByteArray &))
{
    for (;;) {
        const qsizetype at = stream.indexOf(header);
        if (at < 0) {
            // Without a header, only the last header.size() - 1 bytes are kept, so a header split
            // across two arrivals is still found.
            stream = stream.right(header.size() - 1); // a header may be starting at the end
            return std::nullopt;
        }
        stream.remove(0, at);
        if (stream.size() < minSize)
            return std::nullopt;
        const int size = sizeOf(stream);
        // A length smaller than the frame's own prefix cannot be a command; skipping one byte
        // prevents an empty or endless match.
        if (size < minSize) {
            stream.remove(0, 1); // not a command: look for the next header
            continue;
        }
        // The stream is left starting at the header, so the next call resumes once the rest
        // arrives.
        if (stream.size() < size)
            return std::nullopt;
        QByteArray frame = stream.left(size);
        stream.remove(0, size);
        return frame;
    }
}

} // namespace

std::optional<QByteArray> takeIspCommand(QByteArray &stream)
{
    // minSize 5 makes the length bytes at offsets 3 and 4 readable; that length counts from 6A, so
    // the two bytes 46 B9 are added.
    return takeFrom(stream, QByteArray("\x46\xB9\x6A", 3), 5, [](const QByteArray &s) {
        return (static_cast<quint8>(s[3]) << 8 | static_cast<quint8>(s[4])) + 2;
    });
}

std::optional<QByteArray> takeDemoCommand(QByteArray &stream)
{
    return takeFrom(stream, QByteArray("\x5A\xA5", 2), 4,
                    [](const QByteArray &s) { return static_cast<quint8>(s[2]) << 8 | static_cast<quint8>(s[3]); });
}

std::optional<QByteArray> takeMonitorCommand(QByteArray &stream)
{
    return takeFrom(stream, QByteArray("\xFE\xAA", 2), 4, [](const QByteArray &) { return 4; });
}

bool ispCommandIntact(const QByteArray &command, Check check)
{
    const int checkSize = check == Check::Sum8 ? 1 : 2;
    // A Sum8 command of 9 bytes gives covered = 9 - 2 - 1 - 1 = 5: bytes 2 to 6 are checked
    // against byte 7.
    const qsizetype covered = command.size() - 2 - checkSize - 1;
    if (covered < 4 || static_cast<quint8>(command.back()) != 0x16)
        return false;
    return command.mid(2 + covered, checkSize) == checkBytes(command.mid(2, covered), check);
}

bool demoCommandIntact(const QByteArray &command)
{
    const qsizetype L = command.size();
    // Seven bytes is the smallest frame: 5A A5, two length bytes, two sum bytes and 16.
    if (L < 7 || static_cast<quint8>(command.back()) != 0x16)
        return false;
    const quint16 s = sum16(command.left(L - 3));
    return static_cast<quint8>(command[L - 3]) == (s >> 8) && static_cast<quint8>(command[L - 2]) == (s & 0xFF);
}

bool monitorCommandIntact(const QByteArray &command)
{
    // The splitter has already matched FE AA, so only the sum is tested: cmd 0x10 needs 0xBA, and
    // the addition wraps in 8 bits.
    return command.size() == 4 && static_cast<quint8>(command[3]) == static_cast<quint8>(0xAA + static_cast<quint8>(command[2]));
}

} // namespace PeerFrames
