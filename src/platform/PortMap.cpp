/*
 * Resolves a COM number first from the SerialDevices setting, then by its position in the system's
 * device list; an empty string means nothing is there.
 */
#include "platform/PortMap.h"

#include "platform/SettingsStore.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

namespace PortMap {

QStringList systemDevices()
{
#ifdef Q_OS_WIN
    QStringList list;
    // On Windows the list is the fixed names COM1 to COM16, present or not.
    for (int i = 1; i <= 16; ++i)
        list << QStringLiteral("COM%1").arg(i);
    return list;
#else
    QStringList out;
    QDir dev(QStringLiteral("/dev"));
    QCollator numeric;
    numeric.setNumericMode(true);
    for (const char *pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
        QStringList names = dev.entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files);
        // Numeric order puts ttyUSB2 before ttyUSB10, within each pattern's group.
        std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return numeric.compare(a, b) < 0; });
        for (const QString &n : names)
            out << dev.filePath(n);
    }
    return out;
#endif
}

QString deviceFor(int comNumber)
{
    if (comNumber < 1 || comNumber > 16)
        return QString();
    QString named = SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), QString::fromLatin1(kSection),
                                              QStringLiteral("COM%1").arg(comNumber))
                        .trimmed();
    if (!named.isEmpty())
        return named;
    QStringList devices = systemDevices();
    // Example: COM3 with two devices found gives an empty string.
    return comNumber <= devices.size() ? devices[comNumber - 1] : QString();
}

} // namespace PortMap
