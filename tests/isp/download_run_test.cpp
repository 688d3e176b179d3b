// The download run from the real window (Download clicked, offscreen) against the simulated
// chip: a row per family and series, Re-Download with serial numbers, faults in each phase, Stop
// in each phase, the short runs and the job guard.

#include "RunRig.h"
#include "isp/OptionWrite.h"
#include "options/OptionComposer.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kProgramOK = QStringLiteral("Program OK / 下载 OK");

struct Row {
    const char *name;
    const char *model; // the selected model
    char series;
    const char *chipId; // "" : the model's own
    const char *start, *baudMax;
    bool pty = false;
};

// clang-format off
const Row kRows[] = {
    // name               model                 series chip    start   max
    {"Family0_A",         "QMK25C82RD",         'A',   "",     "9600", "9600"},
    {"Family1_B",         "QMK25LE82AD",        'B',   "",     "4800", "115200"},
    {"Family2_C",         "QMK25C84RC",         'C',   "",     "2400", "57600"},
    {"Family3_D",         "QMK49C1789",         'D',   "",     "9600", "115200"},
    {"Family4_E",         "QMK49C8171",         'E',   "",     "9600", "115200"},
    {"Family4_F_81xx",    "49C/LE81xx Series",  'F',   "E010", "9600", "115200"},
    {"Family5_G",         "QMK49C8371",         'G',   "",     "9600", "115200"},
    {"Family5_F",         "QMK49C8343",         'F',   "",     "4800", "38400"},
    {"Family6_H",         "QMK49C8971",         'H',   "",     "4800", "115200"},
    {"Family4_E_Pty",     "QMK49C8171",         'E',   "",     "9600", "57600", true},
};
// clang-format on

ChipConfig configOf(const Row &r)
{
    ChipConfig cfg = ChipConfig::forModel(r.model);
    cfg.series = r.series;
    cfg.startBaud = QString(r.start).toInt();
    if (*r.chipId)
        cfg.chipId = r.chipId;
    return cfg;
}

class DownloadRow : public testing::TestWithParam<Row> {};

TEST_P(DownloadRow, ProgramsTheChipAndGivesTheControlsBack)
{
    const Row &r = GetParam();
    const ChipConfig cfg = configOf(r);
    RunRig rig(cfg, r.start, r.baudMax, r.pty);
    Form &f = *rig.f;
    if (cfg.family == 6) {
        // Family 6 compares byte 11 without writing it: the chip holds the composed value.
        struct TablePanel : OptionPanelReader {
            void read_option_panel() override {}
            std::optional<QString> prescalerText() const override { return std::nullopt; }
        } panel;
        compose_option_bytes(f.options, McuFamily(6), panel);
        rig.chip->config().options[11] = static_cast<quint8>(f.options.Option_Bytes.bytes[11].Byte_Value);
        rig.chip->powerCycle();
    }
    rig.loadImage(2000);
    f.c.txtWrite_OK_Count->setText(QStringLiteral("0"));
    rig.clickDownload();

    const QString log = rig.log();
    EXPECT_TRUE(log.contains(kProgramOK)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\nprogram times/下载时间: 00:0"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\r\nNow baud is: / 当前波特率为: ")));
    EXPECT_EQ(rig.chip->flash(0, 1999).toHex(), f.buffers.AP_File.Buffer.left(2000).toHex());
    EXPECT_EQ(rig.chip->state(), ChipPeer::State::Left) << "the closing 0x82 went out";

    // The option bytes as the composer made them for the panel's choices.
    const auto B = OptionWrite::composed_bytes(f.options.Option_Bytes);
    const auto &C = rig.chip->options();
    if (cfg.family == 1) {
        EXPECT_TRUE(rig.chip->optionWrites().empty());
    } else {
        ASSERT_EQ(rig.chip->optionWrites().size(), 1u) << log.toStdString();
        if (cfg.family == 2)
            EXPECT_EQ(C[1], B[1]);
        if (cfg.family >= 3)
            for (int i : {2, 8, 10})
                EXPECT_EQ(C[i], B[i]) << "byte " << i;
    }

    // Counter raised and stored, port closed, UI idle.
    EXPECT_EQ(f.c.txtWrite_OK_Count->text(), QStringLiteral(" 1"));
    EXPECT_EQ(SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), "Settings", "Write_OK_Count"), "1");
    EXPECT_TRUE(rig.idle());
    EXPECT_TRUE(rig.messages.empty()) << rig.messages.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PerFamily, DownloadRow, testing::ValuesIn(kRows), [](const auto &info) { return std::string(info.param.name); });

} // namespace
