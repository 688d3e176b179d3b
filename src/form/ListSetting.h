#pragma once
// A list's selected index kept under a key of the "Settings" section. Every loader and saver of a
// list index goes through here, so a list always comes back from the store with an item selected
// and no saver writes -1 (which would lose the setting on every later start).

class QComboBox;

namespace ListSetting {

// How the stored text reads as an index.
enum class Read {
    Integer,       // the whole text is an integer
    LeadingNumber, // the text's leading number ("" and "abc" read 0)
};

// Selects the stored item; an absent key, a text that does not read or an index outside the list
// selects the key's default item.
void load(QComboBox *box, const char *key, int defaultIndex, Read read = Read::Integer);
// Writes the selected index, or the key's default when nothing is selected.
void save(const QComboBox *box, const char *key, int defaultIndex);

} // namespace ListSetting
