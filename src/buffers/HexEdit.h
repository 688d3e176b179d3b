#pragma once
// Caret rules of the hex view editor, on the hex view text: which digit a click selects and which
// buffer byte a typed digit changes.

#include <QString>
#include <optional>

namespace HexEdit {

// The position of the data digit selected for a caret at `caret`: the next digit of a two-digit
// group at or after the caret (the address and line ends never match); nullopt past the last one.
std::optional<int> selectDigit(const QString &text, int caret);

struct Target {
    qint64 index; // buffer index of the byte
    int value;    // the byte's new value: the group's two digits as they now read
};
// The byte changed by a digit typed at `caret - 1` (the caret stands behind the typed digit, and
// the text already holds it). nullopt when the text around the caret is not a view line.
std::optional<Target> targetOf(const QString &text, int caret);

bool isHexDigit(QChar c);

} // namespace HexEdit
