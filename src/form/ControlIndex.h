#pragma once
// The window's control collection: a control found by its name and, for a control array, the
// element by its index, with its properties read and set by name (Caption, Text, Value,
// ListIndex, Enabled, Visible and the twip geometry Left, Top, Width, Height). The option
// panel, the panel reader, the enabling by UI mode and the project files reach the controls
// that the option tables name through it.
//
// A missing control is nullptr and a missing or refused property is reported as such (nullopt,
// false); callers that skip such a step simply go on. Setting a property raises no handler: a
// caller that needs the control's click handler runs it itself.

#include <QHash>
#include <QString>

#include <optional>

class QWidget;

class ControlIndex
{
public:
    enum class Property { Caption, Text, Value, ListIndex, Enabled, Visible, Left, Top, Width, Height };
    // The property of that exact name (case-sensitive); nullopt for any other name.
    static std::optional<Property> propertyNamed(const QString &name);

    // Gathers the named controls of the window; refresh() gathers them again after controls
    // were created.
    explicit ControlIndex(QWidget *window);
    void refresh();

    // The control `name` (index text empty), or element Val(index) of the control array `name`,
    // as the option tables name them; nullptr when the window has none.
    QWidget *find(const QString &name, const QString &indexText = QString()) const;
    QWidget *find(const QString &name, int index) const;

    // Whether the control has the property.
    static bool has(const QWidget *w, Property p);
    // The property as text: "True"/"False" for an option button's Value, Enabled and Visible;
    // 0, 1 or 2 for a check box's Value; the list index; twips as a number. nullopt when the
    // control lacks the property (or w is null).
    static std::optional<QString> get(const QWidget *w, Property p);
    // Sets the property from text: Value takes "True"/"False" or a number (an option button is
    // selected by any number but 0, which clears it; a check box takes 0, 1 or 2); Enabled and
    // Visible take "True"/"False" or a number; ListIndex -1 .. count - 1; Text on a fixed list
    // selects the entry with that text. False when the control lacks the property or refuses
    // the value (nothing changes then).
    static bool set(QWidget *w, Property p, const QString &value);

private:
    QWidget *m_window;
    QHash<QString, QWidget *> m_byName;
};
