/*
 * Runs every test against a throwaway settings folder: main points XDG_CONFIG_HOME at a temporary
 * directory before the QApplication exists, and clearSettings empties it between tests. Tests run
 * offscreen unless QT_QPA_PLATFORM is already set.
 */
#include "support/TestEnv.h"

#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QTemporaryDir *g_config = nullptr;
}

namespace testenv {

QString configDir()
{
    return g_config->path();
}

void clearSettings()
{
    // The cache is dropped as well as the folder, so the next read starts from an empty store.
    SettingsStore::reset();
    QDir dir(g_config->path());
    dir.removeRecursively();
    QDir().mkpath(g_config->path());
}

} // namespace testenv

int main(int argc, char **argv)
{
    // Before the first settings access: the store lands under $XDG_CONFIG_HOME.
    QTemporaryDir config;
    g_config = &config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    SettingsStore::reset();
    return rc;
}
