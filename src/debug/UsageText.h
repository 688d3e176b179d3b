#pragma once
// The terminal's usage text that its help button writes into the receive box: 42 lines, each
// followed by CR LF.

#include <QString>

namespace UsageText {
QString text();
int lineCount();
} // namespace UsageText
