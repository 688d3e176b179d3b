#include "app/MainWindow.h"
#include "app/Shell.h"
#include "support/TestEnv.h"

#include <QPushButton>
#include <gtest/gtest.h>

TEST(Window, StartsIdle)
{
    testenv::clearSettings();
    MainWindow w;
    Form &f = w.form();
    EXPECT_FALSE(f.c.comStop_Download->isEnabled());
    EXPECT_TRUE(f.c.comDownload[0]->isEnabled());
    EXPECT_EQ(f.app.UI_Mode, 0);
}
