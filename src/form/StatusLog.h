#pragma once
// The status log, the text box textMsg: lines added after a CR LF, in the language English_Mode
// chooses, the caret moved to the end, the clear at a job's start and the time of day the lines
// carry. A null box takes nothing.

#include "base/vb.h"

#include <QString>
#include <QStringList>

class TextBox;

class StatusLog
{
public:
    // Reads the box and the language flag as they stand at each call.
    StatusLog(TextBox *const &textMsg, const vb::Integer &English_Mode);
    StatusLog(const StatusLog &) = delete;
    StatusLog &operator=(const StatusLog &) = delete;

    // CR LF and the line, then the caret to the end.
    void append_status_line(const QString &line);
    void append_status_line(const QString &inEnglish, const QString &inChinese);
    // CR LF and the line, the caret left where it stands: a group of lines moves it once, after
    // its last line.
    void add(const QString &line);
    void add(const QString &inEnglish, const QString &inChinese);
    void addLines(const QStringList &lines);
    // The line and, when English_Mode is 0, the Chinese line under it; then the caret to the end.
    void appendWithChinese(const QString &line, const QString &chineseLine);
    // Text added to the last line, without a line break; the caret stays.
    void extendLine(const QString &text);
    void caretToEnd();
    void clear();
    // The whole log, as a countdown keeps it and writes it again.
    QString text() const;
    void setText(const QString &text);

    bool english() const { return m_englishMode != 0; }
    // The English text, or the Chinese one when English_Mode is 0.
    QString byLanguage(const QString &inEnglish, const QString &inChinese) const;
    // The time of day, "hh:mm:ss".
    static QString timeNow();

private:
    TextBox *const &m_box;
    const vb::Integer &m_englishMode;
};
