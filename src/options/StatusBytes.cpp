/*
 * Takes the chip's option bytes out of an answer frame. A per-family table says which answer byte,
 * from 13 to 18, goes into which element of Chip_Option_Bytes; the stored bytes are then decoded
 * and the panel's bytes are composed again. After that, answer bytes 11 to 13 feed the
 * chip-information seams, and any empty seam is skipped. The family 6 ISPOR printout, three title
 * lines and three bit lines, is also built here.
 */
#include "options/StatusBytes.h"

#include "link/IspRoute.h"

namespace {

struct FrameByte {
    int frameIndex;
    int element; // element of Chip_Option_Bytes
};

// clang-format off
// Answer bytes 13 to 18 into Chip_Option_Bytes, by family.
const FrameByte kFamily2Bytes[] = {
    // frame  element
    {13,      1},
};
const FrameByte kFamilies3to6Bytes[] = {
    // frame  element
    {13,      2},
    {14,      3},
    {15,      8},
    {16,      10},
    {17,      11},
    {18,      0},
};
const FrameByte kFamily7Bytes[] = {
    // frame  element
    {13,      0},
    {14,      3},
    {15,      4},
    {16,      8},
    {17,      10},
    {18,      11},
};
// clang-format on

std::span<const FrameByte> frameBytesOf(McuFamily family)
{
    // Any other family code, such as 0 or 1, gets an empty table. Nothing is stored or decoded for
    // it, but composing and the chip-information seams still run.
    switch (family.code) {
    case 2: return kFamily2Bytes;
    case 3:
    case 4:
    case 5:
    case 6: return kFamilies3to6Bytes;
    case 7: return kFamily7Bytes;
    default: return {};
    }
}

vb::Integer byteAt(QByteArrayView frame, int i)
{
    // Going through std::uint8_t keeps bytes 0x80 to 0xFF at 128 to 255 instead of turning them
    // negative.
    return static_cast<vb::Integer>(static_cast<std::uint8_t>(frame[i]));
}

} // namespace

int lastOptionByteInFrame(McuFamily family)
{
    return family.code >= 3 && family.code <= 7 ? 18 : 13;
}

bool copy_option_bytes_from_frame(OptionState &s, McuFamily family, QByteArrayView received, int replyLength,
                                  CommandFrame::Check check, OptionPanelReader &panel, const ChipInfoSeams &seams)
{
    const QByteArrayView frame = IspRoute::replyBeforeCheck(received, replyLength, check);
    // The frame must reach the last byte that is read, which also covers bytes 11 to 13 read
    // further down. Family 7 needs at least 19 bytes and family 2 at least 14.
    if (frame.size() <= lastOptionByteInFrame(family))
        return false;

    const auto stored = frameBytesOf(family);
    for (const FrameByte &fb : stored)
        s.Chip_Option_Bytes[static_cast<std::size_t>(fb.element)] = byteAt(frame, fb.frameIndex);
    if (!stored.empty())
        decode_chip_options(s, family);

    if (s.Show_ISPOR != 0 && family.code == 6 && seams.append_status_line) {
        for (const QString &line : print_ISPOR_registers(family, byteAt(frame, 18), byteAt(frame, 13), byteAt(frame, 14)))
            seams.append_status_line(line);
    }

    compose_option_bytes(s, family, panel);

    const vb::Integer version = byteAt(frame, 11);
    const vb::Integer series = byteAt(frame, 12);
    const vb::Integer flags = byteAt(frame, 13);
    if (seams.format_firmware_version)
        seams.format_firmware_version(version);
    if (seams.print_MCU_info)
        seams.print_MCU_info(series, flags);
    if (seams.show_MCU_info_labels)
        seams.show_MCU_info_labels(version, series, flags, 0);
    return true;
}

QStringList print_ISPOR_registers(McuFamily family, vb::Integer isp0, vb::Integer isp1, vb::Integer isp2)
{
    if (family.code != 6)
        return {};
    return {
        QString(),
        QString(),
        QStringLiteral("ISPOR0:    -   ENLVR   -     -     -     -     -     -"),
        format_register_bits(isp0),
        QStringLiteral("ISPOR1:  EN810 OSCDN   -     -   FAPD    -  ENROSC   -"),
        format_register_bits(isp1),
        QStringLiteral("ISPOR2:  WDSFWP  -   HWENW   -  HWWIDL HWPS2 HWPS1 HWPS0"),
        format_register_bits(isp2),
    };
}

QString format_register_bits(vb::Integer value)
{
    const int byte = value & 0xFF;
    // For 0x113 the byte is 0x13. The line becomes "    13H    0", followed by 0, 0, 1, 0, 0, 1,
    // 1, each after five blanks.
    QString line = QStringLiteral("    ") + vb::HexPad(byte, 2) + QStringLiteral("H    ");
    for (int bit = 7; bit >= 0; --bit) {
        if (bit != 7)
            line += QStringLiteral("     ");
        line += (byte >> bit) & 1 ? u'1' : u'0';
    }
    return line;
}
