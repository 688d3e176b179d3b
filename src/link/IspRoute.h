#pragma once
// The ISP receive route: collects the replies of the boot loader and of the offline board
//   [46 B9] 68, length (high: not read, low: L), reply code, data, check, 16
// into Receive_Buffer from the 68 on, and sets Reply_OK or Reply_Failed. Fed one read at a
// time: a chunk is everything that was waiting when the receive event read the port.

#include "link/LinkState.h"
#include "link/RxResult.h"

#include <QByteArrayView>

namespace IspRoute {

// One receive event's worth of bytes. `sum16`: the selected model's replies carry a 16-bit sum.
// Never reads or writes outside Receive_Buffer; a length beyond the buffer never completes.
RxResult feed(LinkState &s, QByteArrayView chunk, bool sum16);

// Reply_OK, Demo_Frame_OK, Receive_Count and both header flags back to 0 (the buffer's bytes
// stay). Shared with the demo route.
void resetReceiver(LinkState &s);

} // namespace IspRoute
