// The four debug lists on the window: labels, refreshes from monitor frames, the clear button.

#include "debug/Debug.h"

#include "debug/DebugLists.h"
#include "debug/SfrTables.h"
#include "platform/TextBox.h"

#include <QListWidget>
#include <QScrollBar>

namespace {

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    rows.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

void fill(QListWidget *list, const QStringList &rows)
{
    list->clear();
    list->addItems(rows);
}

// Writes the rows back, only where their text changed, with the list hidden from repaint.
void writeBack(QListWidget *list, const QStringList &rows)
{
    list->setUpdatesEnabled(false);
    // A count mismatch refills the whole list; otherwise only the items whose text differs are
    // set, so unchanged items keep their state.
    if (rows.size() != list->count()) {
        fill(list, rows);
    } else {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() != rows[i])
                list->item(i)->setText(rows[i]);
    }
    list->setUpdatesEnabled(true);
}

} // namespace

void Debug::build_SFR_table()
{
    // A family with no rows leaves the list's current contents in place.
    if (auto rows = SfrTables::listRows(f.devices.Selected_MCU.Family))
        fill(f.c.lst_debug1, *rows);
}

void Debug::label_RAM_list()
{
    fill(f.c.lst_debug2, DebugLists::ramLabels());
}

void Debug::label_XDATA_list()
{
    fill(f.c.lst_debug3, DebugLists::xdataLabels());
}

void Debug::label_code_list(vb::Long address)
{
    fill(f.c.lst_debug4, DebugLists::codeLabels(address));
}

void Debug::refreshMonitorList(int type, const QByteArray &frame)
{
    switch (type) {
    case 0:
        refresh_SFR_list(frame);
        break;
    case 1:
        refresh_RAM_list(frame);
        break;
    case 2:
        refresh_XDATA_list(frame);
        break;
    case 3:
        refresh_code_list(frame);
        break;
    default:
        break; // acknowledged, shown nowhere
    }
}

void Debug::refresh_SFR_list(const QByteArray &frame)
{
    QListWidget *list = f.c.lst_debug1;
    // The scroll position is taken first because writeBack may clear and refill the list, which
    // can reset it.
    const int top = list->verticalScrollBar()->value();
    QStringList rows = rowsOf(list);
    // The selection is read into a vector parallel to rows, so refreshSfr can set it per row.
    // writeBack leaves the list with rows.size() items, so the indexing below stays in range.
    std::vector<bool> selected(static_cast<std::size_t>(rows.size()));
    for (int i = 0; i < list->count(); ++i)
        selected[static_cast<std::size_t>(i)] = list->item(i)->isSelected();
    DebugLists::refreshSfr(rows, selected, frame);
    writeBack(list, rows);
    list->setUpdatesEnabled(false);
    // The selection is reapplied to every row after the texts are written, since a refill would
    // have dropped it.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(selected[static_cast<std::size_t>(i)]);
    list->verticalScrollBar()->setValue(top);
    list->setUpdatesEnabled(true);
}

void Debug::refresh_RAM_list(const QByteArray &frame)
{
    QStringList rows = rowsOf(f.c.lst_debug2);
    DebugLists::refreshRam(rows, frame);
    writeBack(f.c.lst_debug2, rows);
}

void Debug::refresh_XDATA_list(const QByteArray &frame)
{
    QStringList rows = rowsOf(f.c.lst_debug3);
    DebugLists::refreshXdata(rows, frame);
    writeBack(f.c.lst_debug3, rows);
}

void Debug::refresh_code_list(const QByteArray &frame)
{
    QStringList rows = rowsOf(f.c.lst_debug4);
    DebugLists::refreshCode(rows, frame);
    writeBack(f.c.lst_debug4, rows);
}

void Debug::comDebugClear_Click(vb::Integer Index)
{
    // Index 0 is the receive pane's clear button. Any other index resets the lists to bare labels,
    // with the code list on the page at address 0.
    if (Index == 0) {
        f.c.texReceive->setText(QString());
        return;
    }
    build_SFR_table();
    label_RAM_list();
    label_XDATA_list();
    label_code_list(0);
}

void Debug::labelLists()
{
    label_RAM_list();
    label_XDATA_list();
}
