/*
 * Collects a window's named widgets into a hash at construction and on refresh, and resolves a
 * control-array element as the object "name_index". Property access goes through has(), which
 * decides by widget class whether a property applies; get() and set() then cast to the matching
 * class. Values travel as text: Booleans are parsed by SettingsRules, numbers by vb::Val, and
 * geometry is read and written in twips through WidgetTwips.
 */
#include "form/ControlIndex.h"

#include "base/vb.h"
#include "form/SettingsRules.h"
#include "form/WidgetTwips.h"
#include "platform/TextBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

// A Boolean property value: "True"/"False" in any case, or a number (non-zero is true).
std::optional<bool> booleanOf(const QString &text)
{
    return SettingsRules::read_boolean(text);
}

std::optional<double> numberOf(const QString &text)
{
    // Only text that starts with a number counts, so "abc" is refused instead of being read as a
    // number; leading spaces are ignored for this test.
    if (!vb::startsWithNumber(text.trimmed()))
        return std::nullopt;
    return vb::Val(text);
}

QString boolText(bool b)
{
    return vb::CStrBool(vb::fromBool(b));
}

} // namespace

std::optional<ControlIndex::Property> ControlIndex::propertyNamed(const QString &name)
{
    // Built on the first call; the look-up is exact, so "caption" or "Caption " gives nullopt.
    static const QHash<QString, Property> names{
        {QStringLiteral("Caption"), Property::Caption}, {QStringLiteral("Text"), Property::Text},
        {QStringLiteral("Value"), Property::Value},     {QStringLiteral("ListIndex"), Property::ListIndex},
        {QStringLiteral("Enabled"), Property::Enabled}, {QStringLiteral("Visible"), Property::Visible},
        {QStringLiteral("Left"), Property::Left},       {QStringLiteral("Top"), Property::Top},
        {QStringLiteral("Width"), Property::Width},     {QStringLiteral("Height"), Property::Height},
    };
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return std::nullopt;
    return *it;
}

ControlIndex::ControlIndex(QWidget *window) : m_window(window)
{
    refresh();
}

void ControlIndex::refresh()
{
    m_byName.clear();
    // findChildren searches every descendant, not just direct children. The hash is cleared first
    // so that only current children remain; unnamed widgets are left out, and when two widgets
    // share a name the first one found keeps the entry.
    const auto all = m_window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !m_byName.contains(name))
            m_byName.insert(name, w);
    }
}

QWidget *ControlIndex::find(const QString &name, const QString &indexText) const
{
    if (name.isEmpty())
        return nullptr;
    // Blank or all-space index text means a plain control; any other text is read by Val and
    // converted by CInt, and when CInt gives no value the result is nullptr. For example, "3"
    // looks up element 3.
    if (indexText.trimmed().isEmpty())
        return m_byName.value(name, nullptr);
    const auto index = vb::CInt(vb::Val(indexText));
    return index ? find(name, *index) : nullptr;
}

QWidget *ControlIndex::find(const QString &name, int index) const
{
    // For example, element 2 of "Option2" is looked up as "Option2_2".
    if (name.isEmpty() || index < 0)
        return nullptr;
    // An element of a control array is the object "name_index".
    return m_byName.value(name + u'_' + QString::number(index), nullptr);
}

bool ControlIndex::has(const QWidget *w, Property p)
{
    if (!w)
        return false;
    // Check boxes and option buttons derive from QAbstractButton, so they have a Caption as well
    // as a Value. Enabled, Visible and the geometry apply to every widget.
    switch (p) {
    case Property::Caption:
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
               || qobject_cast<const QGroupBox *>(w);
    case Property::Text:
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) || qobject_cast<const TextBox *>(w);
    case Property::Value:
        return qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w);
    case Property::ListIndex:
        return qobject_cast<const QComboBox *>(w) != nullptr;
    case Property::Enabled:
    case Property::Visible:
    case Property::Left:
    case Property::Top:
    case Property::Width:
    case Property::Height:
        return true;
    }
    return false;
}

