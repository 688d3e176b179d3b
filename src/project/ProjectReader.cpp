#include "project/ProjectReader.h"

#include "base/CodePage.h"
#include "base/vb.h"
#include "buffers/FileRecord.h"
#include "buffers/HexText.h"
#include "devices/DeviceLookup.h"
#include "options/tables/OptionSections.h"
#include "project/OldProjectFile.h"
#include "project/ProjectJob.h"

#include <algorithm>
#include <cmath>

namespace {

// One key line before "END": the key as written (before the first colon), the value after it
// trimmed of blanks, and the file line it came from.
struct Entry {
    QString key;
    QString value;
    int line = 0;
};

ProjectReadResult rejected(ProjectReject reason, int line = 0, int column = 0, const QString &detail = QString())
{
    ProjectReadResult r;
    r.rejection = {reason, line, column, detail};
    return r;
}

// The text's lines; a line ends at CR LF, CR or LF, and a line end at the very end opens no
// further line. Element k is file line k + 1.
std::vector<QStringView> splitLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.push_back(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

bool isBlank(QStringView line)
{
    for (const QChar c : line) {
        if (c != u' ')
            return false;
    }
    return true;
}

// The value read as a whole number: "" is 0 (as vb::Val reads it); with trueFalse,
// "True" is 1 and "False" 0. Anything else must be an optional sign and decimal digits within
// the 16-bit range.
std::optional<int> wholeNumber(const QString &value, bool trueFalse)
{
    if (value.isEmpty())
        return 0;
    if (trueFalse && value == u"True")
        return 1;
    if (trueFalse && value == u"False")
        return 0;
    qsizetype i = 0;
    const bool negative = value[0] == u'-';
    if (value[0] == u'-' || value[0] == u'+')
        i = 1;
    if (i == value.size())
        return std::nullopt;
    int n = 0;
    for (; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
        if (n > 32768)
            return std::nullopt;
    }
    if (negative)
        n = -n;
    if (!vb::fitsInteger(n))
        return std::nullopt;
    return n;
}

// A stored sum: the leading number, to the nearest Long; nullopt when
// it does not fit (no decoded sum can equal it then).
std::optional<vb::Long> storedSum(const QString &text)
{
    return vb::CLng(vb::Val(text));
}

enum class HexResult { Ok, BadDigit, TooLong };

// Two hex digits a byte; a single last digit is a byte of its own ("F" gives 0x0F).
HexResult decodeHex(QStringView line, qsizetype capacity, QByteArray &out, int &badColumn)
{
    const qsizetype n = (line.size() + 1) / 2;
    if (n > capacity)
        return HexResult::TooLong;
    out.resize(n);
    char *p = out.data();
    for (qsizetype i = 0; i < line.size(); i += 2) {
        const int hi = HexText::digitValue(line[i]);
        if (hi < 0) {
            badColumn = static_cast<int>(i + 1);
            return HexResult::BadDigit;
        }
        int value = hi;
        if (i + 1 < line.size()) {
            const int lo = HexText::digitValue(line[i + 1]);
            if (lo < 0) {
                badColumn = static_cast<int>(i + 2);
                return HexResult::BadDigit;
            }
            value = hi * 16 + lo;
        }
        *p++ = static_cast<char>(value);
    }
    return HexResult::Ok;
}

class Reader {
public:
    Reader(const OptionTable &table, const DeviceCache &devices, const ProjectControls &controls)
        : m_table(table), m_devices(devices), m_controls(controls)
    {
    }

    ProjectReadResult read(QByteArrayView bytes);

private:
    std::optional<ProjectReadResult> readEntries(const std::vector<QStringView> &lines);
    std::optional<ProjectReadResult> convertOldEntries();
    std::optional<ProjectReadResult> bindEntries(bool currentFormat);
    std::optional<ProjectReadResult> bind(const Entry &e, OptionSection section, int row, bool prescaler);
    std::optional<ProjectReadResult> readCode(const std::vector<QStringView> &lines);
    std::optional<ProjectReadResult> readData(const std::vector<QStringView> &lines);

    const OptionTable &m_table;
    const DeviceCache &m_devices;
    const ProjectControls &m_controls;

    std::vector<Entry> m_entries; // position 0 an empty entry, then one per key line
    int m_endLine = 0;            // index of the "END" line in the line list
    ProjectLoadPlan m_plan;
};

ProjectReadResult Reader::read(QByteArrayView bytes)
{
    if (bytes.size() > Project::kMaxProjectFileSize)
        return rejected(ProjectReject::TooLarge);
    const QString text = fromSystemCodePage(bytes);
    const std::vector<QStringView> lines = splitLines(text);

    if (auto r = readEntries(lines))
        return *r;

    const bool currentFormat = m_entries.size() > 1 && m_entries[1].key == u"VER";
    if (currentFormat) {
        const QString &ver = m_entries[1].value;
        bool ok = false;
        const double version = ver.toDouble(&ok);
        if (!ok || !std::isfinite(version) || version < 1.2)
            return rejected(ProjectReject::Version, m_entries[1].line, 0, ver);
        const auto model = std::find_if(m_entries.begin(), m_entries.end(),
                                        [](const Entry &e) { return e.key == u"MCU_Type"; });
        if (model == m_entries.end())
            return rejected(ProjectReject::NoModel);
        m_plan.model = model->value;
        const auto dev = DeviceLookup::lookup_device_by_name(m_devices, vb::Trim(m_plan.model));
        if (!dev)
            return rejected(ProjectReject::UnknownModel, model->line, 0, m_plan.model);
        m_plan.device = *dev;
    } else if (auto r = convertOldEntries()) {
        return *r;
    }
    m_plan.oldFormat = !currentFormat;

    if (auto r = bindEntries(currentFormat))
        return *r;
    if (auto r = readCode(lines))
        return *r;
    if (auto r = readData(lines))
        return *r;

    ProjectReadResult accepted;
    accepted.plan = std::move(m_plan);
    return accepted;
}

// The key lines up to the "END" line (in any letter case); blank lines are passed over.
std::optional<ProjectReadResult> Reader::readEntries(const std::vector<QStringView> &lines)
{
    const auto end = std::find_if(lines.begin(), lines.end(), [](QStringView line) {
        return line.size() == 3 && line.compare(u"END", Qt::CaseInsensitive) == 0;
    });
    if (end == lines.end())
        return rejected(ProjectReject::NoEndLine); // the hex line would read as a line without colon
    m_endLine = static_cast<int>(end - lines.begin());
    m_entries.push_back({});
    for (int i = 0; i < m_endLine; ++i) {
        const QStringView line = lines[i];
        if (isBlank(line))
            continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            return rejected(ProjectReject::LineWithoutColon, i + 1);
        m_entries.push_back({line.left(colon).toString(), vb::Trim(line.mid(colon + 1).toString()), i + 1});
    }
    return std::nullopt;
}

// An older file: its keys through the two conversion tables (a later line with the same key
// wins), the model from the "MCU type" row, then the 26 entries of the model family's table.
std::optional<ProjectReadResult> Reader::convertOldEntries()
{
    std::array<const Entry *, OldProjectFile::kRowCount> setters{};
    auto fill = [&](const OldProjectFile::ConversionTable &table) {
        std::array<const Entry *, OldProjectFile::kRowCount> found{};
        for (size_t p = 1; p < m_entries.size(); ++p) {
            for (int r = 0; r < OldProjectFile::kRowCount; ++r) {
                if (m_entries[p].key == QLatin1String(table[r].olderKey)) {
                    found[r] = &m_entries[p];
                    break;
                }
            }
        }
        return found;
    };
    const auto family2 = fill(OldProjectFile::conversionTable(2));
    const Entry *modelEntry = family2[1];
    m_plan.model = modelEntry ? modelEntry->value : QString();
    const auto dev = DeviceLookup::lookup_device_by_name(m_devices, vb::Trim(m_plan.model));
    if (!dev)
        return rejected(ProjectReject::UnknownModel, modelEntry ? modelEntry->line : 0, 0, m_plan.model);
    m_plan.device = *dev;

    const auto &table = OldProjectFile::conversionTable(dev->Family);
    setters = dev->Family == 2 ? family2 : fill(table);
    std::vector<Entry> converted(OldProjectFile::kRowCount);
    for (int r = 0; r < OldProjectFile::kRowCount; ++r) {
        converted[r].key = QString::fromLatin1(table[r].currentKey);
        if (setters[r]) {
            converted[r].value = setters[r]->value;
            converted[r].line = setters[r]->line;
        }
    }
    m_entries = std::move(converted);
    return std::nullopt;
}

// Entries from position 3 on, each through section 8 and then the family's section.
std::optional<ProjectReadResult> Reader::bindEntries(bool currentFormat)
{
    const McuFamily family(m_plan.device.Family);
    const auto fs = familySection(family);
    for (size_t p = 3; p < m_entries.size(); ++p) {
        const Entry &e = m_entries[p];
        if (e.key.isEmpty())
            continue;
        if (currentFormat && e.key == u"MCU_Type" && e.value != m_plan.model)
            return rejected(ProjectReject::ModelChanged, e.line, 0, e.value);
        for (int r = 0; r < kOptionRowCount; ++r) {
            if (m_table.row(OptionSection::S8, r)->Key == e.key) {
                if (auto rej = bind(e, OptionSection::S8, r, false))
                    return rej;
                break;
            }
        }
        if (const auto r = findOptionRow(m_table, family, e.key)) {
            if (auto rej = bind(e, fs->section, *r, e.key == u"WDT_Prescalar"))
                return rej;
        }
    }
    return std::nullopt;
}

std::optional<ProjectReadResult> Reader::bind(const Entry &e, OptionSection section, int row, bool prescaler)
{
    const OptionRow &o = *m_table.row(section, row);
    ProjectAssignment a;
    a.line = e.line;
    a.key = e.key;
    a.section = section;
    a.row = row;
    a.controlName = o.Control_Name;
    a.controlIndex = o.Control_Index;
    a.property = prescaler ? QStringLiteral("ListIndex") : o.Property;
    const QString controlText = o.Control_Index.isEmpty() ? o.Control_Name
                                                          : o.Control_Name + u'(' + o.Control_Index + u')';
    if (!prescaler && o.Property.isEmpty())
        return rejected(ProjectReject::NoProperty, e.line, 0, controlText);

    const QString property = o.Property.toUpper();
    if (prescaler) {
        a.kind = ProjectValueKind::ListIndex;
        const auto n = wholeNumber(e.value, false);
        if (!n || *n < -1 || *n > 7)
            return rejected(ProjectReject::BadPrescalerIndex, e.line, 0, e.value);
        a.number = *n;
    } else if (property == u"TEXT" || property == u"CAPTION") {
        a.kind = property == u"TEXT" ? ProjectValueKind::Text : ProjectValueKind::Caption;
        a.text = e.value;
    } else if (property == u"VALUE") {
        const auto n = wholeNumber(e.value, true);
        if (o.Control_Type == u"CheckBox") {
            a.kind = ProjectValueKind::CheckBox;
            if (!n || *n < 0 || *n > 2)
                return rejected(ProjectReject::BadCheckBoxValue, e.line, 0, e.value);
            a.number = *n;
        } else if (o.Control_Type == u"OptionButton") {
            a.kind = ProjectValueKind::OptionButton;
            if (!n)
                return rejected(ProjectReject::BadValue, e.line, 0, e.value);
            a.number = *n != 0 ? 1 : 0;
        } else {
            a.kind = ProjectValueKind::Number;
            if (!n)
                return rejected(ProjectReject::BadValue, e.line, 0, e.value);
            a.number = *n;
        }
    } else {
        return rejected(ProjectReject::MissingControl, e.line, 0, controlText + u'.' + o.Property);
    }
    if (!m_controls.hasProperty(a.controlName, a.controlIndex, a.property))
        return rejected(ProjectReject::MissingControl, e.line, 0, controlText + u'.' + a.property);
    m_plan.assignments.push_back(std::move(a));
    return std::nullopt;
}

// The line after "END": the code hex, checked against the first "buffer_check_sum" entry
// (0 when there is none).
std::optional<ProjectReadResult> Reader::readCode(const std::vector<QStringView> &lines)
{
    const size_t at = static_cast<size_t>(m_endLine) + 1;
    const int number = static_cast<int>(at + 1);
    if (at >= lines.size())
        return rejected(ProjectReject::NoCodeLine, number);
    if (lines[at].isEmpty())
        return rejected(ProjectReject::EmptyCodeLine, number);
    int column = 0;
    switch (decodeHex(lines[at], FileRecords::kCodeBufferSize, m_plan.code, column)) {
    case HexResult::Ok: break;
    case HexResult::BadDigit: return rejected(ProjectReject::BadHexDigit, number, column);
    case HexResult::TooLong: return rejected(ProjectReject::CodeTooLong, number);
    }
    m_plan.codeSum = Project::byteSum(m_plan.code);
    std::optional<vb::Long> expected = 0;
    const auto sum = std::find_if(m_entries.begin(), m_entries.end(),
                                  [](const Entry &e) { return e.key == u"buffer_check_sum"; });
    if (sum != m_entries.end())
        expected = storedSum(sum->value);
    if (expected != m_plan.codeSum)
        return rejected(ProjectReject::CodeSum, sum != m_entries.end() ? sum->line : 0);
    return std::nullopt;
}

// A data part: the first non-blank line after the code line opens it ("Data_File_Begin:"), the
// next holds the sum after its first colon, the next the data hex. Only blank lines after the
// code line: no data part.
std::optional<ProjectReadResult> Reader::readData(const std::vector<QStringView> &lines)
{
    size_t begin = static_cast<size_t>(m_endLine) + 2;
    while (begin < lines.size() && isBlank(lines[begin]))
        ++begin;
    if (begin >= lines.size())
        return std::nullopt;
    const size_t sumAt = begin + 1;
    const size_t hexAt = begin + 2;
    if (hexAt >= lines.size())
        return rejected(ProjectReject::DataCutShort, static_cast<int>(lines.size()) + 1);
    const int number = static_cast<int>(hexAt + 1);
    if (lines[hexAt].isEmpty())
        return rejected(ProjectReject::DataEmpty, number);
    int column = 0;
    switch (decodeHex(lines[hexAt], FileRecords::kDataBufferSize, m_plan.data, column)) {
    case HexResult::Ok: break;
    case HexResult::BadDigit: return rejected(ProjectReject::BadHexDigit, number, column);
    case HexResult::TooLong: return rejected(ProjectReject::DataTooLong, number);
    }
    m_plan.dataSum = Project::byteSum(m_plan.data);
    const QStringView sumLine = lines[sumAt];
    const QString sumText = vb::Trim(sumLine.mid(sumLine.indexOf(u':') + 1).toString());
    if (storedSum(sumText) != m_plan.dataSum)
        return rejected(ProjectReject::DataSum, static_cast<int>(sumAt + 1));
    m_plan.dataInUse = true;
    return std::nullopt;
}

} // namespace

ProjectReadResult readProjectFile(QByteArrayView bytes, const OptionTable &table, const DeviceCache &devices,
                                  const ProjectControls &controls)
{
    return Reader(table, devices, controls).read(bytes);
}
