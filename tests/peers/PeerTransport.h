#pragma once
// The far end of the tool's serial port: an in-process wire or a pseudo-terminal.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class InProcessWire;
class QSocketNotifier;

class PeerTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The device a COM number must name for the tool to reach this peer.
    virtual QString device() const = 0;
    virtual void send(const QByteArray &bytes) = 0;
    // The peer goes away: the tool's port sees its device vanish.
    virtual void hangUp() = 0;
    // Lets the line carry the tool's bytes at the pace of the tool's own settings, behind a
    // modelled system output queue as a real UART's (see InProcessWire). False where
    // the transport cannot (a pseudo-terminal hands bytes on at once): the peer paces what it
    // receives itself.
    virtual bool paceToolBytes(bool) { return false; }

signals:
    void received(const QByteArray &bytes);
};

// "inproc:NAME": bytes cross through the event loop.
class InProcessTransport : public PeerTransport
{
    Q_OBJECT
public:
    explicit InProcessTransport(const QString &name, QObject *parent = nullptr);
    ~InProcessTransport() override;
    QString device() const override;
    void send(const QByteArray &bytes) override;
    void hangUp() override;
    bool paceToolBytes(bool paced) override;
    InProcessWire &wire() { return *m_wire; }

private:
    std::unique_ptr<InProcessWire> m_wire;
};

// A pseudo-terminal opened in this process: the tool opens the slave by its path, the peer
// reads and writes the master. The slave stays open here (raw mode) so the terminal survives
// the tool's closes and reopens; both ends are closed when the transport goes.
class PtyTransport : public PeerTransport
{
    Q_OBJECT
public:
    explicit PtyTransport(QObject *parent = nullptr);
    ~PtyTransport() override;
    bool isValid() const { return m_master >= 0; }
    QString device() const override { return m_path; }
    void send(const QByteArray &bytes) override;
    void hangUp() override;
    // The baud the tool put on the terminal (a pseudo-terminal drops the parity bit).
    int baud() const;

private:
    void readMaster();
    void closeAll();

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
