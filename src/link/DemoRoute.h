#pragma once
// The demo receive route: collects the replies of the ISP-demo program
//   5A A5, length L (high, low: all bytes from 5A through 16), body, 16-bit sum (high, low), 16
// into Receive_Buffer from the 5A on and sets Demo_Frame_OK. Fed one read at a time.

#include "link/LinkState.h"
#include "link/RxResult.h"

#include <QByteArrayView>

namespace DemoRoute {

// A wrong end byte yields a Flush action; a length beyond the buffer never completes.
RxResult feed(LinkState &s, QByteArrayView chunk);

} // namespace DemoRoute
