/*
 * Provides two ends of the tool's serial line, both reporting incoming bytes through the base
 * class's received signal. InProcessTransport forwards to an in-process wire and re-emits that
 * wire's received signal. PtyTransport owns a pseudo-terminal pair: it reads the master from a
 * socket notifier, writes the master in send, and closes both ends on hangUp or destruction.
 * closeAll resets both descriptors to -1, so a hangUp followed by the destructor does not close
 * them twice.
 */
#include "peers/PeerTransport.h"

#include "platform/InProcessSerial.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

InProcessTransport::InProcessTransport(const QString &name, QObject *parent)
    : PeerTransport(parent), m_wire(std::make_unique<InProcessWire>(name))
{
    connect(m_wire.get(), &InProcessWire::received, this, &PeerTransport::received);
}

InProcessTransport::~InProcessTransport() = default;

QString InProcessTransport::device() const
{
    return QStringLiteral("inproc:") + m_wire->name();
}

void InProcessTransport::send(const QByteArray &bytes)
{
    m_wire->send(bytes);
}

void InProcessTransport::hangUp()
{
    m_wire->hangUp();
}

bool InProcessTransport::paceToolBytes(bool paced)
{
    // A paced peer's line is a real UART's: the bytes wait in the system's queue until they go.
    m_wire->setPaced(paced);
    // Pacing and the system queue are switched together, so a paced line also holds bytes in a
    // modelled output queue.
    m_wire->setSystemQueue(paced);
    return true;
}

PtyTransport::PtyTransport(QObject *parent) : PeerTransport(parent)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // On failure both descriptors stay -1, so isValid is false and send writes nothing.
        m_master = m_slave = -1;
        return;
    }
    m_path = QString::fromLocal8Bit(name);
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_slave, TCSANOW, &t);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &PtyTransport::readMaster);
}

PtyTransport::~PtyTransport()
{
    closeAll();
}

void PtyTransport::closeAll()
{
    // The notifier is destroyed before its descriptor is closed, so it never watches a closed
    // descriptor.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

void PtyTransport::readMaster()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            emit received(QByteArray(buf, n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Any other read error disables the notifier so it stops firing on a dead master.
        if (n < 0 && errno != EAGAIN && m_notifier)
            m_notifier->setEnabled(false); // the tool's side is gone for good
        return;
    }
}

void PtyTransport::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    // Partial writes continue from the offset already written, EINTR and EAGAIN are retried, other
    // errors abandon the rest, and nothing is written after hangUp.
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, bytes.size() - done);
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return;
    }
}

void PtyTransport::hangUp()
{
    // Closing both ends makes the tool's next read of the slave fail (the device vanished).
    closeAll();
}

int ptyOutputSpeed(int fd); // PtySpeed.cpp

namespace {
termios slaveTermios(int fd)
{
    termios t{};
    // After hangUp the descriptor is -1 and a zeroed termios is returned.
    if (fd >= 0)
        ::tcgetattr(fd, &t);
    return t;
}
} // namespace

int PtyTransport::baud() const
{
    const termios t = slaveTermios(m_slave);
    switch (::cfgetospeed(&t)) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    // Speeds without a termios constant are looked up by ptyOutputSpeed.
    default: return ptyOutputSpeed(m_slave); // a baud without a constant
    }
}
