#pragma once
// The per-user settings store: string values by application, section and key, with a default
// on read. INI format under the user's configuration folder ($XDG_CONFIG_HOME on Linux).

#include <QString>

namespace SettingsStore {

inline constexpr const char *kAppName = "QMK-ISP V100";

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &def = QString());
void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
// Writes pending values to disk.
void flush();

// Whether the file behind the store can be used, looked at after a flush. Reading fails for a
// file that is there but is not a regular file that opens for reading, or that does not read as
// INI; writing fails for one that is there but does not open for writing, or when a flush could
// not write. A file that is not there yet fails neither.
struct FileState {
    bool readFails = false;
    bool writeFails = false;
};
FileState fileState();
// The file behind the store (for tests and diagnostics).
QString fileName();
// Drops the cached store so the next access re-reads the file (tests change XDG_CONFIG_HOME).
void reset();

} // namespace SettingsStore
