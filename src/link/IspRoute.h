#pragma once
// The ISP receive route: collects the replies of the boot loader and of the offline board
//   [46 B9] 68, length (high: not read, low: L), reply code, data, check, 16
// into Receive_Buffer from the 68 on, and sets Reply_OK or Reply_Failed. Fed one read at a
// time: a chunk is everything that was waiting when the receive event read the port.

#include "link/CommandFrame.h"
#include "link/LinkState.h"
#include "link/RxResult.h"

#include <QByteArrayView>

namespace IspRoute {

// One receive event's worth of bytes. `sum16`: the selected model's replies carry a 16-bit sum.
// Never reads or writes outside Receive_Buffer; a length beyond the buffer never completes.
RxResult feed(LinkState &s, QByteArrayView chunk, bool sum16);

// The bytes of a received reply before its check, the part its reader may look at: indexes 0
// to L - 3 with the 8-bit sum, 0 to L - 4 with the 16-bit sum or the CRC. `received` is the
// receive buffer with the reply from its 0x68 byte at index 0 (it may go on past the reply with
// bytes of an earlier, longer one); `L` is the reply's length byte as received (index 2). The
// view never reaches past `received`, and is empty for a length too short to hold a check.
QByteArrayView replyBeforeCheck(QByteArrayView received, int L, CommandFrame::Check check);

// Reply_OK, Demo_Frame_OK, Receive_Count and both header flags back to 0 (the buffer's bytes
// stay). Shared with the demo route.
void resetReceiver(LinkState &s);

} // namespace IspRoute
