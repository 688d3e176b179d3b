#pragma once
// How the main settings read back from their stored text. Stored values are outside input: a
// text that does not read gives nullopt; the load then leaves its control as it was, except a
// list, which then takes its key's default item.

#include <QString>
#include <optional>

namespace SettingsRules {

// "安全锁": which of the first buttons of the option rows Option0, Option1, Option2 a stored
// value selects. A clear bit leaves its row as it is; every value above 3 selects Option0(0),
// then only the two low bits count. A text without a leading number counts as 0.
struct SafetyLock {
    bool Option0 = false, Option1 = false, Option2 = false;
};
SafetyLock decode_safety_lock(const QString &text);
int encode_safety_lock(bool option0, bool option1, bool option2);

// A stored Boolean: "True", "False" or a number (any number but 0 is True).
std::optional<bool> read_boolean(const QString &text);

// A list index read as the leading number of the text ("COM_port", "BaudMin": "" reads 0).
std::optional<int> leading_number_index(const QString &text);
// A list index read as an integer ("Dalay_ReDownLoad" and the pin lists: no number, no index).
std::optional<int> integer_index(const QString &text);
// The item a list of `count` items shows for a stored index: the index when the list has that
// item, else the key's default (no stored value leaves a list without a selection, which would
// then be saved as -1 and lost on every later start).
int list_index_or_default(std::optional<int> stored, int count, int defaultIndex);
// The index a saver writes for a list: its selection, or the key's default when none is selected.
inline int saved_list_index(int current, int defaultIndex) { return current >= 0 ? current : defaultIndex; }

// The status-log text of a settings file that cannot be read or written (the file's path on the
// second line); empty when it can be both.
QString settings_file_text(bool readFails, bool writeFails, const QString &path, int englishMode);

} // namespace SettingsRules
