/*
 * Sets the window's fixed captions from the CaptionTables rows, looking each control up by its
 * name. control() turns a row's name into a widget, and setCaption/caption read or write the text
 * of whatever widget kind it finds. set_caption_strings copies the eight toggling captions for the
 * current English_Mode into f.app. apply_English_captions reads those fields for the Round_Send,
 * Repeet_Send, Shrink and Open_COM rows, so it needs set_caption_strings to have run for the
 * current mode first. apply_design_captions also adds the tabs of both strips, which
 * TabStrips::set_captions later relabels.
 */
#include "app/Captions.h"

#include "app/CaptionTables.h"
#include "app/TabStrips.h"
#include "form/WidgetTwips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace CaptionTables;

Captions::Captions(Form &form, QWidget *window) : f(form), m_window(window) {}

QWidget *Captions::control(const char *name) const
{
    // The index is built once, from the children that exist at the first look-up. A child created
    // later, or renamed, is never found.
    if (m_byName.isEmpty()) {
        const auto all = m_window->findChildren<QWidget *>();
        for (QWidget *w : all)
            if (!w->objectName().isEmpty())
                m_byName.insert(w->objectName(), w);
    }
    // An element of a control array, "name(i)", is the object "name_i".
    QString objectName = QString::fromUtf8(name);
    // For example, "Label2(25)" has open = 6, and mid(7, 10 - 6 - 2) is "25", giving "Label2_25".
    // A name that starts with "(" is left as it is.
    if (objectName.endsWith(u')')) {
        const qsizetype open = objectName.indexOf(u'(');
        if (open > 0)
            objectName = objectName.left(open) + u'_' + objectName.mid(open + 1, objectName.size() - open - 2);
    }
    // An unknown name gives nullptr, and the callers then skip that row.
    return m_byName.value(objectName, nullptr);
}

void Captions::setCaption(QWidget *w, const QString &text)
{
    // QAbstractButton covers push buttons, check boxes and radio buttons. A widget of any other
    // kind keeps its text, with no error.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
}

// Any other widget kind reads as an empty string, which is what a CopyOf row would then copy.
QString Captions::caption(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return QString();
}

void Captions::set_caption_strings()
{
    const ToggleCaptions &t = toggle_captions(f.app.English_Mode);
    f.app.Caption_Round_Send = QString::fromUtf8(t.Caption_Round_Send);
    f.app.Caption_Stop_Round = QString::fromUtf8(t.Caption_Stop_Round);
    f.app.Caption_Repeet_Send = QString::fromUtf8(t.Caption_Repeet_Send);
    f.app.Caption_Stop_Repeet = QString::fromUtf8(t.Caption_Stop_Repeet);
    f.app.Caption_Open_COM = QString::fromUtf8(t.Caption_Open_COM);
    f.app.Caption_Close_COM = QString::fromUtf8(t.Caption_Close_COM);
    f.app.Caption_Shrink = QString::fromUtf8(t.Caption_Shrink);
    f.app.Caption_Resume = QString::fromUtf8(t.Caption_Resume);
}

void Captions::apply_design_captions()
{
    // All three tables are walked, so every control a row names gets its design text, including
    // controls that have English rows.
    for (auto rows : {english_caption_rows(), frame_english_rows(), design_only_rows()})
        for (const CaptionRow &r : rows)
            if (QWidget *w = control(r.control))
                setCaption(w, QString::fromUtf8(r.design));
    TabStrips::add_tabs(f.c.TabStrip1, tool_tabs());
    TabStrips::add_tabs(f.c.TabStrip2, buffer_tabs());
    // Mode 0 gives the design title, whatever English_Mode currently holds.
    m_window->setWindowTitle(QString::fromUtf8(window_title(0)));
}

void Captions::apply_English_captions()
{
    auto english = [this](const CaptionRow &r) -> QString {
        switch (r.from) {
        case From::Text:
            return QString::fromUtf8(r.english);
        case From::Round_Send:
            return f.app.Caption_Round_Send;
        case From::Repeet_Send:
            return f.app.Caption_Repeet_Send;
        case From::Shrink:
            return f.app.Caption_Shrink;
        case From::Open_COM:
            return f.app.Caption_Open_COM;
        case From::CopyOf:
            // This reads the other control's current text. That control's row must therefore be
            // set earlier in this loop, or the design caption is copied.
            return caption(control(r.english));
        }
        // Reached only for a From value outside the listed cases.
        return QString();
    };
    // The step frames' rows come last, so theirs stay on controls that both tables name.
    for (auto rows : {english_caption_rows(), frame_english_rows()})
        for (const CaptionRow &r : rows)
            if (QWidget *w = control(r.control))
                setCaption(w, english(r));

    // Sizes for the English texts.
    WidgetTwips::setWidth(f.c.Label2[0], 1000);
    WidgetTwips::setLeft(f.c.LabFileCheckSum, 1200);
    const double height = 400;
    for (QWidget *w : {static_cast<QWidget *>(f.c.comOpenBatchFile), static_cast<QWidget *>(f.c.comSaveBatchFile),
                       static_cast<QWidget *>(f.c.comLockOptions), static_cast<QWidget *>(f.c.comUnlockOptions),
                       static_cast<QWidget *>(f.c.Command1)}) {
        // rectOf and place round-trip the rectangle, so only the height changes to 400; left, top
        // and width stay as they are.
        auto r = WidgetTwips::rectOf(w);
        r.Height = height;
        WidgetTwips::place(w, r);
    }

    TabStrips::set_captions(f.c.TabStrip1, tool_tabs(), f.app.English_Mode);
    TabStrips::set_captions(f.c.TabStrip2, buffer_tabs(), f.app.English_Mode);
    m_window->setWindowTitle(QString::fromUtf8(window_title(f.app.English_Mode)));
}
