/*
 * Converts widget geometry between twips and pixels at the dpi of the widget's screen. The setters
 * read the widget's current rectangle in twips, change one field and place it back, so the other
 * fields make a round trip through the conversion.
 */
#include "form/WidgetTwips.h"

#include "base/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WidgetTwips {

double dpiOf(const QWidget *w)
{
    // A null widget or a widget not yet on a screen takes the primary screen's dpi; with no screen
    // at all, 96 is used.
    const QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

Layout::TwipRect rectOf(const QWidget *w)
{
    const double dpi = dpiOf(w);
    const QRect g = w->geometry();
    return {Twips::fromPixels(g.x(), dpi), Twips::fromPixels(g.y(), dpi), Twips::fromPixels(g.width(), dpi),
            Twips::fromPixels(g.height(), dpi)};
}

void place(QWidget *w, const Layout::TwipRect &r)
{
    if (w)
        w->setGeometry(Twips::toPixelRect(r.Left, r.Top, r.Width, r.Height, dpiOf(w)));
}

void setLeft(QWidget *w, double left)
{
    auto r = rectOf(w);
    r.Left = left;
    place(w, r);
}

void setTop(QWidget *w, double top)
{
    auto r = rectOf(w);
    r.Top = top;
    place(w, r);
}

void setWidth(QWidget *w, double width)
{
    auto r = rectOf(w);
    r.Width = width;
    place(w, r);
}

int toPixels(const QWidget *w, double twips)
{
    return Twips::toPixels(twips, dpiOf(w));
}

double fromPixels(const QWidget *w, int pixels)
{
    return Twips::fromPixels(pixels, dpiOf(w));
}

} // namespace WidgetTwips
