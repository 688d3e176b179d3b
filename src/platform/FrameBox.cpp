#include "platform/FrameBox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

FrameBox::FrameBox(QWidget *parent) : QGroupBox(parent) {}

void FrameBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The style places the caption across; its room runs from the top edge to the bottom.
    QRect room = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    room.setCoords(room.left(), 0, rect().right(), rect().bottom());
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    if (option.text.isEmpty())
        return;
    // The caption is drawn as it stands: an '&' in a file's name is a character, not a shortcut.
    painter.drawItemText(room, Qt::AlignLeft | Qt::AlignTop, option.palette, isEnabled(), option.text, QPalette::WindowText);
}
