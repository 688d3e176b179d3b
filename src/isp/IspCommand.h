#pragma once
// The engine's command frames with parameters, on the link's frame builder: 46 B9 6A, length,
// command, parameters, check (the 8- or 16-bit sum of the bytes from 6A on), 16. The sum of the
// covered bytes is what Frame_Sum holds after the frame was built.

#include "base/vb.h"
#include "link/CommandFrame.h"

#include <QByteArray>
#include <initializer_list>

namespace IspCommand {

inline QByteArray build(quint8 command, const QByteArray &parameters, bool sum16, vb::Long &frameSum)
{
    const QByteArray frame =
        CommandFrame::build(command, parameters, sum16 ? CommandFrame::Check::Sum16 : CommandFrame::Check::Sum8);
    frameSum = 0;
    for (qsizetype i = 2; i < 6 + parameters.size(); ++i)
        frameSum += static_cast<quint8>(frame[i]);
    return frame;
}

// Parameter bytes from values (each taken modulo 256).
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v & 0xFF));
    return b;
}

} // namespace IspCommand
