#pragma once
// An in-process serial wire: the tool's SerialControl opens "inproc:NAME" and talks to a peer
// object in the same process (the tests' simulated chip, board or monitor). Bytes cross through
// the event loop, as a real port's would. When the two ends' line settings differ, bytes arrive
// garbled, as on a real line at the wrong baud or parity.

#include "platform/SerialBackend.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

class InProcessBackend;

// The peer's end of a wire. Create one with a name, point a COM number at "inproc:NAME".
class InProcessWire : public QObject
{
    Q_OBJECT
public:
    explicit InProcessWire(const QString &name, QObject *parent = nullptr);
    ~InProcessWire() override;

    static InProcessWire *find(const QString &name);
    QString name() const { return m_name; }

    // The peer's own line settings; bytes are garbled while the tool's differ.
    void setPeerSettings(const LineSettings &s) { m_peerSettings = s; m_peerSettingsSet = true; }
    // The tool side's current state.
    bool toolOpen() const;
    LineSettings toolSettings() const;

    // Peer to tool.
    void send(const QByteArray &bytes);
    // The peer goes away: the tool's port reports a lost device and closes.
    void hangUp();
    // Refuse the next opens (a busy or missing device).
    void setRefuseOpen(bool refuse) { m_refuseOpen = refuse; }

signals:
    // Tool to peer, as the tool wrote them (after garbling on a settings mismatch).
    void received(const QByteArray &bytes);
    void toolOpened();
    void toolClosed();

private:
    friend class InProcessBackend;
    QByteArray garble(const QByteArray &bytes) const;
    bool mismatch() const;

    QString m_name;
    QPointer<InProcessBackend> m_tool;
    LineSettings m_peerSettings;
    bool m_peerSettingsSet = false;
    bool m_refuseOpen = false;
};

class InProcessBackend : public SerialBackend
{
    Q_OBJECT
public:
    explicit InProcessBackend(QObject *parent = nullptr);
    ~InProcessBackend() override;

    bool open(const QString &device, const LineSettings &settings, QString *reason) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool applySettings(const LineSettings &settings, QString *reason) override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    qint64 bytesAvailable() const override { return m_in.size(); }
    qint64 bytesToWrite() const override { return 0; }
    void drain(int) override {}
    void clearInput() override { m_in.clear(); }
    void clearOutput() override {}

    LineSettings settings() const { return m_settings; }

private:
    friend class InProcessWire;
    void deliver(const QByteArray &bytes);
    void lose();

    QPointer<InProcessWire> m_wire;
    LineSettings m_settings;
    QByteArray m_in;
    bool m_open = false;
};
