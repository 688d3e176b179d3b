// The demo route on arbitrary reads: never out of bounds, an accepted frame ends in 16 and
// carries its 16-bit sum.

#include "FuzzReads.h"
#include "link/Checksums.h"
#include "link/DemoRoute.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkState s;
    fuzzreads::forEachRead(data, size, [&](uint8_t options, QByteArrayView read) {
        if (options & 0x01)
            s.Demo_Frame_OK = vb::False;
        auto r = DemoRoute::feed(s, read);
        fuzzreads::require(s.Receive_Count >= 0 && s.Receive_Count <= kReceiveBufferSize);
        for (const QByteArray &frame : r.frames) {
            const int L = frame.size();
            fuzzreads::require(L >= 4 && static_cast<uint8_t>(frame[L - 1]) == 0x16);
            const quint16 sum = Checksums::sum16(QByteArrayView(frame).first(L - 3));
            fuzzreads::require(static_cast<uint8_t>(frame[L - 3]) == (sum >> 8) && static_cast<uint8_t>(frame[L - 2]) == (sum & 0xFF));
        }
    });
    return 0;
}
