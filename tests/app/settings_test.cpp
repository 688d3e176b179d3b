#include "app/MainSettings.h"
#include "form/SettingsRules.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kApp = QString::fromLatin1(SettingsStore::kAppName);

QString stored(const char *key)
{
    return SettingsStore::GetSetting(kApp, "Settings", QString::fromUtf8(key), "<absent>");
}

void store(const char *key, const QString &value)
{
    SettingsStore::SaveSetting(kApp, "Settings", QString::fromUtf8(key), value);
}

void sendFocus(QWidget *w, QEvent::Type type)
{
    QFocusEvent e(type);
    QCoreApplication::sendEvent(w, &e);
}

struct KeyValue {
    const char *key;
    const char *value;
};

// Every main key as the first save after a start with an empty store writes it.
// clang-format off
const KeyValue kFirstSave[] = {
    // key                         value
    {"DeviceProducts",             "QMK25C84RC"},
    {"安全锁",                      "0"},   // the default model's panel: 12T selected
    {"fillbyte",                   "00"},
    {"COM_port",                   "0"},
    {"BaudMin",                    "2"},
    {"BeepYesNo",                  "True"},
    {"Dalay_ReDownLoad",           "4"},
    {"Write_OK_Count",             "0"},
    {"pin_for_485",                "True"},
    {"pin_address_for_485",        "0"},
    {"logic_of_control_485",       "True"},
    {"pin_External_WDT",           "True"},
    {"pin_address_External_WDT",   "1"},
    {"WDT_Prescalar",              "7"},
};

// A store of non-default values, each in the form the save writes back.
const KeyValue kNonDefault[] = {
    // key                         value
    {"DeviceProducts",             "QMK49C8143"},
    {"安全锁",                      "0"},   // the panel laid out at start-up: the defaults of the model
    {"COM_port",                   "15"},
    {"BaudMin",                    "3"},
    {"BeepYesNo",                  "False"},
    {"Dalay_ReDownLoad",           "8"},
    {"Write_OK_Count",             "1234"},
    {"pin_for_485",                "False"},
    {"pin_address_for_485",        "14"},
    {"logic_of_control_485",       "False"},
    {"pin_External_WDT",           "False"},
    {"pin_address_External_WDT",   "9"},
};
// clang-format on

// The settings warnings that reach standard error.
QStringList g_settingsWarnings;
void catchSettingsWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("qmk.settings"))
        g_settingsWarnings << text;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct SettingsFixture : ::testing::Test {
    void SetUp() override
    {
        testenv::clearSettings();
        // Stored pin lists that agree raise the same-pin warning; it is answered here.
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m.text);
            return int(Dialogs::vbOK);
        });
    }
    void TearDown() override { Dialogs::resetHandlers(); }
    std::vector<QString> messages;

    // Opens the window and waits for the save that start-up itself schedules.
    std::unique_ptr<MainWindow> openAndSettle(int *saves = nullptr)
    {
        auto w = std::make_unique<MainWindow>();
        QSignalSpy spy(&w->settings(), &MainSettings::saved);
        EXPECT_TRUE(testenv::waitUntil([&] { return spy.count() > 0; }, 2000));
        testenv::pump(700); // no second save follows
        if (saves)
            *saves = static_cast<int>(spy.count());
        return w;
    }

    // Opens the window and saves at once, as the tick would.
    std::unique_ptr<MainWindow> openAndSave()
    {
        auto w = std::make_unique<MainWindow>();
        w->settings().Timer3_Timer();
        return w;
    }
};

} // namespace

TEST_F(SettingsFixture, EmptyStoreGivesEveryDefaultAndStartUpSavesOnce)
{
    int saves = 0;
    auto w = openAndSettle(&saves);
    EXPECT_EQ(saves, 1);
    const Controls &c = w->form().c;
    EXPECT_EQ(c.txtDevice->text(), "QMK25C84RC");
    EXPECT_EQ(c.combCommPort->currentText(), "COM1");
    EXPECT_EQ(c.cobBaudMin->currentText(), "2400");
    EXPECT_TRUE(c.optBeepYes->isChecked());
    EXPECT_EQ(c.comDalay_ReDownLoad->currentText(), "5");
    EXPECT_EQ(c.txtWrite_OK_Count->text(), "0");
    EXPECT_TRUE(c.opt_485_pin[0]->isChecked());
    EXPECT_EQ(c.comb_485_pin->currentText(), "P1.0");
    EXPECT_TRUE(c.opt_485_logic[0]->isChecked());
    EXPECT_TRUE(c.opt_External_WDT[0]->isChecked());
    EXPECT_EQ(c.comb_External_WDT->currentText(), "P1.1");
    EXPECT_EQ(c.comb_WDT->currentText(), "P0.0");
    // The panel laid out after the load puts the section defaults back over "安全锁" 2.
    EXPECT_FALSE(c.Option1[0]->isChecked());
    EXPECT_TRUE(c.Option0[1]->isChecked());
    for (const auto &kv : kFirstSave)
        EXPECT_EQ(stored(kv.key), QString::fromUtf8(kv.value)) << kv.key;
}

