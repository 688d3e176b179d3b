/*
 * Builds the write-options frame, command 0x8D, and decides when that write can be left out.
 * composed_bytes flattens each entry's Byte_Value into the array B. option_write_frame picks the
 * family's parameter list from B and FrameInputs and passes it to IspCommand::build, which also
 * sets frameSum. nothing_to_write and read_back_matches compare B with the chip's bytes C at fixed
 * indices that differ per family.
 */
#include "isp/OptionWrite.h"

#include "isp/IspCommand.h"

#include <algorithm>
#include <initializer_list>

namespace OptionWrite {
namespace {

bool equalAt(const Bytes &B, const Bytes &C, std::initializer_list<int> at)
{
    // Indices are not range-checked; the callers pass fixed indices below 12, inside the 17-byte
    // arrays.
    return std::all_of(at.begin(), at.end(), [&](int i) { return B[i] == C[i]; });
}

} // namespace

Bytes composed_bytes(const OptionByteTable &Option_Bytes)
{
    Bytes B{};
    for (int i = 0; i < kOptionByteCount; ++i)
        B[i] = Option_Bytes.bytes[i].Byte_Value;
    return B;
}

std::array<std::uint8_t, 4> clock_bytes(double mcuClock)
{
    // The clock is rounded half to even and clamped to the unsigned 32-bit range, so a negative
    // clock gives 0. For example, 11059200 Hz gives the bytes 00 A8 C0 00.
    const double r = vb::roundHalfEven(mcuClock);
    const auto c = static_cast<std::uint32_t>(std::clamp(r, 0.0, 4294967295.0));
    return {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c)};
}

QByteArray option_write_frame(const Bytes &B, const FrameInputs &in, vb::Long &frameSum)
{
    std::vector<int> params;
    const auto clock = clock_bytes(in.mcuClock);
    switch (in.family) {
    case 0:
        params = {in.pcaByte};
        break;
    case 2:
        params = {B[1], in.reloadHigh, in.reloadLow, B[8]};
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // Family 6 puts B0 in the fifth slot, where families 3 to 5 put B11.
        params = {B[2], B[3], B[8], B[10], in.family == 6 ? B[0] : B[11], clock[0], clock[1], clock[2], clock[3]};
        break;
    case 7:
        params = {B[0], B[3], B[4], B[8], B[10], B[11]};
        // When bit 1 of B3 is set, four 0xFF bytes take the place of the clock bytes.
        if (B[3] & 2)
            params.insert(params.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        else
            params.insert(params.end(), clock.begin(), clock.end());
        break;
    default:
        // Any other family returns an empty frame before build is called, so frameSum keeps its
        // old value.
        return {};
    }
    QByteArray parameters;
    // Only the low byte of each parameter is sent.
    for (int p : params)
        parameters.append(static_cast<char>(p & 0xFF));
    return IspCommand::build(0x8D, parameters, in.sum16, frameSum);
}

bool nothing_to_write(vb::Integer family, const Bytes &B, const Bytes &C)
{
    if (family == 2)
        return read_back_matches(family, B, C);
    if (family >= 3 && family <= 6)
        return (C[2] & 2) && read_back_matches(family, B, C) && (family != 6 || C[0] == B[0]);
    if (family == 7)
        return (C[3] & 2) && read_back_matches(family, B, C);
    return false;
}

bool read_back_matches(vb::Integer family, const Bytes &B, const Bytes &C)
{
    if (family == 2)
        return C[1] == B[1];
    if (family >= 3 && family <= 6)
        return equalAt(B, C, {2, 3, 8, 10, 11});
    if (family == 7)
        return equalAt(B, C, {0, 3, 4, 8, 10, 11});
    // A family with no compare, such as 0, counts as matching.
    return true;
}

} // namespace OptionWrite
