// The download range by series and firmware, and Short_File at its boundaries.

#include "buffers/DownloadRange.h"

#include <gtest/gtest.h>

// Each case gives a series letter, a firmware version, the detected map as AP end, data start and
// data end, and the image's last address, then the expected return value and data range. Whatever
// the case, the record must be named AP_FILE and must copy AP_Last from the map and File_Last from
// the image.
TEST(DownloadRange, BySeriesAndFirmware)
{
    struct Case {
        const char *letter;
        const char *version;
        vb::Long apEnd, dataStart, dataEnd, last;
        bool result;
        vb::Long dataFirst, dataLast;
    };
    // For D 3.2 the data range stays 0x1000..0x13FF, and the return flips from false to true as
    // last moves from 0x13FF to 0x1400. For E 5.0 it flips between 0x2FFF and 0x3000. The E 5.1
    // rows pin Data_First at the AP end: 0x1000 gives 0x1000, 0x1001 gives 0x2000, 0x3000 gives
    // 0x3000 and 0x3001 gives 0x3002.
    const Case cases[] = {
        {"D", "3.2", 0x0FFF, 0x1000, 0x17FF, 0x13FF, false, 0x1000, 0x13FF},
        {"D", "3.2", 0x0FFF, 0x1000, 0x17FF, 0x1400, true, 0x1000, 0x13FF},
        {"E", "5.0", 0x1FFF, 0x2000, 0x3FFF, 0x3000, true, 0x2000, 0x2FFF},
        {"E", "5.0", 0x1FFF, 0x2000, 0x3FFF, 0x2FFF, false, 0x2000, 0x2FFF},
        {"E", "5.1", 0x1FFF, 0x2000, 0x3FFF, 0x9000, false, 0x2000, 0x6FFF},
        {"E", "5.1", 0x1000, 0x2000, 0x3FFF, 0x0100, false, 0x1000, 0x6FFF},
        {"E", "5.1", 0x1001, 0x2000, 0x3FFF, 0x0100, false, 0x2000, 0x6FFF},
        {"E", "5.1", 0x3000, 0x4000, 0x4FFF, 0x0100, false, 0x3000, 0x6FFF},
        {"E", "5.1", 0x3001, 0x4000, 0x4FFF, 0x0100, false, 0x3002, 0x6FFF},
        {"F", "7.1", 0x3FFF, 0x4000, 0x47FF, 0x9000, false, 0x4000, 0x47FF},
    };
    for (const auto &c : cases) {
        // The trace prints last in decimal, because std::to_string has no hex form.
        SCOPED_TRACE(std::string(c.letter) + " " + c.version + " last " + std::to_string(c.last));
        APRangeRecord r;
        // The braces build the map from three values, and the empty QString leaves the
        // clear-unused option off.
        bool result = DownloadRange::compute_AP_download_range(r, {c.apEnd, c.dataStart, c.dataEnd}, c.letter, c.version,
                                                               c.last, QString());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(r.Range_Name, QStringLiteral("AP_FILE"));
        EXPECT_EQ(r.Data_First, c.dataFirst);
        EXPECT_EQ(r.Data_Last, c.dataLast);
        EXPECT_EQ(r.AP_Last, c.apEnd);
        EXPECT_EQ(r.File_Last, c.last);
    }
}

// The map, series and firmware stay fixed while the image end moves. For last 0x3FFF, Over_First
// and Over_Last both sit at 0x4800, one past the data end, so nothing overlaps. For last 0x1000,
// AP_Send_End is last + 1. For 0x40FF the overlap is 0x4000..0x40FF and free space starts at
// 0x4100. For 0x9000 the overlap is clipped to 0x47FF and Free_First 0x4800 passes Free_Last.
TEST(DownloadRange, ImageAgainstTheCodeArea)
{
    const DetectedMap D{0x3FFF, 0x4000, 0x47FF};
    struct Case {
        vb::Long last;
        vb::Long sendEnd, overFirst, overLast, freeFirst;
        vb::Integer runsPast;
    };
    const Case cases[] = {
        {0x3FFF, 0x4000, 0x4800, 0x4800, 0x4000, vb::False}, // ends exactly at AP_End
        {0x1000, 0x1001, 0x4800, 0x4800, 0x4000, vb::False},
        {0x40FF, 0x4000, 0x4000, 0x40FF, 0x4100, vb::True}, // 0x100 past AP_End
        {0x9000, 0x4000, 0x4000, 0x47FF, 0x4800, vb::True}, // past the data area
    };
    for (const auto &c : cases) {
        // SCOPED_TRACE takes the number directly, so the trace shows last in decimal.
        SCOPED_TRACE(c.last);
        APRangeRecord r;
        DownloadRange::compute_AP_download_range(r, D, "F", "7.1", c.last, QString());
        EXPECT_EQ(r.AP_Send_End, c.sendEnd);
        EXPECT_EQ(r.Over_First, c.overFirst);
        EXPECT_EQ(r.Over_Last, c.overLast);
        EXPECT_EQ(r.Free_First, c.freeFirst);
        EXPECT_EQ(r.Free_Last, 0x47FF);
        EXPECT_EQ(r.Runs_Past_AP, c.runsPast);
        EXPECT_EQ(r.AP_End_Copy, 0x3FFF);
    }
}

TEST(DownloadRange, ShortFile)
{
    struct Case {
        const char *letter;
        vb::Long apEnd, last;
        const char *clearUnused;
        vb::Integer shortFile;
    };
    const Case cases[] = {
        {"C", 0x37FF, 0x37FE, "", vb::True},   // AP_End below 0x3800
        {"C", 0x37FF, 0x37FF, "", vb::False},  // image reaches AP_End
        {"G", 0x3800, 0x0100, "", vb::False},  // large code area, option off
        {"G", 0x3800, 0x0100, "0", vb::False},
        {"G", 0x3800, 0x0100, "1", vb::True},  // Clear_Unused_AP_YES on
        {"H", 0xF000, 0x0100, "", vb::True},
        {"I", 0xF000, 0xEFFF, "", vb::True},
        {"I", 0xF000, 0xF000, "", vb::False},
        {"A", 0x0FFF, 0x0100, "1", vb::False}, // series A and B: never
        {"B", 0x0FFF, 0x0100, "1", vb::False},
        {"", 0x0FFF, 0x0100, "1", vb::False},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " last " + std::to_string(c.last));
        APRangeRecord r;
        // The map is derived from apEnd: data starts one past it and ends 0x800 further on.
        DownloadRange::compute_AP_download_range(r, {c.apEnd, c.apEnd + 1, c.apEnd + 0x800}, c.letter, "7.1", c.last,
                                                 c.clearUnused);
        EXPECT_EQ(r.Short_File, c.shortFile);
    }
}

// Computing first fills the fields, so the checks after the clear prove something that a
// default-built record could not.
TEST(DownloadRange, ClearEmptiesEverything)
{
    APRangeRecord r;
    DownloadRange::compute_AP_download_range(r, {0x3FFF, 0x4000, 0x47FF}, "C", "7.1", 0x100, QString());
    DownloadRange::clear_AP_FILE_range(r);
    EXPECT_TRUE(r.Range_Name.isEmpty());
    EXPECT_EQ(r.AP_Last, 0);
    EXPECT_EQ(r.Short_File, vb::False);
}
