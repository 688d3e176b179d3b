#pragma once
// Twips on widgets: the one place where the window's twip geometry meets pixels.

#include "base/LayoutGeometry.h"

class QWidget;

namespace WidgetTwips {

// The logical dpi of the screen the widget is on (the primary screen before it is shown).
double dpiOf(const QWidget *w);

// The widget's geometry in twips, relative to its container.
Layout::TwipRect rectOf(const QWidget *w);
// Places the widget; sizes below 0 become 0.
void place(QWidget *w, const Layout::TwipRect &r);
void setLeft(QWidget *w, double left);
void setTop(QWidget *w, double top);
void setWidth(QWidget *w, double width);

// Twips to pixels and back at the widget's dpi.
int toPixels(const QWidget *w, double twips);
double fromPixels(const QWidget *w, int pixels);

} // namespace WidgetTwips
