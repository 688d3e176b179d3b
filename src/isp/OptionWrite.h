#pragma once
// The write-options command 0x8D: the family's frame layout, the test that leaves the write out
// when it would change nothing, and the read-back compare.

#include "base/vb.h"
#include "options/OptionState.h"

#include <QByteArray>

namespace OptionWrite {

// Composed bytes B0..B16 (Byte_Value) and the chip's C0..C16.
using Bytes = std::array<vb::Integer, kOptionByteCount>;
Bytes composed_bytes(const OptionByteTable &Option_Bytes);

// What the frames carry besides the option bytes.
struct FrameInputs {
    vb::Integer family = 0;
    bool sum16 = false;
    vb::Integer pcaByte = 0;      // family 0: is_PCA_model's byte
    vb::Integer reloadHigh = 0;   // family 2: the pair chosen by the double-speed state
    vb::Integer reloadLow = 0;
    double mcuClock = 0;          // families 3 to 7
};

// The frame of the family (0, 2, 3..6, 7); empty for any other family.
QByteArray option_write_frame(const Bytes &B, const FrameInputs &in, vb::Long &frameSum);

// The clock as four bytes, most significant first (Hz rounded half to even).
std::array<std::uint8_t, 4> clock_bytes(double mcuClock);

// The skip test of families 2, 3..6 and 7 (family 0 always writes).
bool nothing_to_write(vb::Integer family, const Bytes &B, const Bytes &C);

// The read-back compare after a write: family 2 byte 1; families 3..6 bytes 2, 3, 8, 10, 11;
// family 7 bytes 0, 3, 4, 8, 10, 11.
bool read_back_matches(vb::Integer family, const Bytes &B, const Bytes &C);

} // namespace OptionWrite
