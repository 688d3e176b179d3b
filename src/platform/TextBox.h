#pragma once
// A multi-line text box with the original's Text and SelStart properties. Text() returns exactly
// what was set, CR LF line breaks included, and positions count in that text (CR LF counts two
// characters); appending does not re-render the whole text.

#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString &text);
    // Text = Text & more, shown at the end.
    void appendText(const QString &more);
    int SelStart() const;
    // Moves the caret (and drops any selection), as the original's SelStart did.
    void setSelStart(int pos);

protected:
    // Positions between the text as set and the text as shown (one character a line break).
    int toShown(int pos) const;
    int fromShown(int shownPos) const;
    static QString shown(const QString &text);

    QString m_text;
};
