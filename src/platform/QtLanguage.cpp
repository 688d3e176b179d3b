/*
 * Keeps at most one Qt Chinese translator installed: each call removes and deletes the previous
 * one before it may load a new one.
 */
#include "platform/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace QtLanguage {

namespace {
QPointer<QTranslator> g_chinese; // installed, owned by the application
}

QString translationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool use(bool english, const QString &folder)
{
    if (g_chinese) {
        QCoreApplication::removeTranslator(g_chinese);
        delete g_chinese;
    }
    if (english)
        return false;
    auto *chinese = new QTranslator(QCoreApplication::instance());
    // A failed load leaves no translator installed, so Qt's texts fall back to English and the
    // call returns false.
    if (!chinese->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete chinese;
        return false;
    }
    QCoreApplication::installTranslator(chinese);
    g_chinese = chinese;
    return true;
}

} // namespace QtLanguage
