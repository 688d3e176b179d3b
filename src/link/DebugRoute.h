#pragma once
// The debug receive route: every received byte goes to the terminal's ring (while it has room)
// and is counted; in the same bytes it looks for the SFR monitor's frames
//   A5 5A, AA, length L (high, low: bytes from AA through the check), type, payload, check
// (sum of the bytes from AA up to the check, modulo 256), kept in Receive_Buffer from the AA on.
// Fed one read at a time.

#include "link/DebugReceiveState.h"
#include "link/LinkState.h"
#include "link/RxResult.h"

#include <QByteArrayView>

namespace DebugRoute {

// `monitorReplyDisabled`: the check box that stops the 50 answer after a good frame is ticked.
RxResult feed(LinkState &s, DebugReceiveState &d, QByteArrayView chunk, bool monitorReplyDisabled);

} // namespace DebugRoute
