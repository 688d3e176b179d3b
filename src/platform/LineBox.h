#pragma once
// A one-line text box that shows a text the program sets from its first character, so a long
// text shows its start. A QLineEdit puts the caret behind a text set from code and scrolls
// to it, so a text longer than the box showed only its end. Every way of setting the text
// counts, through a QLineEdit pointer too: the box watches its own caret. The operator's own
// typing, clicking, pasting and dropping keep their caret.

#include <QLineEdit>

class LineBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    // A caret behind the whole text, with nothing selected and nothing to undo or redo, was put
    // there by setting the text (the program moves the caret no other way) unless the
    // operator's input is being handled; such a caret goes to the start.
    void showTextStart();

    int m_input = 0; // depth of the operator's input events being handled
};
