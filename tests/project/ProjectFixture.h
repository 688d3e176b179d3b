#pragma once
// The real option tables (Chinese rows) and device tables, a stand-in for the window's controls,
// the golden project files, and an assignment as one readable line.

#include "devices/DeviceTables.h"
#include "options/tables/OptionTableBuilders.h"
#include "project/ProjectReader.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace projecttest {

inline const OptionTable &tables()
{
    static const OptionTable t = [] {
        OptionTable table;
        fill_option_tables(table, 0);
        return table;
    }();
    return t;
}

inline const DeviceCache &devices()
{
    static const DeviceCache c = [] {
        DeviceCache cache;
        DeviceTables::build_device_table(cache);
        return cache;
    }();
    return c;
}

inline QString controlKey(const QString &name, const QString &index, const QString &property)
{
    return index.isEmpty() ? name + u'.' + property : name + u'(' + index + QStringLiteral(").") + property;
}

// Every control and property exists but those listed in missing; values for the writer's
// look-ups by "name(index).Property".
class FakeControls : public ProjectControls {
public:
    QSet<QString> missing;
    QHash<QString, QString> values;

    bool hasProperty(const QString &name, const QString &index, const QString &property) const override
    {
        return !missing.contains(controlKey(name, index, property));
    }
    std::optional<QString> propertyText(const QString &name, const QString &index, const QString &property) const override
    {
        const QString key = controlKey(name, index, property);
        if (missing.contains(key))
            return std::nullopt;
        return values.value(key);
    }
};

inline QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(QMK_PROJECT_GOLDEN_DIR "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline ProjectReadResult read(QByteArrayView bytes, const ProjectControls &controls = FakeControls())
{
    return readProjectFile(bytes, tables(), devices(), controls);
}

// "Option0(0).Value=1", "Frame7.Caption=File Buffer: x", "comWDT_Prescalar.ListIndex=7".
inline QString describe(const ProjectAssignment &a)
{
    const bool isText = a.kind == ProjectValueKind::Text || a.kind == ProjectValueKind::Caption;
    return controlKey(a.controlName, a.controlIndex, a.property) + u'=' + (isText ? a.text : QString::number(a.number));
}

inline QStringList describe(const ProjectLoadPlan &plan)
{
    QStringList lines;
    for (const ProjectAssignment &a : plan.assignments)
        lines << describe(a);
    return lines;
}

} // namespace projecttest
