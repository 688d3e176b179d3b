// Downloads from the real window against a chip paced both ways at the line's bit time, as a
// real UART, for every family at every start baud the window offers, with the maximum baud at
// the start baud and at 115200: every run ends in "Program OK" with the chip's flash equal to the
// buffer, on a clean line no command goes out more often than the clean path sends it, and the
// port never closes or switches its baud while a frame it wrote is still on the line.
// The same holds for a chip switched on seconds after Download at the slowest start baud, while
// the sync pairs have long been going out. CTest runs the table one start and maximum baud at a
// time, and the late-powered rows apart, side by side.

#include "RunRig.h"
#include "options/OptionComposer.h"
#include "options/OptionPanel.h"
#include "platform/InProcessSerial.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

namespace {

const QString kProgramOK = QStringLiteral("Program OK / 下载 OK");

struct Model {
    const char *name; // the test name's part
    const char *model;
    char series;
    const char *chipId; // "" : the model's own
};

// clang-format off
const Model kModels[] = {
    // name        model                 series chip
    {"Family0_A",  "QMK25C82RD",         'A',   ""},
    {"Family1_B",  "QMK25LE82AD",        'B',   ""},
    {"Family2_C",  "QMK25C84RC",         'C',   ""},
    {"Family3_D",  "QMK49C1789",         'D',   ""},
    {"Family4_E",  "QMK49C8171",         'E',   ""},
    {"Family4_F",  "49C/LE81xx Series",  'F',   "E010"},
    {"Family5_G",  "QMK49C8371",         'G',   ""},
    {"Family6_H",  "QMK49C8971",         'H',   ""},
};
// clang-format on

struct Row {
    Model model;
    int start;
    int max;
    int powerOnMs = 0; // the chip is switched on this long after Download (0: powered already)
};

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const Model &m : kModels)
        for (int start : {1200, 2400, 4800, 9600})
            for (int max : {start, 115200})
                out.push_back({m, start, max});
    return out;
}

// Switched on 3 s after Download at 1200 baud: the sync pairs sent meanwhile must not have piled
// up ahead of the commands that follow the status frame.
std::vector<Row> lateRows()
{
    std::vector<Row> out;
    for (const Model &m : kModels)
        if (m.name == std::string_view("Family0_A") || m.name == std::string_view("Family2_C") || m.name == std::string_view("Family6_H"))
            for (int max : {1200, 115200})
                out.push_back({m, 1200, max, 3000});
    return out;
}

// How often the clean path sends each command of a download of `blocks` blocks (block commands
// counted together).
std::map<int, int> cleanPath(const ChipConfig &cfg, bool switches, int blocks)
{
    std::map<int, int> n;
    n[0x8F] = 1; // the first candidate is confirmed at once
    if (switches)
        n[0x8E] = 1;
    n[0x84] = 1;
    n[0x00] = blocks;
    n[0x82] = 1;
    if (cfg.protocolGH) {
        n[0x50] = 1; // the status request before the baud search
        n[0x69] = 1; // the end of programming
        n[0x8D] = 1;
        n[0x50] += cfg.family >= 3 ? 1 : 0; // the read-back after the option write
    } else {
        n[0x80] = 5; // the five connects
        if (cfg.family != 1) {
            n[0x8D] = 1;
            n[0x50] = 1; // the read-back after the option write
        }
    }
    return n;
}

class WireTable : public testing::TestWithParam<Row> {};

TEST_P(WireTable, ProgramsThroughAPacedLineWithoutARepeatedTry)
{
    const Row &r = GetParam();
    ChipConfig cfg = ChipConfig::forModel(r.model.model);
    cfg.series = r.model.series;
    cfg.startBaud = r.start;
    if (*r.model.chipId)
        cfg.chipId = r.model.chipId;
    RunRig rig(cfg, QString::number(r.start), QString::number(r.max));
    Form &f = *rig.f;
    if (cfg.family == 6) {
        // Family 6 compares byte 11 without writing it: the chip holds the composed value.
        compose_option_bytes(f.options, McuFamily(6), *f.sub.options);
        rig.chip->config().options[11] = static_cast<quint8>(f.options.Option_Bytes.bytes[11].Byte_Value);
        rig.chip->powerCycle();
    }
    rig.chip->setPaced(true);
    const int size = 200; // two blocks
    rig.loadImage(size);
    if (r.powerOnMs > 0)
        rig.chip->powerOnAfter(r.powerOnMs);
    rig.clickDownload();

    const QString log = rig.log();
    ASSERT_TRUE(log.contains(kProgramOK)) << log.toStdString();
    EXPECT_EQ(rig.chip->flash(0, size - 1).toHex(), f.buffers.AP_File.Buffer.left(size).toHex());
    // The closing 0x82 went out; on a loaded machine the paced line may still be carrying it.
    EXPECT_TRUE(testenv::waitUntil([&] { return rig.chip->state() == ChipPeer::State::Left; }, 2000));
    EXPECT_TRUE(rig.messages.empty()) << rig.messages.front().text.toStdString();
    EXPECT_TRUE(rig.idle());
    // No close and no switch of the port cut a frame short on the line.
    EXPECT_EQ(static_cast<InProcessTransport &>(*rig.wire).wire().cutBytes(), 0);

    std::map<int, int> sent;
    for (const ChipPeer::CommandRecord &c : rig.chip->commands()) {
        EXPECT_TRUE(c.intact) << "command " << c.code << " arrived garbled";
        if (c.code != ChipPeer::kStatus)
            ++sent[c.code == 0x30 ? 0x00 : c.code];
    }
    // Every block goes out once: as many block commands as addresses programmed.
    std::set<quint32> addresses;
    for (const ChipPeer::BlockRecord &b : rig.chip->blocks())
        addresses.insert(b.address);
    const auto expected = cleanPath(cfg, r.max != r.start, static_cast<int>(addresses.size()));
    EXPECT_EQ(sent, expected) << log.toStdString();
}

void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.model.model << " from " << r.start << " to " << r.max << " baud";
    if (r.powerOnMs > 0)
        *os << ", switched on " << r.powerOnMs << " ms after Download";
}

std::string nameOf(const testing::TestParamInfo<Row> &info)
{
    const Row &r = info.param;
    if (r.powerOnMs > 0) // a name of its own, kept out of the Start/Max shards
        return std::string(r.model.name) + "_PoweredAfter" + std::to_string(r.powerOnMs) + "ms_From" + std::to_string(r.start)
               + "_To" + std::to_string(r.max);
    return std::string(r.model.name) + "_Start" + std::to_string(r.start) + "_Max" + std::to_string(r.max);
}

INSTANTIATE_TEST_SUITE_P(EveryBaud, WireTable, testing::ValuesIn(rows()), nameOf);
INSTANTIATE_TEST_SUITE_P(SwitchedOnLate, WireTable, testing::ValuesIn(lateRows()), nameOf);

} // namespace
