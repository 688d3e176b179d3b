#include "platform/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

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
    m_added.clear();
    setPlainText(shown(text));
    if (m_split)
        splitFrom(0);
}

void TextBox::setSplitWrappedLines(bool on)
{
    if (on == m_split)
        return;
    m_split = on;
    setText(m_text);
}

void TextBox::splitFrom(int firstBlock)
{
    std::vector<int> cuts;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    for (QTextBlock b = document()->findBlockByNumber(firstBlock); b.isValid(); b = b.next()) {
        QTextLayout *lines = b.layout();
        if (lines->lineCount() == 0)
            layout->blockBoundingRect(b); // lays the block out
        const QString text = b.text();
        for (int i = 1; i < lines->lineCount(); ++i) {
            const int start = lines->lineAt(i).textStart();
            if (start > 0 && start <= text.size() && text[start - 1] == u' ')
                cuts.push_back(b.position() + start);
        }
    }
    if (cuts.empty())
        return;
    // From the last cut back, so the earlier positions stay; laid out once at the end.
    QTextCursor c(document());
    c.beginEditBlock();
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        c.setPosition(*it);
        c.insertBlock();
    }
    c.endEditBlock();
    for (size_t k = 0; k < cuts.size(); ++k)
        m_added.push_back(cuts[k] + static_cast<int>(k));
}

int TextBox::addedBefore(int pos) const
{
    return static_cast<int>(std::lower_bound(m_added.begin(), m_added.end(), pos) - m_added.begin());
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    if (!m_split || event->size().width() == event->oldSize().width())
        return;
    // The lines wrap anew at the new width: part them anew, keeping the caret.
    const int caret = SelStart();
    if (m_added.empty()) {
        splitFrom(0);
    } else {
        setText(m_text);
        setSelStart(caret);
    }
}

QMimeData *TextBox::createMimeDataFromSelection() const
{
    if (m_added.empty())
        return QPlainTextEdit::createMimeDataFromSelection();
    // The added breaks are no part of the text. (The base's data would fill itself anew from
    // the selection when read, so the plain text goes in data of our own.)
    const QTextCursor c = textCursor();
    const QString selected = c.selectedText();
    QString text;
    text.reserve(selected.size());
    for (int i = 0; i < selected.size(); ++i) {
        const int pos = c.selectionStart() + i;
        if (std::binary_search(m_added.begin(), m_added.end(), pos))
            continue;
        text += selected[i] == QChar::ParagraphSeparator ? QChar(u'\n') : selected[i];
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

void TextBox::appendText(const QString &more)
{
    // A CR LF split across two appends is one line break: the CR already broke the line.
    QString add = shown(more);
    if (m_text.endsWith(u'\r') && more.startsWith(u'\n'))
        add.remove(0, 1);
    m_text += more;
    const int lastBlock = document()->blockCount() - 1;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(add);
    if (m_split)
        splitFrom(lastBlock);
}

// Every line break of the text is CR LF: a shown position lies behind one more character in the
// text for each line above it.
int TextBox::toShown(int pos) const
{
    pos = qBound(0, pos, int(m_text.size()));
    const int shownPos = pos - static_cast<int>(QStringView(m_text).left(pos).count(QStringLiteral("\r\n")));
    // The k-th added break stands before the shown character m_added[k] - k; a position at a
    // wrap lies at the start of the next line.
    int k = 0;
    while (k < static_cast<int>(m_added.size()) && m_added[k] - k <= shownPos)
        ++k;
    return shownPos + k;
}

int TextBox::fromShown(int shownPos) const
{
    // Each line break of the text is two characters there and one here; an added break is none.
    const QTextBlock block = document()->findBlock(shownPos);
    const int added = addedBefore(shownPos);
    return qBound(0, shownPos + qMax(block.blockNumber(), 0) - 2 * added, int(m_text.size()));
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
