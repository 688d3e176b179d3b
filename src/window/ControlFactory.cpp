/*
 * Shared helpers: array element names such as "comHelp_1", and twip placement through WidgetTwips.
 */
#include "window/ControlFactory.h"

#include "form/WidgetTwips.h"

#include <QWidget>

namespace ControlFactory {

QString indexed(const char *name, int i)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i);
}

void place(QWidget *w, double left, double top, double width, double height)
{
    WidgetTwips::place(w, {left, top, width, height});
}

} // namespace ControlFactory
