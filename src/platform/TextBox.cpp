#include "platform/TextBox.h"

#include <QScrollBar>
#include <QTextCursor>

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent) {}

QString TextBox::shown(const QString &text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

void TextBox::setText(const QString &text)
{
    m_text = text;
    setPlainText(shown(text));
}

void TextBox::appendText(const QString &more)
{
    // A CR LF split across two appends is rare (the log always adds CR LF and the line together).
    m_text += more;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(shown(more));
}

int TextBox::SelStart() const
{
    // Positions are counted in the stored text: a shown line break stands for CR LF.
    int shownPos = textCursor().position();
    int pos = 0;
    int seen = 0;
    while (pos < m_text.size() && seen < shownPos) {
        if (m_text[pos] == u'\r' && pos + 1 < m_text.size() && m_text[pos + 1] == u'\n')
            ++pos;
        ++pos;
        ++seen;
    }
    return pos;
}

void TextBox::setSelStart(int pos)
{
    pos = qBound(0, pos, int(m_text.size()));
    int shownPos = int(shown(m_text.left(pos)).size());
    QTextCursor c = textCursor();
    c.setPosition(qMin(shownPos, document()->characterCount() - 1));
    setTextCursor(c);
    ensureCursorVisible();
}
