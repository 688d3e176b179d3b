// The arithmetic of erase and programming: the erase range of series D to H, the image and
// ranges by family, MCU-block rounding, the cut of a block into frames, the size limit of older
// firmware, and the option write's skip and read-back tests.

#include "isp/EraseFrame.h"
#include "isp/OptionWrite.h"
#include "isp/ProgramPlan.h"

#include <gtest/gtest.h>

TEST(EraseRange, BySeriesFileAndOptions)
{
    APRangeRecord r;
    r.Data_First = 0x3000;
    r.Data_Last = 0x37FF;
    r.AP_Send_End = 0x1200;
    r.Over_Last = 0x2FFF;
    struct Case {
        const char *name;
        const char *letter;
        bool shortFile, runsPast;
        vb::Integer option8;
        bool high;
        vb::Long apEnd, first, last;
    };
    // clang-format off
    const Case cases[] = {
        // name                       letter short  past   opt8 high   AP_End first   last
        {"series C: no range",        "C",   false, false, 0,   false, 0,     0x10000, 0x10000},
        {"series I: no range",        "I",   true,  false, 0,   false, 0,     0x10000, 0x10000},
        {"data area only",            "E",   false, false, 0,   false, 0,     0x3000,  0x3000},
        {"short file to data end",    "D",   true,  false, 0,   false, 0,     0x1200,  0x37FF},
        {"short file, bit 1",         "D",   true,  false, 2,   false, 0,     0x1200,  0x3000},
        {"past the code area",        "H",   false, true,  0,   false, 0,     0x3000,  0x37FF},
        {"past, bit 1",               "H",   false, true,  2,   false, 0,     0x3000,  0x3000},
        {"high boundary",             "F",   true,  false, 0,   true,  16383, 0x1200,  16383},
        {"high boundary never below", "F",   false, false, 0,   true,  0x2000, 0x3000, 0x3000},
        {"high boundary above 16384", "G",   true,  false, 0,   true,  20000, 0x1200,  0x1200},
    };
    // clang-format on
    for (const Case &c : cases) {
        r.Short_File = vb::fromBool(c.shortFile);
        r.Runs_Past_AP = vb::fromBool(c.runsPast);
        const auto range = EraseFrame::get_erase_range(r, c.letter, c.option8, c.high, c.apEnd);
        EXPECT_EQ(range.first, c.first) << c.name;
        EXPECT_EQ(range.last, c.last) << c.name;
    }
    r.Short_File = vb::False;
    r.Runs_Past_AP = vb::True;
    r.Over_Last = 0x3900; // first above Data_Last becomes Data_Last + 1
    EXPECT_EQ(EraseFrame::get_erase_range(r, "E", 0, false, 0).first, 0x3800);
}

TEST(ProgramPlan, ImageAndRangesByFamily)
{
    DeviceRecord m;
    m.AP_End = 4095;
    m.Data_Start = 4096;
    m.Data_End = 0x17FF;
    FileRecord ap = FileRecords::makeCodeRecord();
    FileRecord data = FileRecords::makeDataRecord();
    ap.First_Index = 0;
    ap.Last_Index = 40000;
    using Spans = std::vector<ProgramPlan::Span>;
    auto plan = [&](vb::Integer family, double version) {
        m.Family = family;
        return ProgramPlan::plan_program(m, ap, data, version, family == 0 ? 128 : 512, 128);
    };
    // The code file's 0..40000 exceeds every cap, so each case's end shows its family's cap.
    // Family 3 gets 5119 before version 5.1 and 24063 from it, family 5 gets 30719 with the high
    // boundary, and family 7 gets Data_End 0x17FF. Families 0 and 2 keep 40000, family 0 with the
    // first field false.
    EXPECT_EQ(plan(3, 5.0).spans, (Spans{{true, 0, 5119}})) << "capped at the family limit";
    EXPECT_EQ(plan(3, 5.1).spans, (Spans{{true, 0, 24063}}));
    m.High_ISP_Boundary = vb::True;
    EXPECT_EQ(plan(5, 5.1).spans, (Spans{{true, 0, 30719}}));
    m.High_ISP_Boundary = vb::False;
    EXPECT_EQ(plan(7, 5.1).spans, (Spans{{true, 0, 0x17FF}}));
    EXPECT_EQ(plan(0, 5.1).spans, (Spans{{false, 0, 40000}}));
    EXPECT_EQ(plan(2, 5.1).spans, (Spans{{true, 0, 40000}}));
    ap.Last_Index = 100;
    // A 100-byte file would round to 511 with 512-byte blocks, but the end is raised to 1023.
    EXPECT_EQ(plan(4, 5.1).spans, (Spans{{true, 0, 1023}})) << "at least 1 KB";

    // A data file: one range when the data area follows the code area, two around a gap.
    data.In_Use = vb::True;
    data.Last_Index = 9;
    for (vb::Long i = 0; i <= 9; ++i)
        data.Buffer[i] = static_cast<char>(0xA0 + i);
    ap.Buffer[4095] = 0x55;
    // With AP_End 4095 the data area follows the code, so one span runs on through the ten data
    // bytes to 4095 + 9 + 1 = 4105.
    auto p = plan(4, 5.1);
    EXPECT_TRUE(p.combined);
    EXPECT_EQ(p.spans, (Spans{{true, 0, 4095 + 9 + 1}}));
    m.AP_End = 2047; // family 3's small models: the data area lies higher up
    p = plan(3, 5.1);
    // With AP_End 2047, code and data get separate spans whose fourth fields are 2047 and 0x17FF.
    // When round_range is given such a top, it does not raise the end past it.
    EXPECT_EQ(p.spans, (Spans{{true, 0, 2047, 2047}, {true, 4096, 4105, 0x17FF}}));
    EXPECT_EQ(ProgramPlan::round_range(0, 511, 512, 511).end, 511) << "not raised into the gap";
    // The image places data at Data_Start 4096 and copies code only up to AP_End, so the 0x55 at
    // code byte 4095 stays out.
    const QByteArray image = ProgramPlan::combined_image(m, ap, data);
    ASSERT_GT(image.size(), 4105);
    EXPECT_EQ(quint8(image[4096]), 0xA0);
    EXPECT_EQ(quint8(image[4105]), 0xA9);
    EXPECT_EQ(quint8(image[4095]), 0x00) << "the gap holds no code";
    data.Last_Index = 0;
    EXPECT_EQ(plan(3, 5.1).spans, (Spans{{true, 0, 101}}));
    EXPECT_FALSE(plan(3, 5.1).combined);
}

