/*
 * Maps the model code in the ISP-demo program's read-info reply to a chip model and its two ID
 * halves, using a linear scan of a fixed table. It also pulls that code and the option byte out of
 * the raw reply. The caller first calls read_info and then find_demo_model on the code it returns.
 */
#include "targets/DemoModels.h"

#include "base/vb.h"

namespace DemoModels {

namespace {
// clang-format off
const DemoModel kModels[] = {
//   code    Chip_Model           high  low
    {"0001", "QMK25LE84RC",      "F0", "01"},
    {"0002", "QMK25LE89RC",      "F0", "02"},
    {"0003", "QMK25LE86RC",      "F0", "04"},
    {"0004", "QMK25LE81RD+",     "F1", "04"},
    {"0005", "QMK25LE82RD+",     "F1", "08"},
    {"0006", "QMK25LE843RD+",    "F1", "10"},
    {"4001", "QMK25C84RC",       "F0", "01"},
    {"4002", "QMK25C89RC",       "F0", "02"},
    {"4003", "QMK25C86RC",       "F0", "04"},
    {"4004", "QMK25C81RD+",      "F1", "04"},
    {"4005", "QMK25C82RD+",      "F1", "08"},
    {"4006", "QMK25C843RD+",     "F1", "10"},
    {"0051", "QMK25C/LE84RC",    "F0", "01"},
    {"0052", "QMK25C/LE89RC",    "F0", "02"},
    {"0053", "QMK25C/LE86RC",    "F0", "04"},
    {"0054", "QMK25C/LE81RD+",   "F1", "04"},
    {"0058", "QMK25C/LE82RD+",   "F1", "08"},
    {"0516", "QMK25C/LE843RD+",  "F1", "10"},
};
// clang-format on
} // namespace

const DemoModel *models(int &count)
{
    count = int(std::size(kModels));
    return kModels;
}

Found find_demo_model(const QString &code)
{
    // The first row whose code equals the text exactly wins, because the QString to QLatin1String
    // comparison is case-sensitive.
    for (const DemoModel &m : kModels)
        if (code == QLatin1String(m.code))
            return {QString::fromLatin1(m.model), QString::fromLatin1(m.idHigh), QString::fromLatin1(m.idLow)};
    return {};
}

std::optional<ReadInfo> read_info(QByteArrayView reply)
{
    // Bytes 9 to 11 are not read, but a reply shorter than 12 bytes still gives no result.
    if (reply.size() < 12)
        return std::nullopt;
    // Each byte becomes two hex digits, byte 6 first; reply bytes 0x40 and 0x01 give "4001".
    return ReadInfo{vb::HexPad(quint8(reply[6]), 2) + vb::HexPad(quint8(reply[7]), 2), quint8(reply[8])};
}

} // namespace DemoModels
