// The debug route on arbitrary reads: never out of bounds in the frame buffer or the ring, the
// ring never overtakes its reader, and every byte is counted. Every refresh it asks for is
// applied to the four debug lists, which keep their rows, their labels and their row shapes.

#include "FuzzReads.h"
#include "debug/DebugLists.h"
#include "debug/SfrTables.h"
#include "link/DebugRoute.h"

#include <memory>

namespace {

struct Lists {
    QStringList sfr = *SfrTables::listRows(5);
    std::vector<bool> selected = std::vector<bool>(static_cast<std::size_t>(sfr.size()));
    QStringList ram = DebugLists::ramLabels();
    QStringList xdata = DebugLists::xdataLabels();
    QStringList code; // empty at start-up

    void apply(int type, const QByteArray &frame)
    {
        const QStringList sfrLabels = *SfrTables::listRows(5);
        switch (type) {
        case 0:
            DebugLists::refreshSfr(sfr, selected, frame);
            fuzzreads::require(sfr.size() == sfrLabels.size() && selected.size() == static_cast<std::size_t>(sfr.size()));
            for (qsizetype i = 0; i < sfr.size(); ++i)
                fuzzreads::require(sfr[i].startsWith(sfrLabels[i]) && (sfr[i] == sfrLabels[i] || sfr[i].size() == 25));
            break;
        case 1:
            DebugLists::refreshRam(ram, frame);
            checkMemory(ram, DebugLists::ramLabels());
            break;
        case 2:
            DebugLists::refreshXdata(xdata, frame);
            checkMemory(xdata, DebugLists::xdataLabels());
            break;
        case 3:
            DebugLists::refreshCode(code, frame);
            fuzzreads::require(code.size() == 64);
            for (const QString &row : code)
                fuzzreads::require(row.size() == DebugLists::kMemoryRowLength && row[4] == u' ');
            break;
        default:
            fuzzreads::require(false); // types without a list are never refreshed
        }
    }
    static void checkMemory(const QStringList &rows, const QStringList &labels)
    {
        fuzzreads::require(rows.size() == labels.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            fuzzreads::require(rows[i] == labels[i]
                               || (rows[i].size() == DebugLists::kMemoryRowLength && rows[i].startsWith(labels[i])));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkState s;
    auto d = std::make_unique<DebugReceiveState>();
    Lists lists;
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
            if (a.kind == RxAction::RefreshMonitorList) {
                fuzzreads::require(a.frame.size() >= 3 && a.frame[0] == 0);
                lists.apply(a.value, a.frame);
            }
    });
    return 0;
}
