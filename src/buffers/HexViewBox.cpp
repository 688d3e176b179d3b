#include "buffers/HexViewBox.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

HexViewBox::HexViewBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void HexViewBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // 60 characters a line, and a little room.
    const qreal room = viewport()->width() - 2 * document()->documentMargin();
    QFont font = this->font();
    int px = 13;
    for (; px > 7; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(QString(61, u'0')) <= room)
            break;
    }
    font.setPixelSize(px);
    if (font != this->font())
        setFont(font);
}

void HexViewBox::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

// Every line break of the view text is CR LF: a shown position lies behind one more character
// in the text for each line above it.
int HexViewBox::toShown(int pos) const
{
    pos = qBound(0, pos, int(m_text.size()));
    return pos - static_cast<int>(QStringView(m_text).left(pos).count(QStringLiteral("\r\n")));
}

int HexViewBox::fromShown(int shownPos) const
{
    const QTextBlock block = document()->findBlock(shownPos);
    return qMin(shownPos + qMax(block.blockNumber(), 0), int(m_text.size()));
}

int HexViewBox::SelStart() const
{
    return fromShown(textCursor().selectionStart());
}

int HexViewBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return fromShown(c.selectionEnd()) - fromShown(c.selectionStart());
}

QString HexViewBox::SelText() const
{
    return m_text.mid(SelStart(), SelLength());
}

void HexViewBox::select(int start, int length)
{
    start = qBound(0, start, int(m_text.size()));
    length = qBound(0, length, int(m_text.size()) - start);
    const int maxPos = document()->characterCount() - 1;
    QTextCursor c(document());
    c.setPosition(qMin(toShown(start), maxPos));
    c.setPosition(qMin(toShown(start + length), maxPos), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void HexViewBox::setSelStart(int pos)
{
    select(pos, 0);
}

void HexViewBox::setSelLength(int length)
{
    select(SelStart(), length);
}

void HexViewBox::setSelText(const QString &text)
{
    const int start = SelStart();
    const int length = SelLength();
    m_text.replace(start, length, text);
    QTextCursor c = textCursor();
    c.insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setTextCursor(c);
}

namespace {
// The original's key codes for the keys the editor looks at; letters and digits keep their codes.
// Other keys get 0: Qt codes punctuation by its character ('!' is 33, '(' is 40), which must not
// read as the page and arrow keys.
int vbKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return qtKey;
        return 0;
    }
}
} // namespace

void HexViewBox::keyPressEvent(QKeyEvent *e)
{
    emit KeyDown(vbKeyCode(e->key()), static_cast<int>(e->modifiers()));
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127)
        emit KeyPress(t[0].unicode());
    QPlainTextEdit::keyPressEvent(e); // read-only: moves the caret, never changes the text
}

void HexViewBox::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    emit MouseDown();
}

void HexViewBox::focusInEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusInEvent(e);
    emit GotFocus();
}
