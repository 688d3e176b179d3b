/*
 * Builds command frames and gives their sizes. build writes the header, the length counted from 6A
 * to the end byte, the command and the parameters, then appends checkBytes over everything from
 * 6A, then 16. replySize and genericSize must agree with this layout.
 */
#include "link/CommandFrame.h"

#include <algorithm>

#include "link/Checksums.h"

namespace CommandFrame {

int checkSize(Check check)
{
    return check == Check::Sum8 ? 1 : 2;
}

int replySize(int dataBytes, Check check)
{
    // 7 counts the three header bytes, two length bytes, the code and the end byte. For example, 4
    // data bytes with Sum16 give 13.
    return 7 + std::max(0, dataBytes) + checkSize(check);
}

int genericSize(Check check)
{
    // 6 fixed bytes, 4 parameters and the end byte. This gives 12 with Sum8 and 13 with Sum16 or
    // the CRC.
    return 11 + checkSize(check);
}

Check genericCheck(bool crcFrameMode, bool sum16)
{
    if (crcFrameMode)
        return Check::Crc16;
    return sum16 ? Check::Sum16 : Check::Sum8;
}

QByteArray checkBytes(QByteArrayView covered, Check check)
{
    switch (check) {
    case Check::Sum8:
        return QByteArray(1, static_cast<char>(Checksums::sum8(covered)));
    case Check::Sum16: {
        const quint16 s = Checksums::sum16(covered);
        const char bytes[] = {static_cast<char>(s >> 8), static_cast<char>(s & 0xFF)};
        return QByteArray(bytes, 2);
    }
    case Check::Crc16: {
        const auto crc = Checksums::compute_CRC16(covered, 0, covered.size());
        const char bytes[] = {static_cast<char>(crc[0]), static_cast<char>(crc[1])};
        return QByteArray(bytes, 2);
    }
    }
    // Reached only with a value outside the three named checks; such a frame gets no check bytes.
    return QByteArray();
}

QByteArray build(quint8 command, QByteArrayView parameters, Check check)
{
    const qsizetype total = 6 + parameters.size() + checkSize(check) + 1;
    // The length leaves out 46 B9. For example, no parameters with Sum8 give a total of 8 and a
    // length of 6.
    const qsizetype length = total - 2;
    QByteArray frame;
    frame.reserve(total);
    frame.append(char(0x46)).append(char(0xB9)).append(char(0x6A));
    frame.append(static_cast<char>((length >> 8) & 0xFF)).append(static_cast<char>(length & 0xFF));
    frame.append(static_cast<char>(command));
    frame.append(parameters);
    // sliced(2) starts at 6A. The check is taken before 16 is appended, so it covers 6A, both
    // length bytes, the command and the parameters.
    frame.append(checkBytes(QByteArrayView(frame).sliced(2), check));
    frame.append(char(0x16));
    return frame;
}

QByteArray buildGeneric(quint8 command, quint8 family, quint8 parameter, Check check)
{
    const char params[] = {static_cast<char>(family), static_cast<char>(parameter), 0x36, 0x01};
    return build(command, QByteArrayView(params, 4), check);
}

QByteArray buildPrefixed(quint8 command, bool sum16)
{
    // The FE bytes sit outside the frame, so neither its length nor its check counts them. With
    // Sum8 the result is 4 + 8 = 12 bytes.
    return QByteArray(4, char(0xFE)) + build(command, {}, sum16 ? Check::Sum16 : Check::Sum8);
}

} // namespace CommandFrame
