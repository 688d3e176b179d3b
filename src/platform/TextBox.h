#pragma once
// A multi-line text box with the original's Text and SelStart properties. Text() returns exactly
// what was set, CR LF line breaks included; appending does not re-render the whole text.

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
    void setSelStart(int pos);

private:
    static QString shown(const QString &text);
    QString m_text;
};
