#include "link/DemoRoute.h"

#include "link/Checksums.h"
#include "link/IspRoute.h"
#include "link/ReceiveBuffer.h"

namespace DemoRoute {

RxResult feed(LinkState &s, QByteArrayView chunk)
{
    RxResult r;
    auto &b = s.Receive_Buffer;
    qsizetype pos = 0;
    ReceiveBuffer::clampCount(s);

    // Header hunt, one byte per read.
    while (s.Receive_Count < 2) {
        if (pos >= chunk.size())
            return r;
        const auto byte = static_cast<std::uint8_t>(chunk[pos++]);
        if (s.Receive_Count == 0) {
            if (byte == 0x5A) {
                b[0] = 0x5A;
                s.Receive_Count = 1;
            } else {
                b[0] = 0;
            }
        } else if (byte == 0xA5) {
            b[1] = 0xA5;
            s.Receive_Count = 2;
        } else if (byte != 0x5A) {
            // A repeated 5A keeps the hunt at "5A seen"; anything else restarts it.
            b[1] = 0;
            b[0] = 0;
            s.Receive_Count = 0;
        }
        if (pos >= chunk.size())
            return r;
    }

    // Rx_Demo_Read: append everything that waits; bytes beyond the buffer are dropped.
    ReceiveBuffer::append(s, chunk.sliced(pos));

    // Rx_Demo_Check.
    if (s.Receive_Count < 4)
        return r;
    const int L = b[2] << 8 | b[3];
    if (L == 0 || s.Receive_Count < L)
        return r;
    if (b[L - 1] != 0x16 || L < 4) {
        r.actions.push_back({RxAction::Flush, 0, {}});
        b[0] = 0;
        IspRoute::resetReceiver(s);
        return r;
    }
    const quint16 sum = Checksums::sum16(ReceiveBuffer::bytes(s, 0, L - 3));
    if (b[L - 3] == (sum >> 8) && b[L - 2] == (sum & 0xFF)) {
        s.Demo_Frame_OK = vb::True;
        r.frames.push_back(ReceiveBuffer::bytes(s, 0, L).toByteArray());
    } else {
        IspRoute::resetReceiver(s);
    }
    return r;
}

} // namespace DemoRoute