TEST_F(SettingsFixture, EveryKeyRoundTrips)
{
    for (const auto &kv : kNonDefault)
        store(kv.key, QString::fromUtf8(kv.value));
    auto w = openAndSave();
    const Controls &c = w->form().c;
    // A model the tree does not hold stays the model in use.
    EXPECT_EQ(c.txtDevice->text(), "QMK49C8143");
    EXPECT_EQ(c.combCommPort->currentText(), "COM16");
    EXPECT_EQ(c.cobBaudMin->currentText(), "1200");
    EXPECT_TRUE(c.optBeepNo->isChecked());
    EXPECT_EQ(c.comDalay_ReDownLoad->currentText(), "1");
    EXPECT_TRUE(c.opt_485_pin[1]->isChecked());
    EXPECT_EQ(c.comb_485_pin->currentText(), "P3.7");
    EXPECT_TRUE(c.opt_485_logic[1]->isChecked());
    EXPECT_TRUE(c.opt_External_WDT[1]->isChecked());
    EXPECT_EQ(c.comb_External_WDT->currentText(), "P3.1");
    for (const auto &kv : kNonDefault)
        EXPECT_EQ(stored(kv.key), QString::fromUtf8(kv.value)) << kv.key;
}

TEST_F(SettingsFixture, BadStoredValuesFallBackOrKeepTheControl)
{
    struct Case {
        const char *key;
        const char *value;
        const char *savedAs;
        QComboBox *Controls::*list = nullptr; // the list the key fills, with the item it shows
        const char *listShows = nullptr;
        const char *modelShown = nullptr; // the model box after start-up, where it matters
    };
    // A list index the list does not have selects the key's default item.
    // clang-format off
    const Case cases[] = {
        // key                        stored    written back
        {"COM_port",                  "40",     "0",  &Controls::combCommPort, "COM1"},
        {"COM_port",                  "abc",    "0",  &Controls::combCommPort, "COM1"}, // no leading number reads 0
        {"COM_port",                  "-7",     "0",  &Controls::combCommPort, "COM1"},
        {"COM_port",                  "3x",     "3",  &Controls::combCommPort, "COM4"},
        {"BaudMin",                   "9",      "2",  &Controls::cobBaudMin, "2400"},
        {"BaudMin",                   "1e9",    "2",  &Controls::cobBaudMin, "2400"},
        {"BaudMin",                   "-1",     "2",  &Controls::cobBaudMin, "2400"}, // no selection stored by an old saver
        {"Dalay_ReDownLoad",          "x",      "4",  &Controls::comDalay_ReDownLoad, "5"},
        {"Dalay_ReDownLoad",          "9",      "4",  &Controls::comDalay_ReDownLoad, "5"},
        {"Dalay_ReDownLoad",          "-1",     "4",  &Controls::comDalay_ReDownLoad, "5"},
        {"Dalay_ReDownLoad",          "0",      "0",  &Controls::comDalay_ReDownLoad, "9"},
        {"pin_address_for_485",       "15",     "0",  &Controls::comb_485_pin, "P1.0"},
        {"pin_address_External_WDT",  "",       "1",  &Controls::comb_External_WDT, "P1.1"},
        {"pin_address_External_WDT",  "-1",     "1",  &Controls::comb_External_WDT, "P1.1"},
        {"BeepYesNo",                 "true",   "False"}, // only "True" exactly means a beep
        {"pin_for_485",               "maybe",  "True"},  // the pair keeps its design choice, the first
        {"pin_for_485",               "0",      "False"},
        {"pin_for_485",               "-3",     "True"},
        {"安全锁",                     "zz",     "0"},
        {"DeviceProducts",            "",       "QMK25C84RC", nullptr, nullptr, "QMK25C84RC"}, // no model: the default one
        {"DeviceProducts",            "   ",    "QMK25C84RC", nullptr, nullptr, "QMK25C84RC"},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.key) + " = " + k.value);
        testenv::clearSettings();
        store(k.key, QString::fromUtf8(k.value));
        auto w = openAndSave();
        EXPECT_EQ(stored(k.key), QString::fromUtf8(k.savedAs));
        if (k.list) {
            EXPECT_EQ((w->form().c.*k.list)->currentText(), QString::fromUtf8(k.listShows));
        }
        if (k.modelShown) {
            EXPECT_EQ(w->form().c.txtDevice->text(), QString::fromUtf8(k.modelShown));
        }
    }
}

