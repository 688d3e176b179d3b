// The HEX loader on arbitrary text: read whole, then placed into a code and a data record under
// the range rules of a model chosen by the first byte. Nothing may read or write out of bounds.

#include "buffers/FileLoad.h"

#include <cstddef>
#include <cstdint>

namespace {

ModelMap modelFor(std::uint8_t selector)
{
    ModelMap m;
    m.Family = static_cast<vb::Integer>(selector & 7);
    m.AP_End = (selector & 8) ? 0x3FFF : 0xF7FF;
    m.Data_Start = m.AP_End + 1 + ((selector & 16) ? 0x400 : 0);
    m.Data_End = m.Data_Start + ((selector & 32) ? 0x3F : 0x7FF);
    m.Reserved_Start = 0xF800;
    m.ISP_Range_Start = 0xF800;
    m.Reserved_End = (selector & 64) ? 0x11FFF : 0xFFFF;
    m.AP_Up_To_ISP = (selector & 128) ? vb::True : vb::False;
    m.Shown_End = m.AP_End;
    if (selector == 0x42)
        m.Model_Name = QStringLiteral("QMK25C88RD+");
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const ModelMap m = modelFor(data[0]);
    const QByteArray text(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    for (bool code : {true, false}) {
        FileRecord rec = code ? FileRecords::makeCodeRecord() : FileRecords::makeDataRecord();
        rec.Load_Offset = static_cast<vb::Long>(data[1]) << 8;
        const auto kind = FileKind::ofFile(QStringLiteral("fuzz.bin"), text);
        const auto parsed = FileLoad::parse(text, kind == FileKind::Kind::Bin ? kind : FileKind::Kind::Hex, rec);
        if (!FileLoad::refusalText(parsed, QStringLiteral("fuzz.bin"), data[1] & 1).isEmpty())
            continue;
        for (const LineQuote &q : parsed.hex.image.badChecksumLines)
            (void)LoadCheck::badChecksumText(q, 0);
        const auto r = FileLoad::place(rec, parsed, m, data[1] & 1);
        (void)r;
        (void)FileRecords::checkSumText(rec.Check_Sum);
    }
    return 0;
}
