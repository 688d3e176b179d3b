#include "platform/InProcessSerial.h"

#include <QMetaObject>
#include <map>

namespace {
std::map<QString, InProcessWire *> &registry()
{
    static std::map<QString, InProcessWire *> r;
    return r;
}
} // namespace

InProcessWire::InProcessWire(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    registry()[name] = this;
}

InProcessWire::~InProcessWire()
{
    auto it = registry().find(m_name);
    if (it != registry().end() && it->second == this)
        registry().erase(it);
    if (m_tool)
        m_tool->lose();
}

InProcessWire *InProcessWire::find(const QString &name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

bool InProcessWire::toolOpen() const
{
    return m_tool && m_tool->isOpen();
}

LineSettings InProcessWire::toolSettings() const
{
    return m_tool ? m_tool->settings() : LineSettings{};
}

bool InProcessWire::mismatch() const
{
    if (!m_peerSettingsSet || !m_tool)
        return false;
    LineSettings t = m_tool->settings();
    return t.baud != m_peerSettings.baud || t.parity != m_peerSettings.parity || t.dataBits != m_peerSettings.dataBits;
}

QByteArray InProcessWire::garble(const QByteArray &bytes) const
{
    if (!mismatch())
        return bytes;
    QByteArray out = bytes;
    for (char &c : out)
        c = static_cast<char>(static_cast<quint8>(c) ^ 0xA5);
    return out;
}

void InProcessWire::send(const QByteArray &bytes)
{
    QByteArray data = garble(bytes);
    QPointer<InProcessBackend> tool = m_tool;
    // Through the event loop, as a real port's receive event would come.
    QMetaObject::invokeMethod(
        this,
        [tool, data] {
            if (tool)
                tool->deliver(data);
        },
        Qt::QueuedConnection);
}

void InProcessWire::hangUp()
{
    QPointer<InProcessBackend> tool = m_tool;
    QMetaObject::invokeMethod(
        this,
        [tool] {
            if (tool)
                tool->lose();
        },
        Qt::QueuedConnection);
}

InProcessBackend::InProcessBackend(QObject *parent) : SerialBackend(parent) {}

InProcessBackend::~InProcessBackend()
{
    close();
}

bool InProcessBackend::open(const QString &device, const LineSettings &settings, QString *reason)
{
    QString name = device.mid(device.indexOf(u':') + 1);
    InProcessWire *wire = InProcessWire::find(name);
    if (!wire) {
        if (reason)
            *reason = QStringLiteral("No such device");
        return false;
    }
    if (wire->m_refuseOpen || (wire->m_tool && wire->m_tool != this && wire->m_tool->isOpen())) {
        if (reason)
            *reason = QStringLiteral("Device busy");
        return false;
    }
    m_wire = wire;
    m_settings = settings;
    m_in.clear();
    m_open = true;
    wire->m_tool = this;
    emit wire->toolOpened();
    return true;
}

void InProcessBackend::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_in.clear();
    if (m_wire) {
        // Detach, so the wire neither reports this port open nor delivers to it once the port is
        // reopened on another wire.
        QPointer<InProcessWire> wire = m_wire;
        if (wire->m_tool == this)
            wire->m_tool = nullptr;
        m_wire = nullptr;
        emit wire->toolClosed();
    }
}

bool InProcessBackend::applySettings(const LineSettings &settings, QString *)
{
    m_settings = settings;
    return true;
}

qint64 InProcessBackend::write(const QByteArray &bytes)
{
    if (!m_open || !m_wire)
        return -1;
    QByteArray data = m_wire->garble(bytes);
    QPointer<InProcessWire> wire = m_wire;
    QMetaObject::invokeMethod(
        wire,
        [wire, data] {
            if (wire)
                emit wire->received(data);
        },
        Qt::QueuedConnection);
    return bytes.size();
}

QByteArray InProcessBackend::readAll()
{
    QByteArray out;
    out.swap(m_in);
    return out;
}

void InProcessBackend::deliver(const QByteArray &bytes)
{
    if (!m_open)
        return;
    m_in += bytes;
    emit readyRead();
}

void InProcessBackend::lose()
{
    if (!m_open)
        return;
    m_open = false;
    m_in.clear();
    if (m_wire && m_wire->m_tool == this)
        m_wire->m_tool = nullptr;
    m_wire = nullptr;
    emit hungUp(QStringLiteral("Device went away"));
}
