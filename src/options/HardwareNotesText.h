#pragma once
// The hardware notes on the cold-start download condition, line by line in both languages.
// Every English line ends with a line break; every Chinese line but the last does.
// An empty entry is a line break alone.

#include <span>

namespace HardwareNotesText {

std::span<const char *const> english_lines();
std::span<const char *const> chinese_lines();

// The families whose option panel ends with the notes: 2 to 7, options not fixed.
inline bool shown_for(int family, bool fixedOptions)
{
    return family >= 2 && family <= 7 && !fixedOptions;
}

} // namespace HardwareNotesText
