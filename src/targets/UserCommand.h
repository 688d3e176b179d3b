#pragma once
// The user command as the operator types it: hex bytes of one or two digits between blanks.

#include <QByteArray>
#include <QString>

namespace UserCommand {

// Pieces of two characters from the trimmed text; a piece whose first character codes below
// "0" (a blank, a comma, CR, LF) is skipped without using up a turn; any other gives the value
// of its leading hex digits (0 when none). At most length / 2 + 1 bytes.
QByteArray parse_user_command(const QString &text);

// The value of the leading hex digits of a text (either case), 0 when there are none.
qint64 leading_hex_value(const QString &text);

} // namespace UserCommand
