/*
 * Routes each message box, file dialog and beep to a handler a test has installed, or, when none
 * is set, to the Qt dialog parented to the window given to setParentWindow. The handlers and the
 * parent live in this file's unnamed namespace and are shared by every call. startPath only
 * filters a remembered path, so it works whether or not a handler is set.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace Dialogs {
namespace {
// An empty std::function means the real Qt dialog is used; resetHandlers empties all three.
std::function<int(const MessageCall &)> g_message;
std::function<QString(const FileCall &)> g_file;
std::function<void()> g_beep;
// A QPointer becomes null when the window is destroyed, so later dialogs open with no parent
// instead of a dangling one.
QPointer<QWidget> g_parent;
// True when the path, as written or with the links of its folder resolved, lies under /proc,
// /sys or /dev.
bool onPseudoFileSystem(const QString &path)
{
#ifdef Q_OS_UNIX
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // The cleaned absolute path catches "/proc" written directly. The canonical form of its folder
    // resolves links, so a file in a folder that links into /dev matches too; a folder that does
    // not exist gives "", which matches no root.
    const QString paths[] = {QDir::cleanPath(info.absoluteFilePath()), QFileInfo(info.absolutePath()).canonicalFilePath()};
    for (const QString &p : paths) {
        for (const QLatin1String root : {QLatin1String("/proc"), QLatin1String("/sys"), QLatin1String("/dev")}) {
            // The added slash keeps "/devices" or "/system" from counting; the root itself matches
            // only by equality.
            if (p == root || p.startsWith(root + QLatin1Char('/')))
                return true;
        }
    }
#else
    Q_UNUSED(path);
#endif
    return false;
}

} // namespace

QString startPath(const QString &remembered, const QString &fallback)
{
    return onPseudoFileSystem(remembered) ? fallback : remembered;
}

void setParentWindow(QWidget *w)
{
    g_parent = w;
}

int MsgBox(const QString &text, int buttons, const QString &title)
{
    if (g_message)
        return g_message({text, title, buttons});
    QMessageBox box(g_parent);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    // The low three bits choose the button set, and vbDefaultButton2 (256) lies above them. For
    // example, vbYesNo | vbDefaultButton2 = 260, and 260 & 7 = 4 gives Yes/No. Values such as 2,
    // 5, 6 and 7 fall back to OK alone.
    switch (buttons & 7) {
    case vbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case vbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case vbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    if (buttons & vbDefaultButton2)
        box.setDefaultButton((buttons & 7) == vbOKCancel ? QMessageBox::Cancel : QMessageBox::No);
    // Every result other than Ok, Yes or No, Cancel among them, reads as vbCancel.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return vbOK;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbCancel;
    }
}

QString getOpenFileName(const QString &title, const QString &folder, const QString &filter)
{
    if (g_file)
        return g_file({false, title, folder, filter});
    return QFileDialog::getOpenFileName(g_parent, title, folder, filter);
}

QString getSaveFileName(const QString &title, const QString &folder, const QString &filter)
{
    // The same handler serves both dialogs; the save flag tells them apart.
    if (g_file)
        return g_file({true, title, folder, filter});
    return QFileDialog::getSaveFileName(g_parent, title, folder, filter);
}

void Beep()
{
    if (g_beep)
        g_beep();
    else
        QApplication::beep();
}

void setMessageHandler(std::function<int(const MessageCall &)> handler)
{
    g_message = std::move(handler);
}

void setFileHandler(std::function<QString(const FileCall &)> handler)
{
    g_file = std::move(handler);
}

void setBeepHandler(std::function<void()> handler)
{
    g_beep = std::move(handler);
}

void resetHandlers()
{
    g_message = nullptr;
    g_file = nullptr;
    g_beep = nullptr;
}

} // namespace Dialogs
