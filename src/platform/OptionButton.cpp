/*
 * Each button clears its sibling option buttons whenever it becomes checked, in place of Qt's
 * auto-exclusivity.
 */
#include "platform/OptionButton.h"

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            clearSiblings();
    });
}

void OptionButton::nextCheckState()
{
    // Re-checking a checked button changes nothing, so its click keeps it selected.
    setChecked(true);
}

void OptionButton::clearSiblings()
{
    QWidget *box = parentWidget();
    if (!box)
        return;
    for (OptionButton *b : box->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
        if (b != this)
            b->setChecked(false);
}
