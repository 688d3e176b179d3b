#pragma once
// COM numbers to system device names. On Windows "COMn"; on Linux the system's serial devices
// in a stable order (/dev/ttyUSB*, /dev/ttyACM*, /dev/ttyS*), unless the settings section
// "SerialDevices" names a device for "COMn" (also how tests point a port at a pseudo-terminal
// or at an in-process wire "inproc:NAME").

#include <QString>
#include <QStringList>

namespace PortMap {

inline constexpr const char *kSection = "SerialDevices";

// The device for COM number n (1..16), or "" when nothing is there.
QString deviceFor(int comNumber);
// The system's serial devices in the default order.
QStringList systemDevices();

} // namespace PortMap
