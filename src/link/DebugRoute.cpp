/*
 * Feeds one read into the debug route. It counts the bytes and copies as many as fit into the
 * terminal ring. It then makes one collection pass: find A5 5A, require AA, and append the rest to
 * Receive_Buffer. Once the length in bytes 1 and 2 is reached and the 8-bit sum matches, the frame
 * is handed out. The header flags and Receive_Count stay in LinkState, so a frame can span reads.
 * The caller carries out the returned actions in order.
 */
#include "link/DebugRoute.h"

#include "link/Checksums.h"
#include "link/Commands.h"
#include "link/ReceiveBuffer.h"

namespace DebugRoute {
namespace {

// Once more than this many bytes are collected, the frame is dropped and the hunt starts again.
constexpr int kMaxCollected = 1099;

void copyToRing(DebugReceiveState &d, QByteArrayView chunk)
{
    int &w = d.Ring_Write_Index;
    const int r = d.Ring_Read_Index;
    if (w < 0 || w >= kTerminalRingSlots)
        w = 0; // never write outside the ring
    for (char c : chunk) {
        // One slot stays empty so that w == r means an empty ring. The second test covers the wrap
        // from the last slot to a read index of 0.
        const bool full = w + 1 == r || (w == kTerminalRingSlots - 1 && r == 0);
        if (full)
            return; // the rest of the chunk is counted but not shown
        d.Terminal_Ring[w] = static_cast<std::uint8_t>(c);
        if (++w == kTerminalRingSlots)
            w = 0;
    }
}

} // namespace

RxResult feed(LinkState &s, DebugReceiveState &d, QByteArrayView chunk, bool monitorReplyDisabled)
{
    RxResult r;
    auto act = [&r](RxAction::Kind k, int value = 0) { r.actions.push_back({k, value, {}}); };
    auto &b = s.Receive_Buffer;
    ReceiveBuffer::clampCount(s);

    act(RxAction::TimerDebugOff);
    d.Debug_Retry_Count = 3;

    const qsizetype n = chunk.size();
    // The sum is formed in 64 bits before it is narrowed back.
    d.Terminal_Receive_Count = static_cast<vb::Long>(static_cast<qint64>(d.Terminal_Receive_Count) + n);
    copyToRing(d, chunk);

    qsizetype p = 0;
    for (;;) {
        // At p = 0 the loop is entered even for an empty chunk, so a frame already in progress is
        // still checked.
        if (p > 0 && p > n - 1)
            break; // chunk used up
        if (!s.Sync_Byte1_Found) {
            s.Receive_Count = 0;
            const qsizetype i = chunk.sliced(p).indexOf(char(0xA5));
            if (i < 0)
                break;
            s.Sync_Byte1_Found = vb::True;
            s.Sync_Byte2_Found = vb::False;
            p += i + 1;
        }
        if (!s.Sync_Byte2_Found) {
            if (p >= n)
                break; // A5 was the chunk's last byte: the flag carries over to the next read
            if (static_cast<std::uint8_t>(chunk[p]) == 0x5A) {
                s.Sync_Byte2_Found = vb::True;
                ++p;
            } else {
                // continue does not advance p, so this byte starts the A5 search.
                s.Sync_Byte1_Found = vb::False; // byte p is examined again as a possible A5
                s.Sync_Byte2_Found = vb::False;
                continue;
            }
        }

        act(RxAction::TimerDebugOn);
        if (s.Receive_Count == 0) {
            if (p < n) {
                // A header without AA next is dropped, and the hunt resumes at this same byte.
                if (static_cast<std::uint8_t>(chunk[p]) != 0xAA) {
                    s.Sync_Byte1_Found = vb::False;
                    s.Sync_Byte2_Found = vb::False;
                    continue;
                }
                ReceiveBuffer::append(s, chunk.sliced(p));
                p = n;
                act(RxAction::TimerDebugOff);
                act(RxAction::TimerDebugOn);
            }
        } else {
            ReceiveBuffer::append(s, chunk.sliced(std::min(p, n)));
            p = n;
            act(RxAction::TimerDebugOff);
            act(RxAction::TimerDebugOn);
        }

        if (s.Receive_Count > kMaxCollected) {
            s.Sync_Byte1_Found = vb::False;
            s.Sync_Byte2_Found = vb::False;
            s.Receive_Count = 0;
            break;
        }
        if (s.Receive_Count >= 3) {
            // L counts from AA. For example, L = 6 needs six collected bytes, and index 5 holds
            // the sum of indexes 0 to 4.
            const int L = b[1] << 8 | b[2];
            if (L > 0 && s.Receive_Count >= L) {
                act(RxAction::TimerDebugOff);
                // bytes(s, 0, L - 1) covers indexes 0 to L - 2, everything before the check.
                const quint8 sum = Checksums::sum8(ReceiveBuffer::bytes(s, 0, L - 1));
                act(RxAction::TimerDebugOn);
                if (b[L - 1] == sum) {
                    act(RxAction::TimerDebugOff);
                    b[0] = 0;
                    s.Sync_Byte1_Found = vb::False;
                    s.Sync_Byte2_Found = vb::False;
                    r.frames.push_back(ReceiveBuffer::bytes(s, 0, L).toByteArray());
                    // The list reads the buffer by fixed indexes whatever the frame's length
                    // (the RAM list up to index 271): it gets all of it. A type with no list
                    // (4 and up) is acknowledged and shown nowhere.
                    if (b[3] <= 3)
                        r.actions.push_back({RxAction::RefreshMonitorList, b[3],
                                             ReceiveBuffer::bytes(s, 0, kReceiveBufferSize).toByteArray()});
                    s.Receive_Count = 0;
                    if (!monitorReplyDisabled)
                        act(RxAction::SendMonitorCommand, Commands::Cmd_Monitor_P);
                    b[0] = 0;
                    b[1] = 0;
                } else {
                    // A bad sum leaves the bytes and the count in place. Later reads append behind
                    // them and test the same index again, until the count passes kMaxCollected and
                    // the hunt restarts.
                    d.Debug_Retry_Count = 3;
                }
            }
        }
        // Only the header-skip paths loop back through continue; otherwise each call makes at most
        // one collection step.
        break;
    }
    // The display tick is requested on every call, even when no frame completed.
    act(RxAction::TimerDebugDisplayOn);
    return r;
}

} // namespace DebugRoute
