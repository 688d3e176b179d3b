// The debug route on arbitrary reads: never out of bounds in the frame buffer or the ring, the
// ring never overtakes its reader, and every byte is counted.

#include "FuzzReads.h"
#include "link/DebugRoute.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkState s;
    auto d = std::make_unique<DebugState>();
    qint64 counted = 0;
    fuzzreads::forEachRead(data, size, [&](uint8_t options, QByteArrayView read) {
        // The display tick may have caught up with the writer between reads.
        if (options & 0x01)
            d->Ring_Read_Index = d->Ring_Write_Index;
        if (options & 0x02)
            d->Ring_Read_Index = (d->Ring_Write_Index + 1) % kTerminalRingSlots; // ring full
        auto r = DebugRoute::feed(s, *d, read, options & 0x04);
        counted += read.size();
        fuzzreads::require(d->Terminal_Receive_Count == counted);
        fuzzreads::require(s.Receive_Count >= 0 && s.Receive_Count <= kReceiveBufferSize);
        fuzzreads::require(d->Ring_Write_Index >= 0 && d->Ring_Write_Index < kTerminalRingSlots);
        for (const RxAction &a : r.actions)
            if (a.kind == RxAction::RefreshMonitorList)
                fuzzreads::require(a.frame.size() >= 3 && a.frame[0] == 0);
    });
    return 0;
}
