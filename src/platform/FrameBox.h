#pragma once
// A frame whose caption is drawn from its top edge, unclipped, in the frame's font. The style
// draws a caption a pixel below the top, so a control placed close under the top (the hex views
// at 13 pixels, the port row of the debug page at 14) covers the caption's last row: its
// underscores and the ends of its descenders. The frame line, and all else, is the style's.

#include <QGroupBox>

class FrameBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
