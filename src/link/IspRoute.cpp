#include "link/IspRoute.h"

#include "link/Checksums.h"
#include "link/ReceiveBuffer.h"

#include <algorithm>

namespace IspRoute {
namespace {

void dropFrame(LinkState &s)
{
    s.Receive_Buffer[0] = 0;
    resetReceiver(s);
}

void accept(LinkState &s, RxResult &r, int length, bool clearHeader)
{
    s.Reply_OK = vb::True;
    if (clearHeader) {
        s.Sync_Byte1_Found = vb::False;
        s.Sync_Byte2_Found = vb::False;
    }
    r.frames.emplace_back(ReceiveBuffer::bytes(s, 0, length).toByteArray());
}

// Rx_Check on a complete frame of length L (3 <= L <= Receive_Count) whose end byte is 16.
void check(LinkState &s, RxResult &r, int L, bool sum16)
{
    const auto &b = s.Receive_Buffer;
    if (s.CRC_Frame_Mode) {
        // A wrong CRC leaves the frame, the count and the header flags as they are.
        auto crc = Checksums::compute_CRC16(ReceiveBuffer::bytes(s, 0, L), 0, L - 3);
        if (crc[0] == b[L - 3] && crc[1] == b[L - 2])
            accept(s, r, L, false);
        else
            s.Reply_Failed = vb::True;
        return;
    }
    bool good;
    if (sum16)
        good = (b[L - 3] << 8 | b[L - 2]) == Checksums::sum16(ReceiveBuffer::bytes(s, 0, L - 3));
    else
        good = b[L - 2] == Checksums::sum8(ReceiveBuffer::bytes(s, 0, L - 2));
    if (good) {
        accept(s, r, L, true);
    } else {
        s.Reply_Failed = vb::True;
        resetReceiver(s);
    }
}

} // namespace

QByteArrayView replyBeforeCheck(QByteArrayView received, int L, CommandFrame::Check check)
{
    const qsizetype n = static_cast<qsizetype>(L) - 1 - CommandFrame::checkSize(check);
    return received.first(std::clamp<qsizetype>(n, 0, received.size()));
}

void resetReceiver(LinkState &s)
{
    s.Reply_OK = vb::False;
    s.Demo_Frame_OK = vb::False;
    s.Receive_Count = 0;
    s.Sync_Byte1_Found = vb::False;
    s.Sync_Byte2_Found = vb::False;
}

RxResult feed(LinkState &s, QByteArrayView chunk, bool sum16)
{
    RxResult r;
    qsizetype pos = 0;
    ReceiveBuffer::clampCount(s);

    // Header hunt: one byte per read while a frame has not started.
    while (s.Sync_Hunt_Active && s.Receive_Count == 0 && !(s.Sync_Byte1_Found && s.Sync_Byte2_Found)) {
        if (pos >= chunk.size())
            return r;
        const auto byte = static_cast<std::uint8_t>(chunk[pos++]);
        if (!s.Sync_Byte1_Found) {
            if (byte == 0x46) {
                s.Sync_Byte1_Found = vb::True;
                s.Sync_Byte2_Found = vb::False;
            }
        } else if (byte == 0xB9) {
            s.Sync_Byte2_Found = vb::True;
        } else {
            s.Sync_Byte1_Found = vb::False;
            s.Sync_Byte2_Found = vb::False;
        }
        if (pos >= chunk.size())
            return r; // nothing more waits: the event ends here
    }

    // Rx_Read: everything that waits, as one chunk.
    const QByteArrayView rest = chunk.sliced(pos);
    if (!s.Receive_Enabled)
        return r;
    if (s.Receive_Count == 0) {
        const qsizetype start = rest.indexOf(char(0x68));
        if (start >= 0)
            ReceiveBuffer::append(s, rest.sliced(start));
    } else {
        ReceiveBuffer::append(s, rest);
    }

    // Rx_Check.
    if (s.Receive_Count < 3)
        return r;
    const int L = s.Receive_Buffer[2];
    if (L == 0) {
        dropFrame(s);
        return r;
    }
    if (s.Receive_Count < L)
        return r;
    if (s.Receive_Buffer[L - 1] != 0x16) {
        dropFrame(s); // no Reply_Failed for a wrong end byte
        return r;
    }
    if (L < 3) {
        // Lengths 1 and 2 leave no room for a check: they fail it without reading before index 0.
        s.Reply_Failed = vb::True;
        if (!s.CRC_Frame_Mode)
            resetReceiver(s);
        return r;
    }
    check(s, r, L, sum16);
    return r;
}

} // namespace IspRoute
