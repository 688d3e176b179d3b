#include "platform/TextBox.h"

#include <QTextBlock>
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
    // A CR LF split across two appends is one line break: the CR already broke the line.
    QString add = shown(more);
    if (m_text.endsWith(u'\r') && more.startsWith(u'\n'))
        add.remove(0, 1);
    m_text += more;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(add);
}

// Every line break of the text is CR LF: a shown position lies behind one more character in the
// text for each line above it.
int TextBox::toShown(int pos) const
{
    pos = qBound(0, pos, int(m_text.size()));
    return pos - static_cast<int>(QStringView(m_text).left(pos).count(QStringLiteral("\r\n")));
}

int TextBox::fromShown(int shownPos) const
{
    const QTextBlock block = document()->findBlock(shownPos);
    return qMin(shownPos + qMax(block.blockNumber(), 0), int(m_text.size()));
}

int TextBox::SelStart() const
{
    return fromShown(textCursor().selectionStart());
}

void TextBox::setSelStart(int pos)
{
    QTextCursor c(document());
    c.setPosition(qMin(toShown(pos), document()->characterCount() - 1));
    setTextCursor(c); // scrolls the caret into view
}
