// The project file reader on arbitrary bytes, in both formats, with the real option tables (both
// languages, chosen by the input's length) and the real device tables; every control exists. An
// accepted plan must hold bytes that match its sums and fit the buffers, values in their
// ranges, bindings that are real rows of the table, and must write back to a file that reads to
// the same bytes.

#include "devices/DeviceTables.h"
#include "options/tables/OptionTableBuilders.h"
#include "project/ProjectReader.h"
#include "project/ProjectTexts.h"
#include "project/ProjectWriter.h"
#include "buffers/FileRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class AllControls : public ProjectControls {
public:
    bool hasProperty(const QString &, const QString &, const QString &) const override { return true; }
    std::optional<QString> propertyText(const QString &, const QString &, const QString &) const override
    {
        return QString();
    }
};

const OptionTable &table(bool english)
{
    static const OptionTable *tables[2] = {nullptr, nullptr};
    const OptionTable *&t = tables[english ? 1 : 0];
    if (!t) {
        auto *fresh = new OptionTable;
        fill_option_tables(*fresh, english ? 1 : 0);
        t = fresh;
    }
    return *t;
}

const DeviceCache &devices()
{
    static const DeviceCache *cache = [] {
        auto *c = new DeviceCache;
        DeviceTables::build_device_table(*c);
        return c;
    }();
    return *cache;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkPlan(const ProjectLoadPlan &plan, const OptionTable &t)
{
    check(!plan.code.isEmpty() && plan.code.size() <= FileRecords::kCodeBufferSize);
    check(plan.codeSum == Project::byteSum(plan.code));
    if (plan.dataInUse) {
        check(!plan.data.isEmpty() && plan.data.size() <= FileRecords::kDataBufferSize);
        check(plan.dataSum == Project::byteSum(plan.data));
    } else {
        check(plan.data.isEmpty());
    }
    for (const ProjectAssignment &a : plan.assignments) {
        const OptionRow *row = t.row(a.section, a.row);
        check(row && row->Key == a.key && row->Control_Name == a.controlName && row->Control_Index == a.controlIndex);
        switch (a.kind) {
        case ProjectValueKind::Text:
        case ProjectValueKind::Caption: break;
        case ProjectValueKind::CheckBox: check(a.number >= 0 && a.number <= 2); break;
        case ProjectValueKind::OptionButton: check(a.number == 0 || a.number == 1); break;
        case ProjectValueKind::Number: check(a.number >= -32768 && a.number <= 32767); break;
        case ProjectValueKind::ListIndex: check(a.number >= -1 && a.number <= 7); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const bool english = size % 2 == 1;
    const OptionTable &t = table(english);
    const AllControls controls;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProjectReadResult r = readProjectFile(bytes, t, devices(), controls);
    if (!r.plan) {
        check(r.rejection.reason != ProjectReject::None);
        (void)projectRejectionText(r.rejection, QStringLiteral("fuzz.QMK"), english ? 1 : 0);
        return 0;
    }
    checkPlan(*r.plan, t);

    // Written back, the model and both buffers read again as they were.
    ProjectJob job;
    job.keyValues[0] = r.plan->model;
    job.code = r.plan->code;
    job.dataInUse = r.plan->dataInUse;
    job.data = r.plan->data;
    const ProjectReadResult again = readProjectFile(writeProjectFile(job), t, devices(), controls);
    check(again.plan && again.plan->model == r.plan->model && again.plan->code == job.code
          && again.plan->dataInUse == job.dataInUse && again.plan->data == job.data);
    return 0;
}
