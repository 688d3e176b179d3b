#include "devices/DeviceTables.h"

#include <array>
#include <optional>
#include <vector>

namespace DeviceTables {
namespace {

// One cell of the table data: a number, which the cache holds as its decimal text, or a text,
// which the cache holds as written, trimmed of leading and trailing spaces.
struct Cell {
    bool isText;
    vb::Long number;
    const char *text;
    constexpr Cell(int n) : isText(false), number(n), text(nullptr) {}
    constexpr Cell(const char *s) : isText(true), number(0), text(s) {}
};

// A row as its builder forms it: the 20 cells c0 .. c19 in column order.
using Cells = std::array<Cell, DeviceCache::kColumns>;

QString cellText(const Cell &c)
{
    if (!c.isText)
        return QString::number(c.number); // decimal, no leading blank
    return trimBlanks(QString::fromUtf8(c.text));
}

// The tables below hold one line per row (blocks 2 and 3: one line per group of rows that share
// their addresses), with the columns named in the comment above each table; the cells equal in
// every row of a block are written once, in the block's row former below its table.
// Numbers are written as numbers and reach the cache as decimal text; quoted values are texts
// and reach the cache as written (trimmed), leading zeros included ("04095", "08191").

// clang-format off

// Block 0 (family 0, 4 rows).
// Three names carry trailing spaces in the data; the builder stores them trimmed.
struct Block0Row { const char *c9; const char *c1; Cell c3, c4, c5, c6, c7, c8, c10, c12; };
constexpr Block0Row kBlock0[] = {
    //         c9                c1    c3     c4  c5     c6     c7     c8     c10 c12
    /* 0 */ {"QMK25C843RD",    "FF", 65535, "", 65535, 65535, 65536, 73727, 0,  "QMK843_9776.ROM"},
    /* 1 */ {"QMK25LV843RD  ", "FF", 65535, "", 65535, 65535, 65536, 73727, 0,  "QMK843_9776.ROM"},
    /* 2 */ {"QMK25C82RD  ",   "FF", 32767, "", 32767, 32767, 57344, 65535, 0,  "QMK82_9776.ROM"},
    /* 3 */ {"QMK25LV82RD  ",  "FF", 32767, "", 32767, 32767, 57344, 65535, 0,  "QMK82_9776.ROM"},
};

// Block 1 (family 1, 5 rows; two-character chip IDs).
struct Block1Row { const char *c9; const char *c1; Cell c3, c4, c5, c6, c7, c8, c10; };
constexpr Block1Row kBlock1[] = {
    //         c9              c1    c3     c4  c5     c6     c7     c8     c10
    /* 0 */ {"QMK25LE843AD", "56", 64511, "", 64511, 64511, 57344, 65535, 1},
    /* 1 */ {"QMK25LE843X9", "56", 64511, "", 64511, 64511, 57344, 65535, 1},
    /* 2 */ {"QMK25LE82AD",  "58", 32767, "", 32767, 32767, 57344, 65535, 0},
    /* 3 */ {"QMK25LE81AD",  "54", 16383, "", 16383, 16383, 57344, 65535, 0},
    /* 4 */ {"QMK25LE89AD",  "52", 8191,  "", 8191,  8191,  57344, 65535, 0},
};

// Block 2 (family 2, 16 rows): line r gives row r (the C model, first name) and
// row r + 8 (the LE model, second name), which repeats every other column, chip ID included.
struct Block2Line { const char *c9_r; const char *c9_r8; const char *c1; Cell c3, c4, c5, c6, c7, c8, c10; };
constexpr Block2Line kBlock2[] = {
    //  rows        c9 (row r)      c9 (row r + 8)   c1      c3       c4       c5       c6       c7       c8       c10
    /* 0,  8 */ {"QMK25C84RC",   "QMK25LE84RC",   "F001", "04095", "04095", "04096", "14335", "11264", "15359", 0},
    /* 1,  9 */ {"QMK25C89RC",   "QMK25LE89RC",   "F002", "08191", "08191", "08192", "14335", "11264", "15359", 0},
    /* 2, 10 */ {"QMK25C86RC",   "QMK25LE86RC",   "F004", "14335", "13311", "14336", "14335", "11264", "15359", 1},
    /* 3, 11 */ {"QMK25C81RD+",  "QMK25LE81RD+",  "F104", "16383", "16383", "16384", "63487", "60416", "64511", 0},
    /* 4, 12 */ {"QMK25C88RD+",  "QMK25LE88RD+",  "F105", "20479", "32767", "20480", "62463", "60416", "64511", 0},
    /* 5, 13 */ {"QMK25C82RD+",  "QMK25LE82RD+",  "F108", "32767", "32767", "32768", "63487", "60416", "64511", 0},
    /* 6, 14 */ {"QMK25C34RD+",  "QMK25LE34RD+",  "F10A", "62463", "62463", "62464", "62463", "60416", "64511", 1},
    /* 7, 15 */ {"QMK25C843RD+", "QMK25LE843RD+", "F110", "63487", "62463", "63488", "63487", "60416", "64511", 1},
};

// Block 3 (family 3, 24 rows): line s (size s = 0..5) gives rows 6g + s of the four
// variant groups g = 0..3 (C, C with AD, LE, LE with AD).
struct Block3Line { const char *c9[4]; const char *c1[4]; Cell c3, c5, c6; };
constexpr Block3Line kBlock3[] = {
    //  s   c9 of rows s, 6 + s, 12 + s, 18 + s                             c1 of the four rows               c3    c5    c6
    /* 0 */ {{"QMK49C7889", "QMK49C7889AD", "QMK49LE7889", "QMK49LE7889AD"}, {"F200", "F210", "F220", "F230"}, 511,  4096, 5119},
    /* 1 */ {{"QMK49C4789", "QMK49C4789AD", "QMK49LE4789", "QMK49LE4789AD"}, {"F201", "F211", "F221", "F231"}, 1023, 4096, 5119},
    /* 2 */ {{"QMK49C9789", "QMK49C9789AD", "QMK49LE9789", "QMK49LE9789AD"}, {"F202", "F212", "F222", "F232"}, 2047, 4096, 5119},
    /* 3 */ {{"QMK49C6789", "QMK49C6789AD", "QMK49LE6789", "QMK49LE6789AD"}, {"F203", "F213", "F223", "F233"}, 3071, 4096, 5119},
    /* 4 */ {{"QMK49C1789", "QMK49C1789AD", "QMK49LE1789", "QMK49LE1789AD"}, {"F204", "F214", "F224", "F234"}, 4095, 4096, 5119},
    /* 5 */ {{"QMK49C8789", "QMK49C8789AD", "QMK49LE8789", "QMK49LE8789AD"}, {"F205", "F215", "F225", "F235"}, 5119, 5120, 5119},
};

// Block 4 (family 4, 73 rows): main rows 0 to 43, the series entry 44, twin rows
// 45 to 72. An empty c11 is a dash.
struct Block4Row { const char *c1; const char *c9; Cell c3, c5, c6, c10; const char *c11; Cell c13; };
constexpr Block4Row kBlock4[] = {
    //  row    c1      c9                  c3     c5     c6     c10 c11    c13
    {/*  0 */ "E001", "QMK49C8174",        1023,  1024,  23039, 1, "F301", 1},
    {/*  1 */ "E002", "QMK49C8179",        2047,  2048,  23039, 1, "F302", 1},
    {/*  2 */ "E004", "QMK49C8171",        4095,  4096,  23039, 1, "F304", 1},
    {/*  3 */ "E006", "QMK49C8173",        6143,  6144,  18943, 1, "F306", 1},
    {/*  4 */ "E008", "QMK49C8172",        8191,  8192,  18943, 1, "F308", 1},
    {/*  5 */ "E00A", "QMK49C8147",        10239, 10240, 14847, 1, "F30A", 1},
    {/*  6 */ "E00C", "QMK49C8149",        12287, 12288, 24063, 1, "F30C", 1},
    {/*  7 */ "E010", "QMK49C8143",        16383, 16384, 28671, 1, "",     0},
    {/*  8 */ "E014", "QMK49C8197",        20479, 20480, 28671, 1, "",     0},
    {/*  9 */ "E018", "QMK49C8191",        24574, 24576, 28671, 1, "",     0},
    {/* 10 */ "E01C", "QMK49C8192",        28671, 28672, 28671, 1, "",     0},
    {/* 11 */ "E061", "QMK49C8174AD",      1023,  1024,  23039, 1, "F311", 1},
    {/* 12 */ "E062", "QMK49C8179AD",      2047,  2048,  23039, 1, "F312", 1},
    {/* 13 */ "E064", "QMK49C8171AD",      4095,  4096,  23039, 1, "F314", 1},
    {/* 14 */ "E066", "QMK49C8173AD",      6143,  6144,  18943, 1, "F316", 1},
    {/* 15 */ "E068", "QMK49C8172AD",      8191,  8192,  18943, 1, "F318", 1},
    {/* 16 */ "E06A", "QMK49C8147AD",      10239, 10240, 14847, 1, "F31A", 1},
    {/* 17 */ "E06C", "QMK49C8149AD",      12287, 12288, 24063, 1, "F31C", 1},
    {/* 18 */ "E070", "QMK49C8143AD",      16383, 16384, 28671, 1, "",     0},
    {/* 19 */ "E074", "QMK49C8197AD",      20479, 20480, 28671, 1, "",     0},
    {/* 20 */ "E078", "QMK49C8191AD",      24574, 24576, 28671, 1, "",     0},
    {/* 21 */ "E07C", "QMK49C8192AD",      28671, 28672, 28671, 1, "",     0},
    {/* 22 */ "E081", "QMK49LE8174",       1023,  1024,  23039, 0, "F321", 1},
    {/* 23 */ "E082", "QMK49LE8179",       2047,  2048,  23039, 0, "F322", 1},
    {/* 24 */ "E084", "QMK49LE8171",       4095,  4096,  23039, 0, "F324", 1},
    {/* 25 */ "E086", "QMK49LE8173",       6143,  6144,  18943, 0, "F326", 1},
    {/* 26 */ "E088", "QMK49LE8172",       8191,  8192,  18943, 0, "F328", 1},
    {/* 27 */ "E08A", "QMK49LE8147",       10239, 10240, 14847, 0, "F32A", 1},
    {/* 28 */ "E08C", "QMK49LE8149",       12287, 12288, 24063, 0, "F32C", 1},
    {/* 29 */ "E090", "QMK49LE8143",       16383, 16384, 28671, 0, "",     0},
    {/* 30 */ "E094", "QMK49LE8197",       20479, 20480, 28671, 0, "",     0},
    {/* 31 */ "E098", "QMK49LE8191",       24574, 24576, 28671, 0, "",     0},
    {/* 32 */ "E09C", "QMK49LE8192",       28671, 28672, 28671, 0, "",     0},
    {/* 33 */ "E0E1", "QMK49LE8174AD",     1023,  1024,  23039, 0, "F331", 1},
    {/* 34 */ "E0E2", "QMK49LE8179AD",     2047,  2048,  23039, 0, "F332", 1},
    {/* 35 */ "E0E4", "QMK49LE8171AD",     4095,  4096,  23039, 0, "F334", 1},
    {/* 36 */ "E0E6", "QMK49LE8173AD",     6143,  6144,  18943, 0, "F336", 1},
    {/* 37 */ "E0E8", "QMK49LE8172AD",     8191,  8192,  18943, 0, "F338", 1},
    {/* 38 */ "E0EA", "QMK49LE8147AD",     10239, 10240, 14847, 0, "F33A", 1},
    {/* 39 */ "E0EC", "QMK49LE8149AD",     12287, 12288, 24063, 0, "F33C", 1},
    {/* 40 */ "E0F0", "QMK49LE8143AD",     16383, 16384, 28671, 0, "",     0},
    {/* 41 */ "E0F4", "QMK49LE8197AD",     20479, 20480, 28671, 0, "",     0},
    {/* 42 */ "E0F8", "QMK49LE8191AD",     24574, 24576, 28671, 0, "",     0},
    {/* 43 */ "E0FC", "QMK49LE8192AD",     28671, 28672, 28671, 0, "",     0},
    {/* 44 */ "E01E", "49C/LE81xx Series", 28671, 28672, 28671, 0, "",     1},
    {/* 45 */ "F301", "QMK49C8174",        1023,  1024,  23039, 0, "",     0},
    {/* 46 */ "F302", "QMK49C8179",        2047,  2048,  23039, 0, "",     0},
    {/* 47 */ "F304", "QMK49C8171",        4095,  4096,  23039, 0, "",     0},
    {/* 48 */ "F306", "QMK49C8173",        6143,  6144,  18943, 0, "",     0},
    {/* 49 */ "F308", "QMK49C8172",        8191,  8192,  18943, 0, "",     0},
    {/* 50 */ "F30A", "QMK49C8147",        10239, 10240, 14847, 0, "",     0},
    {/* 51 */ "F30C", "QMK49C8149",        12287, 12288, 24063, 0, "",     0},
    {/* 52 */ "F311", "QMK49C8174AD",      1023,  1024,  23039, 0, "",     0},
    {/* 53 */ "F312", "QMK49C8179AD",      2047,  2048,  23039, 0, "",     0},
    {/* 54 */ "F314", "QMK49C8171AD",      4095,  4096,  23039, 0, "",     0},
    {/* 55 */ "F316", "QMK49C8173AD",      6143,  6144,  18943, 0, "",     0},
    {/* 56 */ "F318", "QMK49C8172AD",      8191,  8192,  18943, 0, "",     0},
    {/* 57 */ "F31A", "QMK49C8147AD",      10239, 10240, 14847, 0, "",     0},
    {/* 58 */ "F31C", "QMK49C8149AD",      12287, 12288, 24063, 0, "",     0},
    {/* 59 */ "F321", "QMK49LE8174",       1023,  1024,  23039, 0, "",     0},
    {/* 60 */ "F322", "QMK49LE8179",       2047,  2048,  23039, 0, "",     0},
    {/* 61 */ "F324", "QMK49LE8171",       4095,  4096,  23039, 0, "",     0},
    {/* 62 */ "F326", "QMK49LE8173",       6143,  6144,  18943, 0, "",     0},
    {/* 63 */ "F328", "QMK49LE8172",       8191,  8192,  18943, 0, "",     0},
    {/* 64 */ "F32A", "QMK49LE8147",       10239, 10240, 14847, 0, "",     0},
    {/* 65 */ "F32C", "QMK49LE8149",       12287, 12288, 24063, 0, "",     0},
    {/* 66 */ "F331", "QMK49LE8174AD",     1023,  1024,  23039, 0, "",     0},
    {/* 67 */ "F332", "QMK49LE8179AD",     2047,  2048,  23039, 0, "",     0},
    {/* 68 */ "F334", "QMK49LE8171AD",     4095,  4096,  23039, 0, "",     0},
    {/* 69 */ "F336", "QMK49LE8173AD",     6143,  6144,  18943, 0, "",     0},
    {/* 70 */ "F338", "QMK49LE8172AD",     8191,  8192,  18943, 0, "",     0},
    {/* 71 */ "F33A", "QMK49LE8147AD",     10239, 10240, 14847, 0, "",     0},
    {/* 72 */ "F33C", "QMK49LE8149AD",     12287, 12288, 24063, 0, "",     0},
};

// Block 5 (family 5, 32 rows).
struct Block5Row { const char *c1; const char *c9; Cell c3, c5, c6, c7, c8, c18, c19; };
constexpr Block5Row kBlock5[] = {
    //  row    c1      c9              c3     c5     c6     c7     c8     c18 c19
    {/*  0 */ "E604", "QMK49C8371",    4095,  4096,  28671, 28672, 32255, 0,   0},
    {/*  1 */ "E608", "QMK49C8372",    8191,  8192,  28671, 28672, 32255, 0,   0},
    {/*  2 */ "E60C", "QMK49C8349",    12287, 12288, 28671, 28672, 32255, 0,   0},
    {/*  3 */ "E610", "QMK49C8343",    16383, 16384, 28671, 28672, 32255, 0,   0},
    {/*  4 */ "E614", "QMK49C8397",    20479, 20480, 28671, 28672, 32255, 0,   0},
    {/*  5 */ "E618", "QMK49C8391",    24574, 24576, 28671, 28672, 32255, 0,   0},
    {/*  6 */ "E61C", "QMK49C8392",    28671, 28672, 28671, 28672, 32255, 0,   0},
    {/*  7 */ "E61E", "QMK49C8367",    30719, 30720, 30719, 30720, 32767, 1,   1},
    {/*  8 */ "E664", "QMK49C8371AD",  4095,  4096,  28671, 28672, 32255, 0,   0},
    {/*  9 */ "E668", "QMK49C8372AD",  8191,  8192,  28671, 28672, 32255, 0,   0},
    {/* 10 */ "E66C", "QMK49C8349AD",  12287, 12288, 28671, 28672, 32255, 0,   0},
    {/* 11 */ "E670", "QMK49C8343AD",  16383, 16384, 28671, 28672, 32255, 0,   0},
    {/* 12 */ "E674", "QMK49C8397AD",  20479, 20480, 28671, 28672, 32255, 0,   0},
    {/* 13 */ "E678", "QMK49C8391AD",  24574, 24576, 28671, 28672, 32255, 0,   0},
    {/* 14 */ "E67C", "QMK49C8392AD",  28671, 28672, 28671, 28672, 32255, 0,   0},
    {/* 15 */ "E67E", "QMK49C8367AD",  30719, 30720, 30719, 30720, 32767, 1,   1},
    {/* 16 */ "E684", "QMK49LE8371",   4095,  4096,  28671, 28672, 32255, 0,   0},
    {/* 17 */ "E688", "QMK49LE8372",   8191,  8192,  28671, 28672, 32255, 0,   0},
    {/* 18 */ "E68C", "QMK49LE8349",   12287, 12288, 28671, 28672, 32255, 0,   0},
    {/* 19 */ "E690", "QMK49LE8343",   16383, 16384, 28671, 28672, 32255, 0,   0},
    {/* 20 */ "E694", "QMK49LE8397",   20479, 20480, 28671, 28672, 32255, 0,   0},
    {/* 21 */ "E698", "QMK49LE8391",   24574, 24576, 28671, 28672, 32255, 0,   0},
    {/* 22 */ "E69C", "QMK49LE8392",   28671, 28672, 28671, 28672, 32255, 0,   0},
    {/* 23 */ "E69E", "QMK49LE8367",   30719, 30720, 30719, 30720, 32767, 1,   1},
    {/* 24 */ "E6E4", "QMK49LE8371AD", 4095,  4096,  28671, 28672, 32255, 0,   0},
    {/* 25 */ "E6E8", "QMK49LE8372AD", 8191,  8192,  28671, 28672, 32255, 0,   0},
    {/* 26 */ "E6EC", "QMK49LE8349AD", 12287, 12288, 28671, 28672, 32255, 0,   0},
    {/* 27 */ "E6F0", "QMK49LE8343AD", 16383, 16384, 28671, 28672, 32255, 0,   0},
    {/* 28 */ "E6F4", "QMK49LE8397AD", 20479, 20480, 28671, 28672, 32255, 0,   0},
    {/* 29 */ "E6F8", "QMK49LE8391AD", 24574, 24576, 28671, 28672, 32255, 0,   0},
    {/* 30 */ "E6FC", "QMK49LE8392AD", 28671, 28672, 28671, 28672, 32255, 0,   0},
    {/* 31 */ "E6FE", "QMK49LE8367AD", 30719, 30720, 30719, 30720, 32767, 1,   1},
};

// Block 6 (family 6, 36 rows).
struct Block6Row { const char *c1; const char *c9; Cell c3, c5, c6, c7, c18, c19; };
constexpr Block6Row kBlock6[] = {
    //  row    c1      c9               c3    c5    c6    c7    c18 c19
    {/*  0 */ "E101", "QMK49C8974",     1023, 1024, 5119, 5120, 0,   0},
    {/*  1 */ "E102", "QMK49C8979",     2047, 2048, 5119, 5120, 0,   0},
    {/*  2 */ "E103", "QMK49C8976",     3071, 3072, 5119, 5120, 0,   0},
    {/*  3 */ "E104", "QMK49C8971",     4095, 4096, 5119, 5120, 0,   0},
    {/*  4 */ "E105", "QMK49C8978",     5119, 5120, 6143, 6144, 1,   1},
    {/*  5 */ "E106", "QMK49C8973",     6143, 6144, 6143, 6144, 1,   1},
    {/*  6 */ "E121", "QMK49C8974PWM",  1023, 1024, 5119, 5120, 0,   0},
    {/*  7 */ "E122", "QMK49C8979PWM",  2047, 2048, 5119, 5120, 0,   0},
    {/*  8 */ "E123", "QMK49C8976PWM",  3071, 3072, 5119, 5120, 0,   0},
    {/*  9 */ "E124", "QMK49C8971PWM",  4095, 4096, 5119, 5120, 0,   0},
    {/* 10 */ "E125", "QMK49C8978PWM",  5119, 5120, 6143, 6144, 1,   1},
    {/* 11 */ "E126", "QMK49C8973PWM",  6143, 6144, 6143, 6144, 1,   1},
    {/* 12 */ "E161", "QMK49C8974AD",   1023, 1024, 5119, 5120, 0,   0},
    {/* 13 */ "E162", "QMK49C8979AD",   2047, 2048, 5119, 5120, 0,   0},
    {/* 14 */ "E163", "QMK49C8976AD",   3071, 3072, 5119, 5120, 0,   0},
    {/* 15 */ "E164", "QMK49C8971AD",   4095, 4096, 5119, 5120, 0,   0},
    {/* 16 */ "E165", "QMK49C8978AD",   5119, 5120, 6143, 6144, 1,   1},
    {/* 17 */ "E166", "QMK49C8973AD",   6143, 6144, 6143, 6144, 1,   1},
    {/* 18 */ "E181", "QMK49LE8974",    1023, 1024, 5119, 5120, 0,   0},
    {/* 19 */ "E182", "QMK49LE8979",    2047, 2048, 5119, 5120, 0,   0},
    {/* 20 */ "E183", "QMK49LE8976",    3071, 3072, 5119, 5120, 0,   0},
    {/* 21 */ "E184", "QMK49LE8971",    4095, 4096, 5119, 5120, 0,   0},
    {/* 22 */ "E185", "QMK49LE8978",    5119, 5120, 6143, 6144, 1,   1},
    {/* 23 */ "E186", "QMK49LE8973",    6143, 6144, 6143, 6144, 1,   1},
    {/* 24 */ "E1A1", "QMK49LE8974PWM", 1023, 1024, 5119, 5120, 0,   0},
    {/* 25 */ "E1A2", "QMK49LE8979PWM", 2047, 2048, 5119, 5120, 0,   0},
    {/* 26 */ "E1A3", "QMK49LE8976PWM", 3071, 3072, 5119, 5120, 0,   0},
    {/* 27 */ "E1A4", "QMK49LE8971PWM", 4095, 4096, 5119, 5120, 0,   0},
    {/* 28 */ "E1A5", "QMK49LE8978PWM", 5119, 5120, 6143, 6144, 1,   1},
    {/* 29 */ "E1A6", "QMK49LE8973PWM", 6143, 6144, 6143, 6144, 1,   1},
    {/* 30 */ "E1E1", "QMK49LE8974AD",  1023, 1024, 5119, 5120, 0,   0},
    {/* 31 */ "E1E2", "QMK49LE8979AD",  2047, 2048, 5119, 5120, 0,   0},
    {/* 32 */ "E1E3", "QMK49LE8976AD",  3071, 3072, 5119, 5120, 0,   0},
    {/* 33 */ "E1E4", "QMK49LE8971AD",  4095, 4096, 5119, 5120, 0,   0},
    {/* 34 */ "E1E5", "QMK49LE8978AD",  5119, 5120, 6143, 6144, 1,   1},
    {/* 35 */ "E1E6", "QMK49LE8973AD",  6143, 6144, 6143, 6144, 1,   1},
};

// Block 7 (family 7, 32 rows): the address cells are texts here.
struct Block7Row { const char *c1; const char *c9; Cell c3, c5; };
constexpr Block7Row kBlock7[] = {
    //  row    c1      c9              c3       c5
    {/*  0 */ "F402", "QMK46F772",    "08191", "08192"},
    {/*  1 */ "F404", "QMK46F743",    "16383", "16384"},
    {/*  2 */ "F408", "QMK46F769",    "32767", "32768"},
    {/*  3 */ "F40A", "QMK46F717",    "40959", "40960"},
    {/*  4 */ "F40C", "QMK46F712",    "49151", "49152"},
    {/*  5 */ "F40D", "QMK46F789",    "53247", "53248"},
    {/*  6 */ "F40E", "QMK46F783",    "57343", "57344"},
    {/*  7 */ "F40F", "QMK46F737",    "61439", "61440"},
    {/*  8 */ "F412", "QMK46F772PCA", "08191", "08192"},
    {/*  9 */ "F414", "QMK46F743PCA", "16383", "16384"},
    {/* 10 */ "F418", "QMK46F769PCA", "32767", "32768"},
    {/* 11 */ "F41A", "QMK46F717PCA", "40959", "40960"},
    {/* 12 */ "F41C", "QMK46F712PCA", "49151", "49152"},
    {/* 13 */ "F41D", "QMK46F789PCA", "53247", "53248"},
    {/* 14 */ "F41E", "QMK46F783PCA", "57343", "57344"},
    {/* 15 */ "F41F", "QMK46F737PCA", "61439", "61440"},
    {/* 16 */ "F422", "QMK46F772ADC", "08191", "08192"},
    {/* 17 */ "F424", "QMK46F743ADC", "16383", "16384"},
    {/* 18 */ "F428", "QMK46F769ADC", "32767", "32768"},
    {/* 19 */ "F42A", "QMK46F717ADC", "40959", "40960"},
    {/* 20 */ "F42C", "QMK46F712ADC", "49151", "49152"},
    {/* 21 */ "F42D", "QMK46F789ADC", "53247", "53248"},
    {/* 22 */ "F42E", "QMK46F783ADC", "57343", "57344"},
    {/* 23 */ "F42F", "QMK46F737ADC", "61439", "61440"},
    {/* 24 */ "F432", "QMK46F772U9",  "08191", "08192"},
    {/* 25 */ "F434", "QMK46F743U9",  "16383", "16384"},
    {/* 26 */ "F438", "QMK46F769U9",  "32767", "32768"},
    {/* 27 */ "F43A", "QMK46F717U9",  "40959", "40960"},
    {/* 28 */ "F43C", "QMK46F712U9",  "49151", "49152"},
    {/* 29 */ "F43D", "QMK46F789U9",  "53247", "53248"},
    {/* 30 */ "F43E", "QMK46F783U9",  "57343", "57344"},
    {/* 31 */ "F43F", "QMK46F737U9",  "61439", "61440"},
};

// clang-format on

template <typename T, size_t N>
constexpr int countOf(const T (&)[N])
{
    return static_cast<int>(N);
}

constexpr int kRowCount[8] = {
    countOf(kBlock0),     countOf(kBlock1),     2 * countOf(kBlock2), 4 * countOf(kBlock3),
    countOf(kBlock4),     countOf(kBlock5),     countOf(kBlock6),     countOf(kBlock7),
};
static_assert(kRowCount[0] == 4 && kRowCount[1] == 5 && kRowCount[2] == 16 && kRowCount[3] == 24);
static_assert(kRowCount[4] == 73 && kRowCount[5] == 32 && kRowCount[6] == 36 && kRowCount[7] == 32);

// The row formers: row i of block b as its 20 cells c0 .. c19, c0 being the block number. The
// cells every row of the block shares are written here.
// clang-format off
Cells formBlock0Row(int i)
{
    const Block0Row &r = kBlock0[i];
    //      c0  c1    c2 c3    c4    c5    c6    c7    c8    c9    c10    c11 c12    c13 c14 .. c19
    return {0,  r.c1, 0, r.c3, r.c4, r.c5, r.c6, r.c7, r.c8, r.c9, r.c10, "", r.c12, 1,  0, 0, 0, 0, 0, 0};
}

Cells formBlock1Row(int i)
{
    const Block1Row &r = kBlock1[i];
    //      c0  c1    c2 c3    c4    c5    c6    c7    c8    c9    c10    c11 c12 c13 c14 .. c19
    return {1,  r.c1, 0, r.c3, r.c4, r.c5, r.c6, r.c7, r.c8, r.c9, r.c10, "", "", 1,  0, 0, 0, 0, 0, 0};
}

Cells formBlock2Row(int i)
{
    const Block2Line &r = kBlock2[i % 8];
    const char *name = i < 8 ? r.c9_r : r.c9_r8;
    //      c0  c1    c2 c3    c4    c5    c6    c7    c8    c9    c10    c11 c12 c13 c14 .. c19
    return {2,  r.c1, 0, r.c3, r.c4, r.c5, r.c6, r.c7, r.c8, name, r.c10, "", "", 1,  0, 0, 0, 0, 0, 0};
}

Cells formBlock3Row(int i)
{
    const int g = i / 6; // variant group
    const Block3Line &r = kBlock3[i % 6];
    //      c0  c1       c2 c3    c4  c5    c6    c7    c8    c9       c10 c11 c12 c13 c14 .. c19
    return {3,  r.c1[g], 0, r.c3, "", r.c5, r.c6, 5120, 8191, r.c9[g], 0,  "", "", 1,  0, 0, 0, 0, 0, 0};
}

Cells formBlock4Row(int i)
{
    const Block4Row &r = kBlock4[i];
    //      c0  c1    c2 c3    c4  c5    c6    c7     c8     c9    c10    c11    c12 c13    c14 .. c19
    return {4,  r.c1, 0, r.c3, "", r.c5, r.c6, 28672, 32255, r.c9, r.c10, r.c11, "", r.c13, 0, 0, 0, 0, 0, 0};
}

Cells formBlock5Row(int i)
{
    const Block5Row &r = kBlock5[i];
    //      c0  c1    c2 c3    c4  c5    c6    c7    c8    c9    c10 c11 c12 c13 c14 c15 c16 c17 c18    c19
    return {5,  r.c1, 0, r.c3, "", r.c5, r.c6, r.c7, r.c8, r.c9, 0,  "", "", 1,  1,  1,  1,  1,  r.c18, r.c19};
}

Cells formBlock6Row(int i)
{
    const Block6Row &r = kBlock6[i];
    //      c0  c1    c2 c3    c4  c5    c6    c7    c8    c9    c10 c11 c12 c13 c14 c15 c16 c17 c18    c19
    return {6,  r.c1, 0, r.c3, "", r.c5, r.c6, r.c7, 8191, r.c9, 0,  "", "", 1,  1,  1,  1,  1,  r.c18, r.c19};
}

Cells formBlock7Row(int i)
{
    const Block7Row &r = kBlock7[i];
    //      c0  c1    c2 c3    c4  c5    c6       c7       c8       c9    c10 c11 c12 c13 c14 .. c19
    return {7,  r.c1, 0, r.c3, "", r.c5, "61439", "61440", "65535", r.c9, 0,  "", "", 1,  0, 0, 0, 0, 0, 0};
}
// clang-format on

using RowFormer = Cells (*)(int row);
constexpr RowFormer kFormers[8] = {formBlock0Row, formBlock1Row, formBlock2Row, formBlock3Row,
                                   formBlock4Row, formBlock5Row, formBlock6Row, formBlock7Row};

// A builder call for block b and column X.
bool buildBlockColumn(int block, DeviceCache &cache, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    // The cell number: X + 1 as a 16-bit signed number: at X = 32767 the call fails before anything happens.
    if (!vb::fitsInteger(static_cast<qint64>(X) + 1))
        return false;
    const int pick = X + 1; // the cell number, counting from 1

    // The sizes, where the caller passed them.
    const int rows = kRowCount[block];
    if (y_max)
        *y_max = static_cast<vb::Integer>(rows);
    if (x_max)
        *x_max = DeviceCache::kColumns - 1;

    // Every row formed with its 20 cells; cell X + 1 picked (none outside 1..20).
    std::vector<std::optional<QString>> picked;
    picked.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const Cells cells = kFormers[block](i);
        if (pick >= 1 && pick <= DeviceCache::kColumns)
            picked.emplace_back(cellText(cells[static_cast<size_t>(pick - 1)]));
        else
            picked.emplace_back(std::nullopt);
    }

