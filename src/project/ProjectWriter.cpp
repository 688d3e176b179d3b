/*
 * Turns a project job into the bytes of a project file, and gathers that job from the option
 * table, the window's controls and the two file records. gatherProjectJob fills the key values
 * through get_project_item_value. It then reads the option panel before it takes any option value,
 * and cuts code and data to their last index. writeProjectFile emits the header, key, option and
 * checksum lines, then the hex runs, in a fixed order. Text lines go through toSystemCodePage and
 * end in CR LF; hex runs are written raw.
 */
#include "project/ProjectWriter.h"

#include "base/CodePage.h"
#include "options/OptionKeys.h"
#include "options/tables/OptionTableBuilders.h"

#include <QFileInfo>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A value kept on its own line: CR and LF become blanks.
QString oneLine(QString value)
{
    // Each CR and each LF becomes one blank, so "a\r\nb" turns into "a  b" and a value can never
    // break into a second line.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

void appendLine(QByteArray &out, const QString &text)
{
    out += toSystemCodePage(text);
    out += kLineEnd;
}

void appendKeyLine(QByteArray &out, const QString &key, const QString &value)
{
    // Key and value are both flattened, but neither is trimmed.
    appendLine(out, oneLine(key) + QStringLiteral(": ") + oneLine(value));
}

// Two upper-case hex digits a byte, no separators.
void appendHex(QByteArray &out, const QByteArray &bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The output is resized once and then filled through a pointer, so it grows by exactly two
    // characters per input byte.
    const qsizetype at = out.size();
    out.resize(at + 2 * bytes.size());
    char *p = out.data() + at;
    for (const char c : bytes) {
        // The cast to unsigned keeps b >> 4 within 0..15 for bytes of 0x80 and above. For example,
        // 0xF0 gives b = 240, which writes 'F' then '0'.
        const auto b = static_cast<unsigned char>(c);
        *p++ = kDigits[b >> 4];
        *p++ = kDigits[b & 0x0F];
    }
}

QByteArray bytesUpTo(const FileRecord &rec)
{
    // Last_Index is inclusive, hence the +1, and the count is capped at the buffer's size. A
    // Last_Index of 0xFFFF over a 0x10000-byte buffer gives all 65536 bytes; a Last_Index of -1
    // gives n = 0 and an empty result.
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(rec.Last_Index) + 1, rec.Buffer.size());
    return n > 0 ? rec.Buffer.left(n) : QByteArray();
}

} // namespace

QByteArray writeProjectFile(const ProjectJob &job)
{
    QByteArray out;
    // The reserve holds about 1024 bytes of text lines plus two hex digits per code and data byte.
    out.reserve(1024 + 2 * (job.code.size() + job.data.size()));
    appendLine(out, QStringLiteral("VER: 1.2"));
    const auto &keys = Project::projectKeys();
    // keyValues[k] pairs with projectKeys()[k]; gatherProjectJob fills the array in this same
    // index order.
    for (int k = 0; k < Project::kProjectKeyCount; ++k)
        appendKeyLine(out, QString::fromLatin1(keys[k]), job.keyValues[k]);
    for (const auto &[key, value] : job.options)
        appendKeyLine(out, key, value);
    appendLine(out, QStringLiteral("buffer_check_sum: ") + vb::Str(qint64(job.codeSum())));
    appendLine(out, QStringLiteral("END"));
    appendHex(out, job.code);
    if (job.dataInUse) {
        // The code hex has no line end of its own. It is closed here only when a data part
        // follows.
        out += kLineEnd;
        appendLine(out, QStringLiteral("Data_File_Begin:"));
        appendLine(out, QStringLiteral("data_buffer_check_sum: ") + vb::Str(qint64(job.dataSum())));
        appendHex(out, job.data);
        out += kLineEnd;
        appendLine(out, QStringLiteral("Data_File_End"));
    }
    return out;
}

QString get_project_item_value(const OptionTable &table, const ProjectControls &controls, const QString &key)
{
    QString result;
    // Rows 0 to 21 are all scanned with no early exit, so a later matching row overrides an
    // earlier one.
    for (int r = 0; r <= 21; ++r) {
        const OptionRow &row = *table.row(OptionSection::S8, r);
        if (row.Key != key)
            continue;
        // Upper-casing lets "Text", "text" and "TEXT" all match. Rows bound to any other property,
        // such as ListIndex, are skipped.
        const QString property = row.Property.toUpper();
        if (property != u"TEXT" && property != u"CAPTION" && property != u"VALUE")
            continue;
        // The property is passed in its original case. A nullopt leaves result as it was, so it
        // stays "" if nothing matched.
        if (const auto value = controls.propertyText(row.Control_Name, row.Control_Index, row.Property))
            result = *value;
    }
    return result;
}

ProjectJob gatherProjectJob(const OptionTable &table, McuFamily family, OptionPanelReader &panel,
                            const ProjectControls &controls, const FileRecord &AP_File, const FileRecord &Data_File)
{
    ProjectJob job;
    const auto &keys = Project::projectKeys();
    for (int k = 0; k < Project::kProjectKeyCount; ++k)
        job.keyValues[k] = get_project_item_value(table, controls, QString::fromLatin1(keys[k]));

    // The panel must be read before the option loop, so that get_option_value sees the panel's
    // current settings.
    panel.read_option_panel();
    const vb::Integer section = get_option_table_index(family);
    // Options keep the order of optionKeys, and only keys found in the family's section are
    // written.
    for (const char *k : optionKeys()) {
        const QString key = QString::fromLatin1(k);
        if (is_option_in_table(table, section, key))
            job.options.emplace_back(key, get_option_value(table, family, key));
    }

    job.code = bytesUpTo(AP_File);
    // Any In_Use other than vb::False counts as in use.
    job.dataInUse = Data_File.In_Use != vb::False;
    if (job.dataInUse)
        job.data = bytesUpTo(Data_File);
    return job;
}

namespace Project {

QString withProjectSuffix(const QString &name)
{
    // "  proj " becomes "proj.QMK", "a.hex" stays "a.hex", and a blank name comes back as "".
    const QString trimmed = vb::Trim(name);
    if (trimmed.isEmpty() || !QFileInfo(trimmed).suffix().isEmpty())
        return trimmed;
    return trimmed + QStringLiteral(".QMK");
}

} // namespace Project
