#pragma once
// Holds the repaints of widgets whose contents code changes faster than the eye follows (a
// progress bar and its caption, set once a block). A change takes effect at once, so code that
// reads a widget back sees what it set; only the painting waits. Every held widget is released
// at once, so their repaints land in one paint of the window: at the first change that comes
// kIntervalMs or more after the last release (through the event loop, in the pass that runs
// anyway for what brought the change), or kSettleMs after the changes stop. So a stream of
// changes repaints at most once every kIntervalMs, no change repaints sooner than kSettleMs after
// the last release, and the last change is always painted. A held widget that is hidden has its
// parent repaint the area it leaves, so its last picture does not stay behind.

class QWidget;

namespace PaintThrottle {

// Ten repaints a second look smooth, and keep them a small part of a download's processor time
// (every repaint of the bar and its caption repaints the group box and the window under them).
constexpr int kIntervalMs = 100;
constexpr int kSettleMs = 50;

// Called before a change that would repaint `widget`: turns its updates off until the next
// release. A widget whose updates are already off is left to whoever turned them off.
void hold(QWidget *widget);

} // namespace PaintThrottle
