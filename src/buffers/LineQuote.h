#pragma once
// A line of a file as a message quotes it: its line number and at most its first 80 characters,
// so a file of one huge line still gives a short message.

#include "base/vb.h"

#include <QString>

struct LineQuote {
    static constexpr qsizetype kMaxChars = 80;

    qint64 number = 0; // 1-based line number in the file
    QString text;      // at most kMaxChars characters of the line
    bool cut = false;  // the line was longer

    // The quote of `length` bytes of a line (read as Latin-1).
    static LineQuote of(const char *line, qsizetype length, qint64 number);
    // "Line N: " (with "第 N 行" when English_Mode is 0) and the text, "..." behind a cut line.
    QString shown(vb::Integer English_Mode) const;
};
