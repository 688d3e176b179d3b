#pragma once
// A multi-line text box with Text and SelStart properties. Text() returns exactly
// what was set, CR LF line breaks included, and positions count in that text (CR LF counts two
// characters); appending does not re-render the whole text.

#include <QPlainTextEdit>

#include <vector>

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
    // Moves the caret and drops any selection.
    void setSelStart(int pos);

    // Keeps a line that wraps as one block per shown line, so that text added to a long line
    // lays out only its last shown line, not the whole line again. The box looks the same, and
    // Text, SelStart and what a copy takes are as with one block. A line is parted only where it
    // wraps after a blank.
    void setSplitWrappedLines(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

    // Positions between the text as set and the text as shown (one character a line break).
    int toShown(int pos) const;
    int fromShown(int shownPos) const;
    static QString shown(const QString &text);

    QString m_text;

private:
    // Parts the blocks from `first` to the end at their wrapped lines' starts.
    void splitFrom(int firstBlock);
    // Breaks the box added before document position `pos`.
    int addedBefore(int pos) const;

    bool m_split = false;
    std::vector<int> m_added; // document positions of the breaks the box added, ascending
};
