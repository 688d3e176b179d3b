#pragma once
// How the main settings read back from their stored text. Stored values are outside input: a
// text that does not read gives nullopt, and the load then leaves its control as it was.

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
// Whether a list of `count` items takes the index (-1 selects nothing).
inline bool index_fits(int index, int count) { return index >= -1 && index < count; }

} // namespace SettingsRules
