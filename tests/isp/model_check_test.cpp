// The model check's rule per series letter, on the cases where a wrong rule would let a wrong
// chip be programmed or refuse the right one.

#include "isp/ModelCheck.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the facts given to isWrong and the verdict expected.
struct Row {
    const char *what;
    ModelCheck::Facts facts;
    bool wrong;
};

// Builds facts for the series compared by chip ID. The selected ID string is matched against
// chipIdHigh followed by chipIdLow, as F2A1 against F2 and A1.
ModelCheck::Facts byId(const char *letter, int family, const char *selected, const char *high, const char *low)
{
    ModelCheck::Facts x;
    x.letter = letter;
    x.family = family;
    x.selectedChipId = selected;
    x.chipIdHigh = high;
    x.chipIdLow = low;
    return x;
}

ModelCheck::Facts seriesB(const char *chip, const char *device, int family = 1)
{
    ModelCheck::Facts x;
    x.letter = "B";
    x.family = family;
    x.chipModel = chip;
    x.deviceText = device;
    return x;
}

ModelCheck::Facts seriesF(const char *chip, const char *selectedName)
{
    ModelCheck::Facts x;
    x.letter = "F";
    x.family = 0; // not tested by F
    x.chipModel = chip;
    x.selectedModelName = selectedName;
    return x;
}

TEST(ModelCheck, RulePerSeriesLetter)
{
    ModelCheck::Facts a128;
    a128.letter = "A";
    a128.mcuBlockSize = 128;
    a128.blockSize = 128;
    ModelCheck::Facts a512 = a128;
    a512.mcuBlockSize = 512;
    ModelCheck::Facts e = byId("E", 4, "", "", "");
    e.selectedModelName = "QMK49C8343";
    e.detectedModelName = "QMK49C8343";
    ModelCheck::Facts eOther = e;
    eOther.detectedModelName = "QMK49C8345";
    ModelCheck::Facts unknown = byId("J", 9, "X", "", "");

    const Row rows[] = {
        {"A family-0 block size", a128, false},
        {"A other block size", a512, true},
        {"B twin AD for X9", seriesB("QMK25LE843AD", "QMK25LE843X9"), false},
        {"B twin X9 for AD", seriesB("QMK25LE843X9", "QMK25LE843AD"), false},
        {"B twin for another name", seriesB("QMK25LE843AD", "QMK25LE8052"), true},
        {"B unknown chip passes", seriesB("", "QMK25LE8052"), false},
        {"B other model", seriesB("QMK25LE8052", "QMK25LE8054"), true},
        {"B wrong family", seriesB("", "QMK25LE8052", 2), true},
        {"C same ID", byId("C", 2, "F2A1", "F2", "A1"), false},
        {"C other ID", byId("C", 2, "F2A1", "F2", "A2"), true},
        {"C wrong family", byId("C", 3, "F2A1", "F2", "A1"), true},
        {"D same ID", byId("D", 3, "F200", "F2", "00"), false},
        {"E same name", e, false},
        {"E other name", eOther, true},
        {"G same ID", byId("G", 5, "E5B0", "E5", "B0"), false},
        {"G family 6", byId("G", 6, "E5B0", "E5", "B0"), true},
        {"H same ID", byId("H", 6, "E6B0", "E6", "B0"), false},
        {"I other ID", byId("I", 7, "E7B0", "E7", "B1"), true},
        {"unknown letter", unknown, false},
        {"F series entry, size 43", seriesF("QMK49C8143", "49C/LE81xx Series"), false},
        {"F series entry, size 49", seriesF("QMK49C8149", "49C/LE81xx Series"), true},
        {"F no 83, other model", seriesF("QMK49C8143", "QMK49C8343"), true},
        {"F LE 83 size 43", seriesF("QMK49LE8343", "QMK49C8343"), false},
        {"F 83 at 7-8, size 97", seriesF("QMK49C8397", "QMK49C8343"), false},
        {"F other prefix", seriesF("QMK25C8343", "QMK49C8343"), true},
    };
    // For F the family is not looked at. The series entry accepts size 43 but not 49. Against a
    // model name, a chip passes in its LE form or with 83 at positions 7-8 whatever its size, but
    // fails without 83 or with another prefix.
    for (const Row &r : rows)
        EXPECT_EQ(ModelCheck::isWrong(r.facts), r.wrong) << r.what;
}

TEST(ModelCheck, TextsOfBothModes)
{
    // Mode 0 gives the bilingual texts and mode 1 the English alone, and wrongLine(1) keeps a
    // trailing space. Mode 0's message breaks its two lines with CR LF, and mode 1's message ends
    // with it.
    EXPECT_EQ(ModelCheck::wrongLine(0), QStringLiteral("MCU Type is wrong. / MCU 型号错, 请重选"));
    EXPECT_EQ(ModelCheck::wrongLine(1), QStringLiteral("MCU Type is wrong. "));
    EXPECT_EQ(ModelCheck::wrongMessage(0), QStringLiteral("MCU Type is wrong, please select another MCU and open the file again.\r\n"
                                                          "         Chinese:MCU 型号错。请重选 MCU、重新打开文件。"));
    EXPECT_TRUE(ModelCheck::wrongMessage(1).endsWith(QStringLiteral("again.\r\n")));
}

} // namespace
