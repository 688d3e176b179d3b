/*
 * Turns monitor frames into the text rows of the four debug lists. A Frame reads the length L from
 * bytes 1 and 2 and tells, for each index, whether it lies before the check. Each refresh first
 * gathers the frame's values into an address-indexed array, with kNoValue where nothing came, and
 * then writes that array into the rows, so positions the frame does not cover keep their old text.
 * The memory lists share one row shape: a hex label, then eight two-digit fields at columns 5, 8
 * .. 26 of a 28-character row.
 */
#include "debug/DebugLists.h"

#include "base/vb.h"

#include <array>

namespace DebugLists {
namespace {

// Lies outside 0 .. 255, so it marks an address the frame gave no byte for without colliding with
// any real byte value.
constexpr int kNoValue = 256;

// The bytes of one frame: byte i is held when it lies inside the frame before its check.
class Frame
{
public:
    explicit Frame(QByteArrayView bytes) : m_bytes(bytes)
    {
        // A frame shorter than three bytes keeps length 0, so held() is false for every index.
        if (bytes.size() >= 3)
            m_length = byte(1) << 8 | byte(2);
    }
    int length() const { return m_length; }
    // With L = 0x0015 the held indexes are 0 .. 19, and fewer when the array itself is shorter
    // than that.
    bool held(int i) const { return i >= 0 && i <= m_length - 2 && i < m_bytes.size(); }
    int byte(int i) const { return static_cast<unsigned char>(m_bytes[i]); }
    // The byte at i, or kNoValue when the frame does not hold it.
    int value(int i) const { return held(i) ? byte(i) : kNoValue; }

private:
    QByteArrayView m_bytes;
    int m_length = 0;
};

QString hex2(int v)
{
    return vb::HexPad(v, 2);
}

QStringList memoryLabels(qint64 from, int rows, int digits, const char *tail)
{
    QStringList list;
    list.reserve(rows);
    for (int r = 0; r < rows; ++r)
        list << vb::Right(vb::HexPad(static_cast<vb::Long>(from + 8 * r), digits), digits) + QLatin1String(tail);
    return list;
}

// Writes the values of row r (addresses 8r .. 8r+7 of `values`) into its byte fields.
template <std::size_t N>
void fillMemoryRow(QString &row, int r, const std::array<int, N> &values)
{
    // Pads or cuts the row to 28 characters so that the last field, byte 7 at columns 26 and 27,
    // always has room.
    QString text = row.leftJustified(kMemoryRowLength, u' ', true);
    for (int k = 0; k < 8; ++k) {
        const std::size_t a = static_cast<std::size_t>(8 * r + k);
        // Only fields whose value the frame held are replaced; the others keep the row's earlier
        // text.
        if (a < N && values[a] != kNoValue)
            text.replace(3 * k + 5, 2, hex2(values[a]));
    }
    row = text;
}

} // namespace

QStringList ramLabels()
{
    return memoryLabels(0, 32, 2, "H ");
}

QStringList xdataLabels()
{
    return memoryLabels(0, 128, 4, " ");
}

QStringList codeLabels(qint64 address)
{
    // Rounds down to a multiple of 512 even for a negative address: 0x1234 gives 0x1200 and -1
    // gives -512, because adding 512 lifts the negative remainder into 0 .. 511.
    qint64 page = address - ((address % 512) + 512) % 512;
    return memoryLabels(page, 64, 4, " ");
}

void refreshSfr(QStringList &rows, std::vector<bool> &selected, QByteArrayView bytes)
{
    const Frame f(bytes);
    std::array<int, 256> values;
    values.fill(kNoValue);
    if (f.held(6)) {
        const int start = f.byte(6);
        // Byte 6 is the low byte of the start address, and the low byte of L less 17 is the data
        // count; with L = 0x0015, four values come from indexes 16 .. 19. Values past address 255
        // are dropped.
        const int n = (f.length() & 0xFF) - 17;
        for (int i = 0; i < n && start + i < 256; ++i)
            values[start + i] = f.value(16 + i);
    }
    // The bytes at indexes 7 .. 13 are written after the data, so they win over a data byte at the
    // same address.
    const std::pair<int, int> saved[] = {{0xD0, 7}, {0xE0, 8}, {0x88, 9}, {0xC8, 10}, {0xD8, 11}, {0xA8, 12}, {0x81, 13}};
    for (auto [address, index] : saved)
        if (f.held(index))
            values[address] = f.byte(index);

    // New entries start deselected; existing entries keep their selection unless their row is
    // rewritten below.
    selected.resize(static_cast<std::size_t>(rows.size()), false);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        bool ok = false;
        const int address = rows[r].left(2).toInt(&ok, 16);
        // A row is keyed by its first two characters read as hex; a row without such an address,
        // or whose address got no value, stays untouched.
        if (!ok || rows[r].size() < 2 || address < 0 || address > 255 || values[address] == kNoValue)
            continue;
        const int v = values[address];
        const QString hexField = hex2(v) + QLatin1String("H  ");
        // Mid is 1-based, so this takes the five characters at indexes 17 .. 21, where the new hex
        // field goes; an unchanged value therefore leaves the row deselected.
        const QString old = vb::Mid(rows[r], 18, 5);
        rows[r] = rows[r].left(17).leftJustified(17, u' ') + hexField + QString::number(v).rightJustified(3, u' ');
        selected[static_cast<std::size_t>(r)] = hexField != old;
    }
}

void refreshRam(QStringList &rows, QByteArrayView bytes)
{
    const Frame f(bytes);
    std::array<int, 256> values;
    for (int a = 0; a < 256; ++a)
        values[a] = f.value(16 + a);
    // Bytes 15 and 14 replace addresses 0 and 1 only when held; otherwise the data bytes at
    // indexes 16 and 17 stay.
    values[0] = f.held(15) ? f.byte(15) : values[0];
    values[1] = f.held(14) ? f.byte(14) : values[1];
    for (int r = 0; r < 32 && r < rows.size(); ++r)
        fillMemoryRow(rows[r], r, values);
}

void refreshXdata(QStringList &rows, QByteArrayView bytes)
{
    const Frame f(bytes);
    std::array<int, 1024> values;
    for (int a = 0; a < 1024; ++a)
        values[a] = f.value(16 + a);
    // L - 2 is the last held index, so this is the offset of the last data byte; with L = 0x0022
    // it is 16, and rows 0 .. 2 are written. A frame with no data byte changes nothing.
    const int last = f.length() - 18;
    if (last < 0)
        return;
    for (int r = 0; r <= last / 8 && r < 128 && r < rows.size(); ++r)
        fillMemoryRow(rows[r], r, values);
}

void refreshCode(QStringList &rows, QByteArrayView bytes)
{
    const Frame f(bytes);
    if (!f.held(6))
        return; // the frame names no page
    // Bytes 5 and 6 form the address, masked down to its 512-byte page, which matches the page
    // codeLabels picks for a non-negative address.
    const int page = (f.byte(5) << 8 | f.byte(6)) & ~511;
    const QString pageText = vb::HexPad(page, 4);
    // A page change relabels every row before the data goes in, so no values from the old page
    // remain.
    if (rows.isEmpty() || vb::Trim(rows[0].left(4)) != pageText)
        rows = codeLabels(page);
    std::array<int, 512> values;
    for (int o = 0; o < 512; ++o)
        values[o] = f.value(16 + o);
    for (int r = 0; r < 64 && r < rows.size(); ++r)
        fillMemoryRow(rows[r], r, values);
}

} // namespace DebugLists