std::optional<QString> ControlIndex::get(const QWidget *w, Property p)
{
    if (!has(w, p))
        return std::nullopt;
    switch (p) {
    case Property::Caption:
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            return b->text();
        if (auto *l = qobject_cast<const QLabel *>(w))
            return l->text();
        // has() admitted only these three classes, so a widget that is neither a button nor a
        // label is a group box.
        return qobject_cast<const QGroupBox *>(w)->title();
    case Property::Text:
        if (auto *e = qobject_cast<const QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<const QComboBox *>(w))
            return c->currentText();
        return qobject_cast<const TextBox *>(w)->Text();
    case Property::Value:
        if (auto *r = qobject_cast<const QRadioButton *>(w))
            return boolText(r->isChecked());
        // The tri-state maps to 0, 1 and 2, the same numbers set() accepts for a check box.
        switch (qobject_cast<const QCheckBox *>(w)->checkState()) {
        case Qt::Unchecked: return QStringLiteral("0");
        case Qt::PartiallyChecked: return QStringLiteral("2");
        case Qt::Checked: return QStringLiteral("1");
        }
        return QStringLiteral("0");
    case Property::ListIndex:
        return QString::number(qobject_cast<const QComboBox *>(w)->currentIndex());
    case Property::Enabled:
        return boolText(w->isEnabled());
    case Property::Visible:
        // This reads the widget's own hidden flag, so a control inside a hidden parent still reads
        // True.
        return boolText(!w->isHidden());
    case Property::Left:
        return QString::number(WidgetTwips::rectOf(w).Left);
    case Property::Top:
        return QString::number(WidgetTwips::rectOf(w).Top);
    case Property::Width:
        return QString::number(WidgetTwips::rectOf(w).Width);
    case Property::Height:
        return QString::number(WidgetTwips::rectOf(w).Height);
    }
    return std::nullopt;
}

bool ControlIndex::set(QWidget *w, Property p, const QString &value)
{
    if (!has(w, p))
        return false;
    switch (p) {
    case Property::Caption:
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(value);
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(value);
        else
            qobject_cast<QGroupBox *>(w)->setTitle(value);
        return true;
    case Property::Text:
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(value);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            // An editable combo box takes any text into its edit field. A fixed list selects only
            // an exact, case-sensitive match; with no match it returns false and its selection is
            // unchanged.
            if (c->isEditable()) {
                c->setEditText(value);
            } else {
                const int i = c->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (i < 0)
                    return false; // a fixed list takes only its own entries
                c->setCurrentIndex(i);
            }
        } else {
            qobject_cast<TextBox *>(w)->setText(value);
        }
        return true;
    case Property::Value:
        if (auto *r = qobject_cast<QRadioButton *>(w)) {
            const auto on = booleanOf(value);
            if (!on)
                return false;
            r->setChecked(*on);
            return true;
        } else {
            // A check box takes 0, 1 or 2; "True" reads as -1, which it refuses.
            auto v = numberOf(value);
            if (!v) {
                if (const auto b = booleanOf(value))
                    v = *b ? -1.0 : 0.0;
            }
            if (!v || (*v != 0 && *v != 1 && *v != 2))
                return false;
            qobject_cast<QCheckBox *>(w)->setCheckState(*v == 0 ? Qt::Unchecked : *v == 1 ? Qt::Checked : Qt::PartiallyChecked);
            return true;
        }
    case Property::ListIndex: {
        auto *c = qobject_cast<QComboBox *>(w);
        const auto v = numberOf(value);
        // The index must lie between -1 and count - 1, where -1 clears the selection. With 3
        // entries, "2" selects the last entry and "3" is refused.
        const auto i = v ? vb::CInt(*v) : std::nullopt;
        if (!i || *i < -1 || *i >= c->count())
            return false;
        c->setCurrentIndex(*i);
        return true;
    }
    case Property::Enabled:
    case Property::Visible: {
        const auto on = booleanOf(value);
        if (!on)
            return false;
        if (p == Property::Enabled)
            w->setEnabled(*on);
        else
            w->setVisible(*on);
        return true;
    }
    case Property::Left:
    case Property::Top:
    case Property::Width:
    case Property::Height: {
        const auto v = numberOf(value);
        if (!v)
            return false;
        auto r = WidgetTwips::rectOf(w);
        (p == Property::Left ? r.Left : p == Property::Top ? r.Top : p == Property::Width ? r.Width : r.Height) = *v;
        WidgetTwips::place(w, r);
        return true;
    }
    }
    return false;
}
