// A download's protocol phases against the simulated chip, one row per family and series: the
// handshake's baud found and committed at both ends, the erase frame the chip accepts, the chip's
// flash equal to the image, the option bytes the chip stored, and the skip of an option write
// that would change nothing.

#include "EngineRig.h"
#include "devices/Devices.h"
#include "isp/OptionWrite.h"
#include "link/LinkTiming.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct Row {
    const char *name;
    const char *model;
    char series;
    const char *start;
    const char *baudMax;
    int expectedBaud;
    bool pty = false;
    bool paced = false; // every byte at its bit time, both ways
};

// clang-format off
const Row kRows[] = {
    // name                model                  series start   max       baud
    {"Family0_A_AtStart",  "QMK25C82RD",          'A',   "9600", "9600",   9600},
    {"Family1_B",          "QMK25LE82AD",         'B',   "4800", "115200", 115200},
    {"Family2_C",          "QMK25C84RC",          'C',   "2400", "57600",  57600},
    {"Family3_D_Paced",    "QMK49C1789",          'D',   "1200", "115200", 115200, false, true},
    {"Family4_E",          "QMK49C8171",          'E',   "9600", "115200", 115200},
    {"Family4_F_81xx",     "49C/LE81xx Series",   'F',   "9600", "115200", 115200},
    {"Family5_G",          "QMK49C8371",          'G',   "9600", "115200", 115200},
    {"Family5_F",          "QMK49C8371",          'F',   "4800", "38400",  38400},
    {"Family6_H",          "QMK49C8971",          'H',   "4800", "115200", 115200},
    {"Family7_I",          "QMK46F772",           'I',   "9600", "115200", 115200},
    {"Family4_E_Pty",      "QMK49C8171",          'E',   "9600", "57600",  57600, true},
};
// clang-format on

ChipConfig configOf(const Row &r)
{
    ChipConfig cfg = ChipConfig::forModel(r.model);
    cfg.series = r.series;
    cfg.startBaud = QString(r.start).toInt();
    // Codes no rule names: nothing may rest on them.
    cfg.statusCode = 0x5A;
    cfg.readInfoCode = 0x77;
    cfg.connectCode = 0x3C;
    cfg.eraseCode = 0x11;
    return cfg;
}

class Download : public testing::TestWithParam<Row> {};


} // namespace

