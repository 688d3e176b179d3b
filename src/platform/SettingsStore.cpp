/*
 * Keeps one INI-format, user-scope QSettings per application name, created on first use and kept
 * until reset(); reads and writes go through section/key paths, and fileState() probes the main
 * application's file.
 */
#include "platform/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <map>
#include <memory>

namespace SettingsStore {
namespace {

std::map<QString, std::unique_ptr<QSettings>> &stores()
{
    static std::map<QString, std::unique_ptr<QSettings>> s;
    return s;
}

QSettings &store(const QString &app)
{
    auto &s = stores();
    auto it = s.find(app);
    if (it == s.end())
        it = s.emplace(app, std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app)).first;
    return *it->second;
}

QString path(const QString &section, const QString &key)
{
    // Example: section SerialDevices and key COM3 give SerialDevices/COM3, an INI group and key.
    return section + u'/' + key;
}

} // namespace

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &def)
{
    QVariant v = store(app).value(path(section, key));
    return v.isValid() ? v.toString() : def;
}

void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value)
{
    store(app).setValue(path(section, key), value);
}

void flush()
{
    for (auto &[name, s] : stores())
        s->sync();
}

FileState fileState()
{
    QSettings &s = store(QString::fromLatin1(kAppName));
    s.sync();
    const QFileInfo info(s.fileName());
    // Only a regular file is opened: an open of a FIFO for reading would wait for a writer.
    const bool there = info.exists();
    const auto opens = [&](QIODevice::OpenMode mode) { return info.isFile() && QFile(info.filePath()).open(mode); };
    FileState state;
    // A file that is not there fails neither test unless QSettings reported an error.
    state.readFails = s.status() == QSettings::FormatError || (there && !opens(QIODevice::ReadOnly));
    state.writeFails = s.status() == QSettings::AccessError || (there && !opens(QIODevice::ReadWrite));
    return state;
}

QString fileName()
{
    return store(QString::fromLatin1(kAppName)).fileName();
}

void reset()
{
    flush();
    // Dropping the stores lets the next call build fresh ones that reread the files.
    stores().clear();
}

} // namespace SettingsStore
