#pragma once
// A hex view text box: a multi-line box whose text, caret and selection are counted in the text
// as set (CR LF counts two characters), locked against typing. Key, mouse and focus events are
// passed on as signals for the editor; the program replaces the selected digit itself.

#include "platform/TextBox.h"

class HexViewBox : public TextBox
{
    Q_OBJECT
public:
    explicit HexViewBox(QWidget *parent = nullptr);

    int SelLength() const;
    // Sizes the fixed-pitch font so a whole line of the view fits the box's width.
    void fitFont();
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selected characters; the caret then stands behind the new text.
    void setSelText(const QString &text);

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void MouseDown();
    void GotFocus(); // from another control of the window, not on the window's activation

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    void select(int start, int length);
};
