#pragma once
// Holds the repaints of widgets whose contents code changes faster than the eye follows (a
// progress bar and its caption, set once a block): at most one release an interval, and every
// held widget is released at once, so their repaints land in one paint of the window. A change
// itself takes effect at once, so code that reads a widget back sees what it set; only the
// painting waits, at most one interval, and the last change is always painted.

class QWidget;

namespace PaintThrottle {

constexpr int kIntervalMs = 50;

// Called before a change that would repaint `widget`: turns its updates off until the next
// release (at once after a quiet interval, through the event loop). A widget whose updates are
// already off is left to whoever turned them off.
void hold(QWidget *widget);

} // namespace PaintThrottle
