#pragma once
// Command codes the link sends itself or that go through send_command_frame, by their names.
// The commands with frame builders of their own (erase, option write, block writes, the
// ISP-demo commands) keep their codes beside their builders.

#include <cstdint>

namespace Commands {

// clang-format off
// Through send_command_frame (12- or 13-byte generic frame)
inline constexpr std::uint8_t Cmd_Read_Info          = 0x50; // parameter 00, 300 ms
inline constexpr std::uint8_t Cmd_Probe              = 0x51; // parameter 00, 1000 ms
inline constexpr std::uint8_t Cmd_Connect            = 0x80; // parameter 00, 200 ms
inline constexpr std::uint8_t Cmd_Program_End        = 0x69; // parameter 00, 200 ms
inline constexpr std::uint8_t Cmd_Board_Connect      = 0x80; // parameter F3 (200 ms) or F1 (50 ms)
inline constexpr std::uint8_t Cmd_Board_Get_Version  = 0x0C; // parameter 00, 3000 or 300 ms
inline constexpr std::uint8_t Cmd_Board_Get_Capacity = 0x0E; // parameter 00, 300 ms
inline constexpr std::uint8_t Cmd_Board_Erase        = 0x84; // parameter 00, 4000 ms
inline constexpr std::uint8_t Cmd_Board_Erase_Part2  = 0x86; // parameter 00, Reply_Timeout

// Four FE bytes before a parameterless frame (send_preamble_command)
inline constexpr std::uint8_t Cmd_Close_Session      = 0x82;

// To the SFR monitor after a good monitor frame (send_monitor_command)
inline constexpr std::uint8_t Cmd_Monitor_P          = 0x50;
// To the SFR monitor: the retry tick asks again; the continue button lets the target run on
inline constexpr std::uint8_t Cmd_Monitor_R          = 0x52;
inline constexpr std::uint8_t Cmd_Monitor_T          = 0x54;
// clang-format on

} // namespace Commands
