/*
 * Adapts the window's ControlIndex to ProjectControls. A property name is first mapped to a
 * ControlIndex::Property through a case-insensitive table, and only a recognised name leads to a
 * control look-up by name and index.
 */
#include "project/WindowProjectControls.h"

#include <utility>

std::optional<ControlIndex::Property> WindowProjectControls::propertyOf(const QString &property)
{
    using P = ControlIndex::Property;
    // The names are distinct, so their order in the table does not change the result.
    static const std::pair<const char *, P> names[] = {
        {"Text", P::Text}, {"Caption", P::Caption}, {"Value", P::Value}, {"ListIndex", P::ListIndex}};
    for (const auto &[name, p] : names)
        if (property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return p;
    return std::nullopt;
}

bool WindowProjectControls::hasProperty(const QString &controlName, const QString &controlIndex,
                                        const QString &property) const
{
    const auto p = propertyOf(property);
    // Because of the short-circuit, an unknown property name never reaches m_controls.find.
    return p && ControlIndex::has(m_controls.find(controlName, controlIndex), *p);
}

std::optional<QString> WindowProjectControls::propertyText(const QString &controlName, const QString &controlIndex,
                                                           const QString &property) const
{
    const auto p = propertyOf(property);
    if (!p)
        return std::nullopt;
    // The result for a missing control is whatever ControlIndex::get returns for it.
    return ControlIndex::get(m_controls.find(controlName, controlIndex), *p);
}
