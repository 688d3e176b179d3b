#pragma once
// What the benchmarks on the real window share: the processor time this process has used, and
// the setting that routes COM1 to a named in-process wire.

#include "platform/SettingsStore.h"

#include <QString>

#include <sys/resource.h>

namespace BenchProcess {

// User plus system time of this process so far, in ms.
inline double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// COM1 opens the in-process wire of that name.
inline void routeCom1To(const QString &wireName)
{
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                               QStringLiteral("COM1"), QStringLiteral("inproc:") + wireName);
}

} // namespace BenchProcess