TEST_F(SettingsFixture, AListWithNoSelectionIsSavedAsItsKeysDefault)
{
    struct Case {
        QComboBox *Controls::*list;
        const char *key;
        const char *savedAs;
    };
    // clang-format off
    const Case cases[] = {
        // list                               key                          written
        {&Controls::combCommPort,             "COM_port",                  "0"},
        {&Controls::cobBaudMin,               "BaudMin",                   "2"},
        {&Controls::comDalay_ReDownLoad,      "Dalay_ReDownLoad",          "4"},
        {&Controls::comb_485_pin,             "pin_address_for_485",       "0"},
        {&Controls::comb_External_WDT,        "pin_address_External_WDT",  "1"},
        {&Controls::comWDT_Prescalar,         "WDT_Prescalar",             "7"}, // the item start-up selects
    };
    // clang-format on
    for (const Case &k : cases)
        store(k.key, "1"); // not the default, so a write of the default shows
    auto w = openAndSave();
    Controls &c = w->form().c;
    for (const Case &k : cases)
        (c.*k.list)->setCurrentIndex(-1);
    w->settings().Timer3_Timer();
    for (const Case &k : cases)
        EXPECT_EQ(stored(k.key), QString::fromUtf8(k.savedAs)) << k.key;
}

TEST_F(SettingsFixture, SafetyLockSelectsOnlyTheRowsOfItsBits)
{
    struct Case {
        const char *text;
        bool option0, option1, option2;
    };
    // clang-format off
    const Case cases[] = {
        // text  Option0 Option1 Option2
        {"5",    true,   false,  true},
        {"9",    true,   false,  true},   // above 3 selects Option0, then the two low bits count
        {"2",    false,  true,   false},
        {"7",    true,   true,   true},
        {"3x",   false,  true,   true},   // the leading number
        {"",     false,  false,  false},
        {"-1",   false,  true,   true},
    };
    // clang-format on
    for (const Case &k : cases) {
        auto s = SettingsRules::decode_safety_lock(k.text);
        EXPECT_EQ(s.Option0, k.option0) << k.text;
        EXPECT_EQ(s.Option1, k.option1) << k.text;
        EXPECT_EQ(s.Option2, k.option2) << k.text;
    }

    // On the window: "5" selects the first buttons of Option0 and Option2 and leaves Option1
    // (a model of family 3 to 5 shows all three rows). The panel laid out at start-up after the
    // load puts the defaults back, so the state lasts only from a later load to the next layout.
    store("DeviceProducts", "QMK49C8143");
    store("安全锁", "5");
    auto w = openAndSave();
    const Controls &c = w->form().c;
    EXPECT_FALSE(c.Option2[0]->isChecked());
    store("安全锁", "5");
    w->settings().load_main_settings();
    EXPECT_TRUE(c.Option0[0]->isChecked());
    EXPECT_FALSE(c.Option1[0]->isChecked());
    EXPECT_TRUE(c.Option2[0]->isChecked());
    w->settings().save_main_settings();
    EXPECT_EQ(stored("安全锁"), "5");
}

