#pragma once
// The baud search's arithmetic: the fastest candidate baud a chip clock can produce closely
// enough, its reload bytes, the second reload pair, and the frames, delay and wait bytes and
// pauses of the baud test (0x8F) and commit (0x8E).

#include "base/vb.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace BaudRate {

inline constexpr int kCandidateCount = 12;
// The candidate bauds, index 0 to 11.
int candidateBaud(int index);

// The result of one search: the count for BAUD (-1 when nothing qualifies), with the candidate's
// index, baud, error in percent and, for families 3 to 7, the divider mode byte.
// MaxNo above 11 is lowered to 11 first and written back; on -1 only that lowering is written.
vb::Integer calculate_baud(vb::Long crystal_frequency, vb::Integer &MaxNo, vb::Long &BAUD, float &errNumb,
                           vb::Integer &double_baud, const QString &baudMaxText, vb::Integer family);

// The reload bytes of a count: reload = 65536 - count; low = reload mod 256; high = reload div 256,
// or the mode byte for families 3 to 7. nullopt when the high part does not fit a byte.
struct Reload {
    vb::Integer high = 0;
    vb::Integer low = 0;
};
std::optional<Reload> reload_bytes(vb::Integer count, vb::Integer family, vb::Integer double_baud);

// The second reload pair from the first (see compute_reload_pairs).
struct ReloadPairs {
    vb::Integer high = 0, low = 0, high2 = 0, low2 = 0;
};
ReloadPairs compute_reload_pairs(ReloadPairs p, bool doubleSpeed);

// The delay byte of 0x8F (test) or 0x8E (set), doubled above 68 MHz of `clock` and then kept
// within its byte (a doubled value above 255 is sent as 255).
int delay_byte(vb::Integer family, const QString &Start_Baud, bool test, double clock);
// The wait byte of 0x8F from the clock C (the measured clock, halved in double speed).
int wait_byte(vb::Integer family, double C);
// The pause after sending, in ms.
int post_send_pause_ms(vb::Integer family, const QString &Start_Baud, bool test);

// The whole frames. `mcuClock` is MCU_Clock; the test frame's clock C is half of it in double
// speed. The sum is returned in frameSum.
QByteArray test_baud_frame(int H, int L, vb::Integer family, const QString &Start_Baud, double mcuClock, bool doubleSpeed,
                           bool sum16, vb::Long &frameSum);
QByteArray set_baud_frame(int H, int L, vb::Integer family, const QString &Start_Baud, double mcuClock, bool sum16,
                          vb::Long &frameSum);

} // namespace BaudRate