TEST_P(Download, EveryPhaseReachesTheChip)
{
    const Row &r = GetParam();
    const ChipConfig cfg = configOf(r);
    EngineRig rig(cfg, r.start, r.baudMax, r.pty);
    rig.chip->setPaced(r.paced);
    if (cfg.family == 6) {
        // Family 6 does not write byte 11 but compares it: the chip holds the composed value.
        compose_option_bytes(rig.f->options, McuFamily(6), rig.window->options());
        rig.chip->config().options[11] = static_cast<quint8>(rig.f->options.Option_Bytes.bytes[11].Byte_Value);
        rig.chip->powerCycle();
    }
    rig.loadCode(2000);
    const auto o = rig.download();
    ASSERT_FALSE(o.handshakeFailed) << rig.log().toStdString();
    Form &f = *rig.f;

    // Both ends at the committed baud.
    EXPECT_EQ(o.newbaud, r.expectedBaud);
    EXPECT_EQ(LinkTiming::baudOf(f.MSComm1->Settings()), r.expectedBaud);
    EXPECT_EQ(rig.chip->baud(), r.expectedBaud);
    EXPECT_EQ(rig.chip->commandsWith(0x8E).empty(), QString(r.start) == QString(r.baudMax).left(4));

    // The erase frame as the chip's series and version call for it.
    ASSERT_TRUE(o.erased) << rig.log().toStdString();
    ASSERT_EQ(rig.chip->erases().size(), 1u);
    EXPECT_TRUE(rig.chip->erases()[0].wellFormed);

    // The image over the programmed range.
    ASSERT_TRUE(o.programmed) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->flash(0, 2047).toHex(), f.buffers.AP_File.Buffer.left(2048).toHex());
    EXPECT_EQ(rig.tcommands(0x69), cfg.protocolGH ? 1 : 0);

    // The option bytes the chip stored, by the family's layout.
    ASSERT_TRUE(o.optionsWritten) << rig.log().toStdString();
    const auto B = OptionWrite::composed_bytes(f.options.Option_Bytes);
    const auto &C = rig.chip->options();
    switch (cfg.family) {
    case 0:
        ASSERT_EQ(rig.chip->optionWrites().size(), 1u);
        EXPECT_EQ(quint8(rig.chip->optionWrites()[0].parameters[0]),
                  rig.window->devices().is_PCA_model(f.c.Option0[0]->isChecked()));
        break;
    case 1:
        EXPECT_TRUE(rig.chip->optionWrites().empty());
        break;
    case 2: {
        EXPECT_EQ(C[1], B[1]);
        const auto pair = rig.chip->optionWrites().at(0).applied.reloadPair;
        ASSERT_TRUE(pair);
        EXPECT_EQ((*pair)[0], f.isp.Baud_Reload_High);
        EXPECT_EQ((*pair)[1], f.isp.Baud_Reload_Low);
        break;
    }
    default: {
        if (cfg.family == 7) {
            for (int i : {0, 3, 4, 8, 10, 11})
                EXPECT_EQ(C[i], B[i]) << "byte " << i;
        } else {
            for (int i : {2, 8, 10, cfg.family == 6 ? 0 : 11})
                EXPECT_EQ(C[i], B[i]) << "byte " << i;
            EXPECT_EQ(C[3], 255) << "byte 3 is 255 for firmware up to 3.6";
        }
        const auto clock = rig.chip->optionWrites().at(0).applied.clock;
        ASSERT_TRUE(clock);
        if (cfg.family != 7 || !(B[3] & 2)) {
            EXPECT_EQ(*clock, quint32(vb::roundHalfEven(f.link.MCU_Clock)));
        }
        break;
    }
    }
    EXPECT_EQ(rig.chip->state(), ChipPeer::State::Left) << "the closing 0x82 went out";
}

INSTANTIATE_TEST_SUITE_P(PerFamily, Download, testing::ValuesIn(kRows), [](const auto &info) { return std::string(info.param.name); });


TEST(Download, OptionWriteLeftOutWhenTheChipHoldsTheBytes)
{
    struct Case {
        const char *model;
        char series;
        bool sends82;
    };
    for (const Case c : {Case{"QMK25C84RC", 'C', true}, Case{"QMK49C8171", 'E', false}, Case{"QMK46F772", 'I', true}}) {
        ChipConfig cfg = ChipConfig::forModel(c.model);
        cfg.series = c.series;
        EngineRig rig(cfg, "9600", "115200");
        // The chip already holds what the panel composes (byte 3 as firmware up to 3.6 gets it).
        compose_option_bytes(rig.f->options, McuFamily(static_cast<vb::Integer>(cfg.family)), rig.window->options());
        const auto B = OptionWrite::composed_bytes(rig.f->options.Option_Bytes);
        for (int i = 0; i < kOptionByteCount; ++i)
            rig.chip->config().options[i] = static_cast<quint8>(B[i]);
        if (cfg.family >= 3 && cfg.family <= 6)
            rig.chip->config().options[3] = 255;
        rig.chip->powerCycle(); // a chip that holds these bytes
        vb::Long baud = 0;
        ASSERT_FALSE(rig.handshake(baud)) << rig.log().toStdString();
        const std::size_t before = rig.chip->commands().size();
        rig.isp->write_options();
        EXPECT_TRUE(rig.f->link.Reply_OK) << c.model;
        EXPECT_TRUE(rig.f->isp.Handshake_OK) << c.model;
        std::vector<int> sent;
        for (std::size_t i = before; i < rig.chip->commands().size(); ++i)
            sent.push_back(rig.chip->commands()[i].code);
        EXPECT_EQ(sent, c.sends82 ? std::vector<int>{0x82} : std::vector<int>{}) << c.model;
    }
}

