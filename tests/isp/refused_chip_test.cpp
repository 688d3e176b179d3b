// A chip of another family on the wire is refused as the wrong model; the next chip, the right
// one, goes through the same window (file opened again) as if the refused chip had never been
// there: "Program OK", cut into MCU blocks of the selected model's size, with the selected
// model's emulator file still in place. Paced chip, Download clicked offscreen.

#include "RunRig.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
    const char *name;
    const char *selected;  // the model picked, and the right chip
    const char *wrongChip; // the chip on the wire first
    vb::Long mcuBlock;     // the selected model's MCU block
};

// clang-format off
const Pair kPairs[] = {
    // name                    selected        wrong chip      MCU block
    {"Family0_AfterFamily1",   "QMK25C843RD",  "QMK25LE82AD",  128},
    {"Family2_AfterFamily0",   "QMK25C84RC",   "QMK25C843RD",  512},
};
// clang-format on

ChipConfig chipOf(const char *model)
{
    ChipConfig cfg = ChipConfig::forModel(QString::fromLatin1(model));
    cfg.startBaud = 9600;
    return cfg;
}

// Puts another chip on the wire, as an operator swapping it in the socket.
void putChip(RunRig &rig, const ChipConfig &cfg)
{
    rig.chip->config() = cfg;
    rig.chip->powerCycle();
}

void PrintTo(const Pair &p, std::ostream *os)
{
    *os << p.selected << " after a " << p.wrongChip << " chip";
}

class RefusedChip : public testing::TestWithParam<Pair> {};

TEST_P(RefusedChip, LeavesTheSelectedModelForTheRightChip)
{
    const Pair &p = GetParam();
    const ChipConfig right = chipOf(p.selected);
    RunRig rig(right, "9600", "115200");
    Form &f = *rig.f;
    const QString iceRom = f.devices.Selected_MCU.ICE_ROM_File;
    rig.chip->setPaced(true);
    putChip(rig, chipOf(p.wrongChip));

    const vb::Long size = 700; // past one MCU block of either size
    rig.loadImage(size);
    rig.clickDownload();
    ASSERT_TRUE(rig.log().contains(QStringLiteral("MCU Type is wrong. / MCU 型号错, 请重选"))) << rig.log().toStdString();
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_TRUE(rig.chip->erases().empty());
    EXPECT_TRUE(rig.idle());
    EXPECT_EQ(f.devices.ICE_ROM_Name.toStdString(), iceRom.toStdString()); // the emulator's file stays the model's

    // The right chip, the file opened again.
    putChip(rig, right);
    rig.loadImage(size);
    rig.clickDownload();
    const QString log = rig.log();
    ASSERT_TRUE(log.contains(QStringLiteral("Program OK / 下载 OK"))) << log.toStdString();
    EXPECT_EQ(rig.messages.size(), 1u) << rig.messages.back().text.toStdString();
    EXPECT_EQ(rig.chip->flash(0, size - 1).toHex(), f.buffers.AP_File.Buffer.left(size).toHex());

    // The image is cut into the selected model's MCU blocks: the last one ends on its boundary.
    vb::Long top = -1;
    for (const ChipPeer::BlockRecord &b : rig.chip->blocks())
        top = std::max<vb::Long>(top, b.address + b.data.size() - 1);
    EXPECT_EQ(top, ((size - 1) / p.mcuBlock + 1) * p.mcuBlock - 1);
    EXPECT_TRUE(rig.idle());
}

INSTANTIATE_TEST_SUITE_P(WrongFamilyFirst, RefusedChip, testing::ValuesIn(kPairs),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
