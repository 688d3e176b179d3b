#pragma once
// The window's controls as the project files see them: found by the (control name, index) that
// an option table row names, index "" for a single control. The window side implements this with
// its control look-up (ControlIndex); the project logic never sees a widget.

#include <QString>

#include <optional>

class ProjectControls {
public:
    virtual ~ProjectControls() = default;

    // True when the window has the control and the control has the property. property is one
    // of "Text", "Caption", "Value" (a check box's state or an option button's choice), in the
    // letter case the table gives, or "ListIndex" (the prescaler combo).
    virtual bool hasProperty(const QString &controlName, const QString &controlIndex, const QString &property) const = 0;

    // The property's current value as a project file writes it: a text or caption as shown
    // (blanks kept), a check box's Value in decimal ("0", "1", "2"), an option button's Value as
    // "True" or "False". nullopt when the control or the property does not exist.
    virtual std::optional<QString> propertyText(const QString &controlName, const QString &controlIndex,
                                                const QString &property) const = 0;
};
