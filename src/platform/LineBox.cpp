#include "platform/LineBox.h"

#include <QEvent>

namespace {

// Events by which the operator moves the caret or edits the text. (Edits from the context menu
// run after its event; they leave something to undo.)
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

LineBox::LineBox(QWidget *parent) : QLineEdit(parent)
{
    // Setting the same text again moves the caret without a text change; a new text of the
    // old length changes the text without moving it.
    connect(this, &QLineEdit::cursorPositionChanged, this, &LineBox::showTextStart);
    connect(this, &QLineEdit::textChanged, this, &LineBox::showTextStart);
}

bool LineBox::event(QEvent *e)
{
    if (!isInput(e->type()))
        return QLineEdit::event(e);
    ++m_input;
    const bool handled = QLineEdit::event(e);
    --m_input;
    return handled;
}

void LineBox::showTextStart()
{
    if (m_input > 0 || hasSelectedText() || isUndoAvailable() || isRedoAvailable())
        return;
    const int caret = cursorPosition();
    if (caret > 0 && caret == text().size())
        setCursorPosition(0);
}
