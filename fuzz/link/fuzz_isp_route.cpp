// The ISP route on arbitrary reads: never out of bounds, the count stays within the buffer, and
// a frame it accepts really carries the check in force.

#include "FuzzReads.h"
#include "link/Checksums.h"
#include "link/CommandFrame.h"
#include "link/IspRoute.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkState s;
    fuzzreads::forEachRead(data, size, [&](uint8_t options, QByteArrayView read) {
        s.Receive_Enabled = vb::fromBool(!(options & 0x01));
        s.Sync_Hunt_Active = vb::fromBool(options & 0x02);
        s.CRC_Frame_Mode = vb::fromBool(options & 0x04);
        const bool sum16 = options & 0x08;
        if (options & 0x10)
            s.Reply_OK = vb::False; // a sender's flush between reads
        auto r = IspRoute::feed(s, read, sum16);
        fuzzreads::require(s.Receive_Count >= 0 && s.Receive_Count <= kReceiveBufferSize);
        for (const QByteArray &frame : r.frames) {
            const int L = static_cast<uint8_t>(frame[2]);
            fuzzreads::require(frame.size() == L && L >= 3 && frame[0] == 0x68 && static_cast<uint8_t>(frame[L - 1]) == 0x16);
            // A reader of the reply gets its bytes before the check, out of the whole buffer.
            const auto check = CommandFrame::genericCheck(s.CRC_Frame_Mode, sum16);
            const QByteArrayView body = IspRoute::replyBeforeCheck(
                QByteArrayView(reinterpret_cast<const char *>(s.Receive_Buffer.data()), kReceiveBufferSize), L, check);
            fuzzreads::require(body.size() == L - 1 - CommandFrame::checkSize(check) && body == QByteArrayView(frame).first(body.size()));
            if (s.CRC_Frame_Mode) {
                auto crc = Checksums::compute_CRC16(frame, 0, L - 3);
                fuzzreads::require(crc[0] == static_cast<uint8_t>(frame[L - 3]) && crc[1] == static_cast<uint8_t>(frame[L - 2]));
            }
        }
    });
    return 0;
}
