#pragma once
// The offline board's help: three pages, each a title and a text of lines joined by CR LF.

#include <QString>

namespace BoardHelp {

struct Page {
    QString title;
    QString text;
};

// Pages 1 to 3 (index 0 to 2).
Page page(int index);

// Columns a text takes in the system code page: a character outside ASCII takes two.
int displayWidth(const QString &text);

} // namespace BoardHelp
