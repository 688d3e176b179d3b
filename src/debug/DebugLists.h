#pragma once
// The four debug lists as rows of text: their labels, and their refresh from a monitor frame as
// it stands in Receive_Buffer (index 0 the AA byte, 1 and 2 the length L, 3 the type, 5 and 6
// the address, 7 to 15 the saved registers, data from 16, the check at L - 1).
// A refresh takes values only from bytes the frame holds (indexes up to L - 2); every other
// position keeps its text.

#include <QByteArrayView>
#include <QStringList>
#include <vector>

namespace DebugLists {

inline constexpr int kMemoryRowLength = 28;

// lst_debug2: 32 rows "00H " .. "F8H "; lst_debug3: 128 rows "0000 " .. "03F8 "; lst_debug4: the
// 64 rows of the 512-byte page that holds `address`.
QStringList ramLabels();
QStringList xdataLabels();
QStringList codeLabels(qint64 address);

// Type 0: the SFR rows whose address got a value are rewritten (label, hex field, decimal
// field) and selected when the hex field changed, deselected otherwise; `selected` has one
// entry per row.
void refreshSfr(QStringList &rows, std::vector<bool> &selected, QByteArrayView frame);
// Type 1: internal RAM, the saved R0 and R1 at addresses 0 and 1.
void refreshRam(QStringList &rows, QByteArrayView frame);
// Type 2: external RAM from address 0, rows up to the one of the last data byte.
void refreshXdata(QStringList &rows, QByteArrayView frame);
// Type 3: one code page; relabels the list first when it shows another page.
void refreshCode(QStringList &rows, QByteArrayView frame);

} // namespace DebugLists
