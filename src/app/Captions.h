#pragma once
// Captions in two languages: the toggling button captions and the switch of every fixed caption
// to English. Captions change once per language change, never on a resize.

#include <QHash>
#include "form/Form.h"

class QWidget;

class Captions
{
public:
    Captions(Form &form, QWidget *window);

    // The eight toggling captions for the current English_Mode.
    void set_caption_strings();
    // Every fixed caption, the tab captions and the window title in English.
    void apply_English_captions();
    // The design captions (Chinese and two-language texts) and the tabs of both strips, once
    // after the controls are created.
    void apply_design_captions();

    // The control a caption row names ("Label2(25)" is element 25 of Label2); nullptr if none.
    QWidget *control(const char *name) const;
    static void setCaption(QWidget *w, const QString &text);
    static QString caption(const QWidget *w);

private:
    Form &f;
    QWidget *m_window;
    // The window's controls by object name, gathered at the first look-up.
    mutable QHash<QString, QWidget *> m_byName;
};