    // The stores, row by row; a column outside 0..19 fails at the first store.
    for (int i = 0; i < rows; ++i) {
        if (!DeviceCache::inRange(X, i, block) || !picked[static_cast<size_t>(i)])
            return false;
        cache.cell(X, i, block) = *picked[static_cast<size_t>(i)];
    }
    return true;
}

// The loader of a block that goes on past a failing builder call.
void loadGuarded(int block, DeviceCache &cache, vb::Integer firstColumn)
{
    vb::Integer x_max = 0;
    buildColumn(block, cache, 0, 0, nullptr, &x_max);
    for (vb::Integer X = firstColumn; X <= x_max; ++X)
        buildColumn(block, cache, 0, X);
}

} // namespace

QString trimBlanks(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && s.at(last - 1) == QLatin1Char(' '))
        --last;
    return s.mid(first, last - first);
}

int rowCount(int block)
{
    return block >= 0 && block < 8 ? kRowCount[block] : 0;
}

bool buildColumn(int block, DeviceCache &cache, vb::Integer /*Y*/, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    if (block < 0 || block >= 8)
        return false;
    return buildBlockColumn(block, cache, X, y_max, x_max);
}

bool getMCU_AP_ISP_range_xy0(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(0, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy1(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(1, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy2(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(2, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy3(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(3, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy4(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(4, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy5(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(5, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy6(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(6, cache, Y, X, y_max, x_max);
}
bool getMCU_AP_ISP_range_xy7(DeviceCache &cache, vb::Integer Y, vb::Integer X, vb::Integer *y_max, vb::Integer *x_max)
{
    return buildColumn(7, cache, Y, X, y_max, x_max);
}

void load_device_table_0(DeviceCache &cache)
{
    loadGuarded(0, cache, 1);
}
void setMCU_AP_ISP_range_1(DeviceCache &cache)
{
    loadGuarded(1, cache, 1);
}
void load_device_table_2(DeviceCache &cache)
{
    loadGuarded(2, cache, 1);
}
void load_device_table_3(DeviceCache &cache)
{
    loadGuarded(3, cache, 1);
}

bool load_device_table_4(DeviceCache &cache)
{
    // Not guarded: the first failing call ends the loader and, with it, build_device_table.
    vb::Integer x_max = 0;
    if (!getMCU_AP_ISP_range_xy4(cache, 0, 0, nullptr, &x_max))
        return false;
    for (vb::Integer X = 0; X <= x_max; ++X) {
        if (!getMCU_AP_ISP_range_xy4(cache, 0, X))
            return false;
    }
    return true;
}

void load_device_table_5(DeviceCache &cache)
{
    loadGuarded(5, cache, 0);
}
void load_device_table_6(DeviceCache &cache)
{
    loadGuarded(6, cache, 0);
}
void load_device_table_7(DeviceCache &cache)
{
    loadGuarded(7, cache, 0);
}

bool build_device_table(DeviceCache &cache)
{
    load_device_table_0(cache);
    setMCU_AP_ISP_range_1(cache);
    load_device_table_2(cache);
    load_device_table_3(cache);
    if (!load_device_table_4(cache))
        return false;
    load_device_table_5(cache);
    load_device_table_6(cache);
    load_device_table_7(cache);
    return true;
}

} // namespace DeviceTables

