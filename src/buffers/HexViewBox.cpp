#include "buffers/HexViewBox.h"

#include "platform/KeyCodes.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

HexViewBox::HexViewBox(QWidget *parent) : TextBox(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // The view scrolls through its own scroll bar (vscFile), never inside the box.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void HexViewBox::resizeEvent(QResizeEvent *event)
{
    TextBox::resizeEvent(event);
    fitFont();
}

void HexViewBox::fitFont()
{
    // 60 characters a line, and a little room. The box has no scroll bars of its own, so its
    // inner width is known also before it is shown.
    const qreal room = width() - 2 * frameWidth() - 2 * document()->documentMargin();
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

void HexViewBox::keyPressEvent(QKeyEvent *e)
{
    emit KeyDown(KeyCodes::vbKeyCode(e->key()), KeyCodes::vbShift(e->modifiers()));
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127)
        emit KeyPress(t[0].unicode());
    TextBox::keyPressEvent(e); // read-only: moves the caret, never changes the text
}

void HexViewBox::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    emit MouseDown();
}

void HexViewBox::focusInEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusInEvent(e);
    // GotFocus is the focus moving here from another control of the window. The focus that comes
    // back when the window is active again (a message box closed, a popup went away) is not: the
    // editor's question box would otherwise clear the selection the operator is typing into.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}
