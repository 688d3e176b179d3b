/*
 * Writes status lines into the text box, reached through a reference to the form's own pointer, so
 * a box set or replaced after construction is the one used. Every writer does nothing and text()
 * reads empty while that pointer is null. The appending methods build on add, which puts CR LF
 * before each line, and on caretToEnd, which a caller runs once after a group of lines.
 */
#include "form/StatusLog.h"

#include "base/Clock.h"
#include "form/StatusText.h"
#include "platform/TextBox.h"

StatusLog::StatusLog(TextBox *const &textMsg, const vb::Integer &English_Mode)
    : m_box(textMsg), m_englishMode(English_Mode)
{
}

void StatusLog::append_status_line(const QString &line)
{
    add(line);
    caretToEnd();
}

void StatusLog::append_status_line(const QString &inEnglish, const QString &inChinese)
{
    append_status_line(byLanguage(inEnglish, inChinese));
}

void StatusLog::add(const QString &line)
{
    extendLine(QStringLiteral("\r\n") + line);
}

void StatusLog::add(const QString &inEnglish, const QString &inChinese)
{
    add(byLanguage(inEnglish, inChinese));
}

void StatusLog::addLines(const QStringList &lines)
{
    for (const QString &line : lines)
        add(line);
}

void StatusLog::appendWithChinese(const QString &line, const QString &chineseLine)
{
    add(line);
    // In Chinese mode both lines are written, the first above the Chinese one; in English mode
    // only the first.
    if (!english())
        add(chineseLine);
    caretToEnd();
}

void StatusLog::extendLine(const QString &text)
{
    if (m_box)
        m_box->appendText(text);
}

void StatusLog::caretToEnd()
{
    if (m_box)
        m_box->setSelStart(static_cast<int>(m_box->Text().size()));
}

void StatusLog::clear()
{
    setText(QString());
}

QString StatusLog::text() const
{
    return m_box ? m_box->Text() : QString();
}

void StatusLog::setText(const QString &text)
{
    if (m_box)
        m_box->setText(text);
}

QString StatusLog::byLanguage(const QString &inEnglish, const QString &inChinese) const
{
    return StatusText::chineseOnly(m_englishMode, inEnglish, inChinese);
}

QString StatusLog::timeNow()
{
    return vb::timeText(Clock::now());
}
