#pragma once
// Creation of the window's controls at their design-time places (twips): the helpers the
// creation files share. Captions come from the caption tables afterwards.

#include "form/Controls.h"

#include <QString>

class QWidget;

namespace ControlFactory {

// The object name of element i of a control array.
QString indexed(const char *name, int i);

// Places w at its design rectangle in twips.
void place(QWidget *w, double left, double top, double width, double height);

// A control of type W named `name` in `parent`, at its design place.
template <typename W>
W *make(QWidget *parent, const QString &name, double left, double top, double width, double height)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    place(w, left, top, width, height);
    return w;
}

// The regions of the window, in creation order.
void createLeftColumn(Controls &c, QWidget *window);
void createToolPages(Controls &c, QWidget *window);
void createBufferPages(Controls &c, QWidget *window);
void createDebugPage(Controls &c);
void createModelTree(Controls &c, QWidget *window);
// The options page's own settings (after createToolPages made the page).
void createOptionPageSettings(Controls &c);

} // namespace ControlFactory
