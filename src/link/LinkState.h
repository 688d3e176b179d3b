#pragma once
// Form-level fields of the serial link: the receive state the three receive routes share, the
// reply flags the senders and waits poll, the route and mode flags, the port's parity flags.

#include "base/vb.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// Indexes 0 to 2100 of Receive_Buffer.
inline constexpr int kReceiveBufferSize = 2101;

struct LinkState {
    // Receive state.
    std::array<std::uint8_t, kReceiveBufferSize> Receive_Buffer{};
    vb::Integer Receive_Count = 0;           // bytes kept for the current frame; never above 2101
    vb::Integer Reply_OK = vb::False;        // a checked reply frame is in Receive_Buffer
    vb::Integer Reply_Failed = vb::False;    // a complete reply frame failed its check
    vb::Integer Reply_Timed_Out = vb::False; // the sender's reply time-out (Timer1) expired
    vb::Integer Receive_Enabled = vb::False; // the ISP route keeps bytes only while set
    vb::Integer Sync_Hunt_Active = vb::False; // hunt the header 46 B9 byte by byte
    vb::Integer Sync_Byte1_Found = vb::False; // 46 (ISP route) or A5 (debug route) seen
    vb::Integer Sync_Byte2_Found = vb::False; // B9 (ISP route) or 5A (debug route) seen
    vb::Integer CRC_Frame_Mode = vb::False;  // frames both ways carry the CRC-16/MODBUS
    vb::Integer Demo_Frame_OK = vb::False;   // a checked ISP-demo reply is in Receive_Buffer

    // Receive routes: ISP (both False), demo, debug terminal.
    vb::Integer Demo_Mode = vb::False;
    vb::Integer Debug_Mode = vb::False;

    // Port line format for the next settings text.
    vb::Integer Port_Parity_On = vb::False;
    vb::Integer Port_Parity_Even = vb::False;
    QString Start_Baud; // the start baud of the last handshake, plain decimal text

    // Sender.
    vb::Integer Timer2_Timeout = 0; // the interval the senders give Timer2
    QByteArray Reply_Bytes;         // copy of the last checked reply (get_received_frame)

    // Timing.
    float MCU_Clock = 0; // the chip's clock in Hz, measured by the handshake
};
