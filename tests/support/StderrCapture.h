#pragma once
// Collects the lines the program writes to its standard error through Qt's logging, formatted as
// the default handler prints them ("category: message"), and still passes them on.

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

struct StderrCapture {
    static inline QStringList lines;
    static inline QtMessageHandler previous = nullptr;

    StderrCapture()
    {
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &msg) {
            lines << qFormatLogMessage(type, context, msg);
            if (previous)
                previous(type, context, msg);
        });
    }
    ~StderrCapture() { qInstallMessageHandler(previous); }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // The captured lines that hold `pattern`.
    static QStringList matching(const QRegularExpression &pattern) { return lines.filter(pattern); }
};
