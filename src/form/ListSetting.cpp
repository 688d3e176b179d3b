/*
 * Reads and writes a combo box's selected index under a key of the Settings section. SettingsRules
 * does the reading and the range rules, so load and save agree on what counts as the key's
 * default.
 */
#include "form/ListSetting.h"

#include "form/SettingsRules.h"
#include "platform/SettingsStore.h"

#include <QComboBox>

namespace ListSetting {

namespace {

const QString kSection = QStringLiteral("Settings");

QString app() { return QString::fromLatin1(SettingsStore::kAppName); }

} // namespace

void load(QComboBox *box, const char *key, int defaultIndex, Read read)
{
    // An absent key reads back as the default index's own text, which then passes through the same
    // parse and range check as any stored value.
    const QString text = SettingsStore::GetSetting(app(), kSection, QString::fromUtf8(key), QString::number(defaultIndex));
    const std::optional<int> stored = read == Read::LeadingNumber ? SettingsRules::leading_number_index(text)
                                                                  : SettingsRules::integer_index(text);
    // A stored index the list does not have (for example 7 in a five-item list) selects
    // defaultIndex, not nothing.
    box->setCurrentIndex(SettingsRules::list_index_or_default(stored, box->count(), defaultIndex));
}

void save(const QComboBox *box, const char *key, int defaultIndex)
{
    SettingsStore::SaveSetting(app(), kSection, QString::fromUtf8(key),
                               QString::number(SettingsRules::saved_list_index(box->currentIndex(), defaultIndex)));
}

} // namespace ListSetting
