#pragma once
// Window mechanisms beside the layout: the debug page's splitter drag, the shrink and resume
// button, the device tree closing when the pointer passes over a step frame, and the progress
// bar's place.

#include "form/Form.h"

#include <QObject>

class FormLayout;
class QWidget;

class SplitterShrink : public QObject
{
    Q_OBJECT
public:
    SplitterShrink(Form &form, FormLayout &layout, QObject *parent = nullptr);

    // x is in twips from the handle's left edge.
    void ImgSplitter_MouseDown();
    void ImgSplitter_MouseMove(double x);
    void ImgSplitter_MouseUp();

    void comMastWindow_Click();
    void Frame_MouseMove();
    void place_progress_bar(const QString &mode);

    // Routes the mouse events of the splitter handle and the step frames to the handlers above.
    void watchMouse();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form &f;
    FormLayout &m_layout;
    double m_fullWidth = 0; // the window's width before the last shrink, twips
};