TEST(Download, FailedBlockIsRepeatedWhole)
{
    // Family 2: MCU blocks of 512 bytes in four frames; the third frame goes unanswered once.
    ChipConfig cfg = ChipConfig::forModel("QMK25C84RC");
    EngineRig rig(cfg, "9600", "115200");
    rig.chip->addFault({.kind = ChipPeer::Fault::Silent, .command = 0x00, .occurrence = 3, .times = 1});
    rig.loadCode(1500);
    const auto o = rig.download();
    ASSERT_TRUE(o.programmed) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->flash(0, 1535).toHex(), rig.f->buffers.AP_File.Buffer.left(1536).toHex());
    std::vector<std::pair<quint32, bool>> sent;
    for (const auto &b : rig.chip->blocks())
        sent.emplace_back(b.address, b.repeat);
    const std::vector<std::pair<quint32, bool>> firstBlock{{0, false}, {128, false}, {256, false}, // lost answer
                                                           {0, true},  {128, false}, {256, false}, {384, false}};
    ASSERT_GE(sent.size(), firstBlock.size());
    EXPECT_EQ(std::vector(sent.begin(), sent.begin() + 7), firstBlock);
}

TEST(Download, AdviceTimerWhileTheChipIsSilent)
{
    EngineRig rig(ChipConfig::forModel("QMK49C8171"), "9600", "115200");
    rig.chip->addFault({.kind = ChipPeer::Fault::Silent, .command = ChipPeer::kStatus, .occurrence = 1, .times = -1});
    EXPECT_EQ(rig.f->c.Timer9->Interval(), 4000);
    rig.stopAfter(5500);
    vb::Long baud = 0;
    EXPECT_EQ(rig.handshake(baud), vb::True);
    // Once in the 5.5 s: the advice turns its timer off.
    EXPECT_EQ(rig.log().count(QStringLiteral("Connection is failure. You can try:")), 1) << rig.log().toStdString();
    EXPECT_TRUE(rig.log().endsWith("Operation is stop. / 操作被停止."));
}

TEST(Download, StatusFrameLengthDecidesWhatIsReadAndChecked)
{
    struct Case {
        int L;
        bool idKnown, looked, checked;
    };
    // clang-format off
    const Case cases[] = {
        // L   ID known  model looked up  model check
        {24,   false,    false,           false},
        {25,   true,     false,           false},
        {26,   true,     false,           true},  // byte 24, the second ID byte, is the check
        {27,   true,     true,            true},
    };
    // clang-format on
    for (const Case &c : cases) {
        ChipConfig cfg = ChipConfig::forModel("QMK25C84RC"); // a two-byte chip ID, F001
        cfg.statusLength = c.L;
        EngineRig rig(cfg, "9600", "115200");
        rig.f->isp.Firmware_Letter = "X"; // an earlier chip's
        rig.f->isp.Chip_Model = "earlier";
        // The model check on, with a selected model of another ID: where the check runs it
        // fails, with its message, and ends the handshake before the baud search.
        rig.isp->setModelCheck(true);
        rig.f->devices.Selected_MCU.Chip_ID = "F0FF";
        int messages = 0;
        Dialogs::setMessageHandler([&](const Dialogs::MessageCall &) {
            ++messages;
            return int(Dialogs::vbOK);
        });
        vb::Long baud = 0;
        EXPECT_EQ(rig.handshake(baud), c.checked ? vb::True : vb::False) << c.L;
        Dialogs::resetHandlers();
        EXPECT_EQ(messages, c.checked ? 1 : 0) << c.L;
        EXPECT_EQ(rig.log().contains(QStringLiteral("MCU Type is wrong.")), c.checked) << c.L;
        EXPECT_EQ(rig.tcommands(0x8F) > 0, !c.checked) << c.L;
        EXPECT_EQ(rig.f->isp.Chip_ID_Known != 0, c.idKnown) << c.L;
        EXPECT_EQ(rig.f->isp.Firmware_Letter, c.idKnown ? "C" : "X") << c.L;
        EXPECT_EQ(!rig.f->isp.Chip_Model.isEmpty(), c.looked) << c.L << " " << rig.f->isp.Chip_Model.toStdString();
        EXPECT_GT(rig.f->link.MCU_Clock, 11.0e6) << c.L;
    }
}
