#pragma once
// The frames as the far side sees them, written from the protocol: the replies a chip, an
// ISP-demo program or an SFR monitor sends, and the splitting of the tool's commands out of the
// byte stream. Checks are computed here on their own, bit by bit, not with the tool's code.

#include <QByteArray>
#include <optional>

namespace PeerFrames {

enum class Check { Sum8, Sum16, Crc16 };

quint8 sum8(const QByteArray &bytes);
quint16 sum16(const QByteArray &bytes);
// CRC-16/MODBUS: init FFFF, reflected polynomial A001.
quint16 crc16(const QByteArray &bytes);

// A boot-loader reply: 46 B9 68 L(2) code data check 16 (L counts from 68 through 16).
QByteArray ispReply(quint8 code, const QByteArray &data, Check check);
// An ISP-demo reply: 5A A5 L(2) body sum16(2) 16 (L counts every byte).
QByteArray demoReply(const QByteArray &body);
// A monitor frame: A5 5A AA L(2) type payload sum8 (L counts from AA through the check).
QByteArray monitorFrame(quint8 type, const QByteArray &payload);

// Takes the next whole command out of `stream` (bytes before a header are dropped), or nothing
// while the command is incomplete.
//   isp:     [FE..] 46 B9 6A lenH lenL ... (len + 2 bytes from 46)
//   demo:    5A A5 lenH lenL ... (len bytes)
//   monitor: FE AA cmd sum (4 bytes)
std::optional<QByteArray> takeIspCommand(QByteArray &stream);
std::optional<QByteArray> takeDemoCommand(QByteArray &stream);
std::optional<QByteArray> takeMonitorCommand(QByteArray &stream);

// Whether a whole command carries a good check and end byte, as the far side tests it before
// it acts: a boot-loader command by the check its model uses (over the bytes from 6A through
// the last parameter), an ISP-demo command by its 16-bit sum, a monitor command by AA + cmd.
bool ispCommandIntact(const QByteArray &command, Check check);
bool demoCommandIntact(const QByteArray &command);
bool monitorCommandIntact(const QByteArray &command);

} // namespace PeerFrames