TEST_F(SettingsFixture, EveryChangeArmsOneDeferredWrite)
{
    auto w = openAndSettle();
    Controls &c = w->form().c;
    QSignalSpy spy(&w->settings(), &MainSettings::saved);

    // Several changes of different controls before the tick: one write.
    c.combCommPort->setCurrentIndex(3);
    c.cobBaudMin->setCurrentIndex(0);
    c.optBeepNo->setChecked(true);
    c.comDalay_ReDownLoad->setCurrentIndex(0);
    c.comb_External_WDT->setCurrentIndex(5);
    EXPECT_TRUE(c.Timer3->Enabled());
    EXPECT_TRUE(testenv::waitUntil([&] { return spy.count() > 0; }, 2000));
    testenv::pump(700);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(stored("COM_port"), "3");
    EXPECT_EQ(stored("BaudMin"), "0");
    EXPECT_EQ(stored("BeepYesNo"), "False");
    EXPECT_EQ(stored("Dalay_ReDownLoad"), "0");
    EXPECT_EQ(stored("pin_address_External_WDT"), "5");

    // Each setting control alone arms the save, on a click as much as on any other change.
    struct Change {
        const char *what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"beep on", [&] { c.optBeepYes->setChecked(true); }},
        {"RS-485 pin", [&] { c.opt_485_pin[1]->setChecked(true); }},
        {"RS-485 logic", [&] { c.opt_485_logic[1]->setChecked(true); }},
        {"RS-485 pin list", [&] { c.comb_485_pin->setCurrentIndex(2); }},
        {"watchdog", [&] { c.opt_External_WDT[1]->setChecked(true); }},
        {"count", [&] { c.txtWrite_OK_Count->setText("7"); }},
        {"port list focus", [&] { sendFocus(c.combCommPort, QEvent::FocusIn); }},
        {"port list leaving", [&] { sendFocus(c.combCommPort, QEvent::FocusOut); }},
        {"delay list leaving", [&] { sendFocus(c.comDalay_ReDownLoad, QEvent::FocusOut); }},
        {"beep-on leaving", [&] { sendFocus(c.optBeepYes, QEvent::FocusOut); }},
        {"debug port auto-open", [&] { c.che_AutoOpenPort->setChecked(!c.che_AutoOpenPort->isChecked()); }},
    };
    for (const Change &ch : changes) {
        c.Timer3->setEnabled(false);
        ch.apply();
        EXPECT_TRUE(c.Timer3->Enabled()) << ch.what;
    }
}

TEST_F(SettingsFixture, AFileThatCannotBeReadOrWrittenIsToldOnceAtStartUp)
{
    struct Case {
        const char *what;
        std::function<void(const QString &file)> make;
        QString told; // the first line in the status log; empty: nothing is told
    };
    const Case cases[] = {
        {"a folder in the file's place", [](const QString &file) { QDir().mkpath(file); },
         QStringLiteral("Can not read or write the settings file: / 无法读写设置文件:")},
        {"a broken section header", [](const QString &file) { writeFile(file, "[Settings]\r\nBeepYesNo=False\r\n[Broken\r\n"); },
         QStringLiteral("Can not read the settings file: / 无法读取设置文件:")},
        {"a link to a file of /sys, which root cannot write either",
         [](const QString &file) {
             QDir().mkpath(QFileInfo(file).absolutePath());
             ASSERT_TRUE(QFile::link(QStringLiteral("/sys/devices/system/cpu/possible"), file));
         },
         QStringLiteral("Can not write the settings file: / 无法写入设置文件:")},
        {"a good file", [](const QString &file) { writeFile(file, "[Settings]\r\nBeepYesNo=False\r\n"); }, QString()},
    };
    const QtMessageHandler previous = qInstallMessageHandler(catchSettingsWarning);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        testenv::clearSettings();
        const QString file = SettingsStore::fileName();
        SettingsStore::reset();
        k.make(file);
        g_settingsWarnings.clear();
        auto w = openAndSettle(); // the start-up save has been tried as well
        const QString log = w->form().c.textMsg->Text();
        if (k.told.isEmpty()) {
            EXPECT_FALSE(log.contains(QStringLiteral("settings file"))) << log.toStdString();
            EXPECT_TRUE(g_settingsWarnings.isEmpty());
            continue;
        }
        EXPECT_EQ(log.count(k.told + QStringLiteral("\r\n") + file + QStringLiteral("\r\n")), 1) << log.toStdString();
        ASSERT_EQ(g_settingsWarnings.size(), 1);
        EXPECT_TRUE(g_settingsWarnings[0].startsWith(k.told + QStringLiteral("\n") + file + QStringLiteral("\n")))
            << g_settingsWarnings[0].toStdString();
    }
    qInstallMessageHandler(previous);
    testenv::clearSettings();
}