TEST(ProgramPlan, BlocksAndFrames)
{
    // Ten bytes with 128-byte blocks end at 639, which is five blocks. The range 512..600 lies
    // within one 512-byte block and ends at 1023.
    const auto r = ProgramPlan::round_range(0, 9, 128);
    EXPECT_EQ(r.end, 639) << "raised to 639";
    EXPECT_EQ(r.end / 128 - r.start / 128 + 1, 5);
    EXPECT_EQ(ProgramPlan::round_range(512, 600, 512).end, 1023);

    using Frames = std::vector<ProgramPlan::Frame>;
    // The first frame's flag follows the fourth argument, and later frames carry false.
    EXPECT_EQ(ProgramPlan::block_frames(true, 512, 1023, true, 128),
              (Frames{{512, 128, true}, {640, 128, false}, {768, 128, false}, {896, 128, false}}));
    EXPECT_EQ(ProgramPlan::block_frames(false, 0, 127, false, 128), (Frames{{0, 128, false}}));
    // A range that starts inside a frame: the first frame runs whole, the bytes between go twice.
    EXPECT_EQ(ProgramPlan::block_frames(true, 100, 300, false, 128), (Frames{{100, 128, false}, {128, 128, false}, {256, 45, false}}));

    // 1024 bytes are counted one by one, but 40960 bytes are counted in 256-byte steps, so byte
    // 32767 shows 32768 / 256 = 128 of 160.
    EXPECT_EQ(ProgramPlan::progress_range(0, 1023).max, 1024);
    EXPECT_EQ(ProgramPlan::progress_range(0, 40959).max, 160);
    EXPECT_EQ(ProgramPlan::progress_value(0, 40959, 32767), 128);
    // Kilobytes are shown with three decimals and no leading zero, so 128 bytes is .125K.
    EXPECT_EQ(ProgramPlan::kbyte_caption(0, 127), ".125K");
    EXPECT_EQ(ProgramPlan::kbyte_caption(0, 2047), "2.000K");

    // With QMK25LE843AD, family 1 and 2048, the end drops to 0x2FFF − 1024 = 0x2BFF. With 1024, in
    // the demo, or with QMK25C84 there is no limit.
    EXPECT_EQ(ProgramPlan::size_limited_end("QMK25LE843AD", 1, 2048, false, 0x3FFF, 0x2FFF), 0x2FFF - 1024);
    EXPECT_FALSE(ProgramPlan::size_limited_end("QMK25LE843AD", 1, 1024, false, 0x3FFF, 0x2FFF));
    EXPECT_FALSE(ProgramPlan::size_limited_end("QMK25LE843AD", 1, 2048, true, 0x3FFF, 0x2FFF)) << "not for the demo";
    EXPECT_FALSE(ProgramPlan::size_limited_end("QMK25C84", 1, 2048, false, 0x3FFF, 0x2FFF));
}

TEST(OptionWrite, SkipAndReadBack)
{
    OptionWrite::Bytes B{}, C{};
    B[2] = C[2] = 0x02;
    // Nothing is written when the bytes agree and the chip's byte 2 has bit 1 set. With both bytes
    // zero the check fails on that bit.
    EXPECT_TRUE(OptionWrite::nothing_to_write(4, B, C));
    C[2] = 0x00;
    B[2] = 0x00;
    EXPECT_FALSE(OptionWrite::nothing_to_write(4, B, C)) << "the chip's byte 2 lacks bit 1";
    B[2] = C[2] = 0x02;
    C[0] = 1;
    // Byte 0 differs here. Family 5 ignores it, family 6 compares it before writing but not in its
    // read-back, and family 7's read-back compares it.
    EXPECT_TRUE(OptionWrite::nothing_to_write(5, B, C));
    EXPECT_FALSE(OptionWrite::nothing_to_write(6, B, C)) << "family 6 compares byte 0 too";
    EXPECT_TRUE(OptionWrite::read_back_matches(6, B, C)) << "but not in the read-back";
    EXPECT_FALSE(OptionWrite::read_back_matches(7, B, C));
    EXPECT_FALSE(OptionWrite::nothing_to_write(0, B, C)) << "family 0 always writes";
    C[1] = 5;
    EXPECT_FALSE(OptionWrite::nothing_to_write(2, B, C));
    B[1] = 5;
    EXPECT_TRUE(OptionWrite::nothing_to_write(2, B, C));
}
