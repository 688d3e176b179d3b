/*
 * Turns the typed command into bytes: two-character pieces, each giving the value of its leading
 * hex digits, kept to a byte.
 */
#include "targets/UserCommand.h"

#include "base/vb.h"

namespace UserCommand {

qint64 leading_hex_value(const QString &text)
{
    qint64 v = 0;
    for (QChar c : text) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        // A non-hex character ends the value, so "1G" gives 1.
        if (d < 0 || v > 0xFFFFFFFFLL)
            break;
        v = v * 16 + d;
    }
    return v;
}

QByteArray parse_user_command(const QString &input)
{
    QString text = vb::Trim(input);
    const int turns = text.size() / 2 + 1;
    QByteArray bytes;
    int turn = 0;
    while (turn < turns) {
        const QString piece = vb::Left(text, 2);
        // Mid from 3 drops the piece and one separator: "12 AB" gives "12", then "AB".
        text = vb::Trim(vb::Mid(text, 3));
        if (piece.isEmpty())
            break;
        if (piece.at(0).unicode() < '0')
            continue; // skipped without using up a turn
        bytes.append(char(leading_hex_value(piece)));
        ++turn;
    }
    return bytes;
}

} // namespace UserCommand
