#pragma once
// The offline download board's 64 KB image and the image record it is built from. Pure: the
// driver (OfflineBoard) hands in what it read from the window and the board, and shows the
// messages these return.
//
// Regions of the image:
//   0x2000-0x3FFF  high code segment (record 0xAC00-0xCBFF)
//   0x4000-0xEBFF  main code segment (record 0x0000-0xABFF)
//   0xEC00-0xECFF  header; 0xEC80-0xEC95 the auto-increment block; CRC in its last two bytes
//   0xED00-0xED3C  count limit, N div 2048 as a unary count
//   0xED40-0xED5F  0xFF with auto-increment on
//   0xEE00-0xEEFF  count limit, N mod 2048 as a unary count
//   0xF000-0xF3FF  CRC-16 of each 128-byte block of the record
//   0xF400-0xF5FF  0xFF with auto-increment on
// Every build starts from a zeroed image, so nothing of an earlier build (an auto-increment
// block, an extended board's copy) reaches the next one.

#include "base/vb.h"
#include "buffers/FileRecord.h"
#include "devices/DeviceRecord.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace OfflineImage {

inline constexpr int kImageSize = 0x10000 + 1; // indexes 0 to 0x10000
inline constexpr int kRecordSize = 0x10000 + 1;
inline constexpr int kHeader = 0xEC00;
inline constexpr int kAutoBlock = 0xEC80;
inline constexpr vb::Long kLimitMax = 1000000;

// The family's maximum of code and data bytes; none for family 0 (not offered the board).
std::optional<vb::Long> family_maximum(const DeviceRecord &mcu);

// make_file_buffer: the image record in chip address order from the code record (and, for
// families 3 to 6, the data record). Copies are bounded by both buffers.
FileRecord make_file_buffer(const FileRecord &AP_File, const FileRecord &Data_File, const DeviceRecord &mcu);

// ---- Count limit ----
enum class LimitError { None, TooSmall, TooLarge };
// The limit text read as a number and rounded half to even to a Long; text that is no number
// reads 0, a value past the Long range counts as too large.
LimitError check_download_limit(const QString &txt_download_max, vb::Long *N = nullptr);
// write_download_limit: on a valid limit zeroes the whole image, writes both unary counts and
// returns None; otherwise leaves the image untouched.
LimitError write_download_limit(QByteArray &image, const QString &txt_download_max);
QString limitMessage(LimitError e, bool english);

// ---- Auto-increment block ----
// What the block reads of the window and of AP_Auto_Increase.
struct AutoIncreaseInput {
    bool enabled = false;    // cheAuto_Increase
    QString addressText;     // texAuto_Increase(0): the number's last byte, hex
    QString countText;       // texAuto_Increase(1): its byte count
    QString incrementText;   // texAuto_Increase(3)
    int format = -1;         // checked optAuto_Increase index, -1 none
    QString nextValue;       // AP_Auto_Increase.Next_Value
    vb::Integer increment = 0; // AP_Auto_Increase.Increment
    QString limitText;       // txt_download_max as typed
};
// The number's place: A its last byte, C its bytes, F its first, P the next 128-byte boundary,
// S the bytes past it.
struct NumberPlace {
    vb::Long A = 0, C = 0, F = 0, P = 0, S = 0;
};
NumberPlace number_place(const AutoIncreaseInput &in);

enum class AutoIncreaseError { None, Increment, Place, Overflow };
// The refusals of an enabled block, tested before the board is connected: an increment that
// does not fit a byte (every chip would get one number), a number that does not lie inside
// 0..0xFFFF (its bytes would be blanked outside the record). None when the block is off.
AutoIncreaseError check_auto_increase(const AutoIncreaseInput &in);
// The overflow test: next value + limit x increment above 2147483648, in fixed point with four
// decimals (exact for the typed texts).
bool auto_increase_overflows(const AutoIncreaseInput &in);
// write_auto_increase_block: writes 0xEC80-0xEC8A; when enabled, runs the overflow test (returns
// Overflow with the rest unwritten), writes the next value, the 0xFF regions and blanks the
// number's bytes in the record. A refused block (check_auto_increase) writes nothing.
AutoIncreaseError write_auto_increase_block(QByteArray &image, FileRecord &rec, const AutoIncreaseInput &in);
QString autoIncreaseMessage(AutoIncreaseError e, bool english);

// ---- Header ----
struct HeaderInput {
    DeviceRecord mcu;                   // Selected_MCU
    const DeviceRecord *second = nullptr; // the model of Alt_Chip_ID, when it names a row
    std::array<vb::Integer, 17> optionBytes{}; // composed Byte_Value 0..16
    vb::Integer MCU_Block_Size = 0;
};
struct HeaderResult {
    bool tooLong = false; // rec.Last_Index >= Board_Capacity: the overflow message is due
    vb::Long E = 0, X = 0, L = 0;
};
// build_offline_header: writes 0xEC00-0xECFF except 0xEC80-0xEC95 (which it covers by the CRC),
// lowering Board_Capacity to the family maximum. A value that does not fit its field leaves it.
HeaderResult build_offline_header(QByteArray &image, const FileRecord &rec, const HeaderInput &in,
                                  vb::Long &Board_Capacity);
QString tooLongMessage(vb::Long Board_Capacity, bool english);

// write_block_CRC_table and copy_segments_to_image.
void write_block_CRC_table(QByteArray &image, const FileRecord &rec);
void copy_segments_to_image(QByteArray &image, const FileRecord &rec);

// Writes the chip ID's first and last hex pairs at `at` and `at`+1 (nothing for an empty ID; a
// pair that is not hex leaves its byte). Shared by the header and the mode-1 record top.
void write_chip_id(QByteArray &bytes, int at, const QString &chipId);

} // namespace OfflineImage
