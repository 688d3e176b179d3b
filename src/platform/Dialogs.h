#pragma once
// Beep, message boxes and file dialogs behind functions that tests can answer.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Dialogs {

// The message box styles and answers, with the numbers the callers pass and compare.
// vbDefaultButton2 is added to the buttons: the second button is the default (Enter answers it).
enum Buttons { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4, vbDefaultButton2 = 256 };
enum Answer { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

struct MessageCall {
    QString text;
    QString title;
    int buttons = vbOKOnly;
};
struct FileCall {
    bool save = false;
    QString title;
    QString folder;
    QString filter;
};

// Shows a modal message box and returns the answer.
int MsgBox(const QString &text, int buttons = vbOKOnly, const QString &title = QString());
// An open or save dialog; "" when cancelled.
QString getOpenFileName(const QString &title, const QString &folder, const QString &filter);
QString getSaveFileName(const QString &title, const QString &folder, const QString &filter);
// The start folder (or file) a dialog is given: remembered, unless it lies on a pseudo file
// system (/proc, /sys, /dev), whose folders a file dialog can hang reading; then fallback, the
// place used when nothing is remembered.
QString startPath(const QString &remembered, const QString &fallback);
// The system beep.
void Beep();

// The parent window of the dialogs.
void setParentWindow(QWidget *w);

// Test seams: when set, these answer instead of the real dialogs.
void setMessageHandler(std::function<int(const MessageCall &)> handler);
void setFileHandler(std::function<QString(const FileCall &)> handler);
void setBeepHandler(std::function<void()> handler);
void resetHandlers();

} // namespace Dialogs
