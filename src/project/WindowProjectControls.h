#pragma once
// The window's controls for the project files: ProjectControls over the window's control look-up
// (ControlIndex), so controls made after start-up are found as well.

#include "form/ControlIndex.h"
#include "project/ProjectControls.h"

class WindowProjectControls : public ProjectControls
{
public:
    explicit WindowProjectControls(const ControlIndex &controls) : m_controls(controls) {}

    bool hasProperty(const QString &controlName, const QString &controlIndex, const QString &property) const override;
    std::optional<QString> propertyText(const QString &controlName, const QString &controlIndex,
                                        const QString &property) const override;

    // "Text", "Caption", "Value" and "ListIndex" in any letter case; nullopt for any other name.
    static std::optional<ControlIndex::Property> propertyOf(const QString &property);

private:
    const ControlIndex &m_controls;
};
