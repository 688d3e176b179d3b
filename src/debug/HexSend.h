#pragma once
// The terminal's hex text: checked character by character as typed, then cut into groups of two
// characters, each group one byte. At most kMaxBytes groups fit one send.

#include <QByteArray>
#include <QString>

namespace HexSend {

inline constexpr int kMaxBytes = 4097;

struct Result {
    enum Kind {
        Empty,        // blanks only: nothing to send
        Bytes,        // `bytes` to send
        BadCharacter, // `position` (from 1, blanks counted) holds `character`, as typed
        TooLong,      // more than kMaxBytes groups
    };
    Kind kind = Empty;
    QByteArray bytes;
    int position = 0;
    QString character;
};

// The text with outer blanks (spaces) removed; then each character must be a blank, 0-9, A-F
// or a-f; then the groups: the first two characters, the rest trimmed again, and so on. A group
// of one digit and a blank is that digit.
Result parse(const QString &text);

// The message box of a bad character or a text too long: title (empty: the application title)
// and text, in the language of `englishMode`.
struct Message {
    QString title;
    QString text;
};
Message badCharacterMessage(int englishMode, int position, const QString &character);
Message tooLongMessage(int englishMode);

} // namespace HexSend
