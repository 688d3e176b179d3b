// The port settings between runs: the user command's, the ISP-demo download's and the
// terminal's. A stored value the control cannot take gives it the key's default, and nothing
// writes a value that would not load back.

#include "debug/Debug.h"

#include "debug/TerminalRules.h"
#include "form/ListSetting.h"
#include "form/SettingsRules.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

namespace {

// Reads a key from the "Settings" section under the application name; def is returned when the key
// is absent.
QString get(const QString &key, const QString &def)
{
    return SettingsStore::GetSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"), key, def);
}

void put(const QString &key, const QString &value)
{
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"), key, value);
}

// One combo box, the key it is stored under, and the default index handed to ListSetting.
struct ComboKey {
    QComboBox *box;
    const char *key;
    int def;
};

// Loads in vector order, so a box earlier in the list changes first.
void loadCombos(const std::vector<ComboKey> &keys)
{
    for (const ComboKey &k : keys)
        ListSetting::load(k.box, k.key, k.def);
}

void saveCombos(const std::vector<ComboKey> &keys)
{
    for (const ComboKey &k : keys)
        ListSetting::save(k.box, k.key, k.def);
}

// The defaults are list indices, not the values the lists show.
std::vector<ComboKey> userCodeKeys(const Controls &c)
{
    return {{c.cobUserCodeBaud, "UserCodeBaud", 2},
            {c.cobUserCodeParity, "UserCodeParity", 2},
            {c.cobUserCodeDataBits, "UserCodeDataBits", 0},
            {c.cobUserCodeStopBits, "UserCodeStopBits", 0}};
}

std::vector<ComboKey> demoKeys(const Controls &c)
{
    return {{c.cob_DEMO_DownLoad_Baud, "ISP_DEMO_DownLoad_Baud", 2},
            {c.cob_DEMO_DownLoad_Parity, "ISP_DEMO_DownLoad_Parity", 0},
            {c.cob_DEMO_DownLoad_DataBits, "ISP_DEMO_DownLoad_DataBits", 0},
            {c.cob_DEMO_DownLoad_StopBits, "ISP_DEMO_DownLoad_StopBits", 0},
            {c.cob_DEMO_UserCode_Baud, "ISP_DEMO_UserCodeBaud", 2},
            {c.cob_DEMO_UserCode_Parity, "ISP_DEMO_UserCodeParity", 0},
            {c.cob_DEMO_UserCode_DataBits, "ISP_DEMO_UserCodeDataBits", 0},
            {c.cob_DEMO_UserCode_StopBits, "ISP_DEMO_UserCodeStopBits", 0}};
}

std::vector<ComboKey> terminalKeys(const Controls &c)
{
    return {{c.com_Debug_COM, "DebugCOM", 0},
            {c.com_Debug_Baud, "DebugBaud", 2},
            {c.com_Debug_DataBits, "DebugDataBits", 0},
            {c.com_Debug_ParityCheck, "DebugParity", 2},
            {c.com_Debug_StopBits, "DebugStopBits", 0}};
}

// Example: indexed("texSpreadSend_", 3) gives "texSpreadSend_3".
QString indexed(const char *key, int i)
{
    return QLatin1String(key) + QString::number(i);
}

} // namespace

// The send box's text on a first run: the usage text's example, which hex mode sends as is.
const char *const Debug::kDefaultSendText = "12 34 AB CD FF";

void Debug::load_user_code_port_settings()
{
    loadCombos(userCodeKeys(f.c));
}

void Debug::save_user_code_port_settings()
{
    saveCombos(userCodeKeys(f.c));
}

void Debug::load_ISP_demo_port_settings()
{
    loadCombos(demoKeys(f.c));
}

void Debug::save_ISP_demo_port_settings()
{
    saveCombos(demoKeys(f.c));
}

void Debug::load_terminal_settings()
{
    Controls &c = f.c;
    loadCombos(terminalKeys(c));
    // Setting the texts runs their change handlers, which take the periods up.
    c.texSendCycle->setText(get(QStringLiteral("texSendCycle"), QStringLiteral("1000")));
    // A first run fills the send box with kDefaultSendText.
    c.texSend->setText(get(QStringLiteral("texSendText"), QString::fromLatin1(kDefaultSendText)));
    c.texSpreadSendCycle->setText(get(QStringLiteral("texSpreadSendCycle"), QStringLiteral("1000")));
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i) {
        // Only a stored value that parses to 1 checks the box. "0", other numbers and unparsable
        // text leave it unchecked.
        const auto v = SettingsRules::integer_index(get(indexed("cheSpreadHex_", i), QStringLiteral("0")));
        c.cheSpreadHex[i]->setChecked(v && *v == 1);
    }
    // Entries with no stored text come up empty, and the round-robin send then skips them.
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i)
        c.texSpreadSend[i]->setText(get(indexed("texSpreadSend_", i), QString()));
}

void Debug::save_terminal_settings()
{
    const Controls &c = f.c;
    saveCombos(terminalKeys(c));
    // Stored as "1" or "0".
    put(QStringLiteral("DebugAutoOpenPort"), c.che_AutoOpenPort->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Both option buttons are stored, each in the text form CStrBool gives.
    put(QStringLiteral("optHexSend_0"), vb::CStrBool(vb::fromBool(c.optHexSend[0]->isChecked())));
    put(QStringLiteral("optHexSend_1"), vb::CStrBool(vb::fromBool(c.optHexSend[1]->isChecked())));
    put(QStringLiteral("texSendCycle"), c.texSendCycle->text());
    put(QStringLiteral("texSendText"), c.texSend->text());
    put(QStringLiteral("texSpreadSendCycle"), c.texSpreadSendCycle->text());
    // Keys run from cheSpreadHex_0 to cheSpreadHex_24 when kSpreadEntries is 25, matching the
    // names the load reads.
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i)
        put(indexed("cheSpreadHex_", i), c.cheSpreadHex[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < TerminalRules::kSpreadEntries; ++i)
        put(indexed("texSpreadSend_", i), c.texSpreadSend[i]->text());
}

// The user command's lists load first, then the ISP demo's, then the terminal's lists and texts.
void Debug::loadPortSettings()
{
    load_user_code_port_settings();
    load_ISP_demo_port_settings();
    load_terminal_settings();
}
