// The device tree picker and the look-ups' window side on the real main window, offscreen.

#include "base/Twips.h"
#include "buffers/FileRecord.h"
#include "devices/Devices.h"
#include "platform/Dialogs.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each test gets a freshly built, shown main window with settings cleared and every message box
// routed to a recorder that answers OK, so message text can be checked without a modal dialog
// blocking the test.
class DeviceTreeGui : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before the window is built, so its start-up reads no settings left behind by an
        // earlier test.
        testenv::clearSettings();
        // Installed before the window exists, so a message raised during start-up is recorded too
        // rather than shown.
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m);
            return int(Dialogs::vbOK);
        });
        w = std::make_unique<MainWindow>();
        w->show();
        w->activateWindow();
        // ASSERT in SetUp stops the test here, since the visibility and focus checks below mean
        // nothing on an unexposed window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        // The window goes first and the handlers second, so anything it raises while closing still
        // reaches the recorder while the captured this is alive.
        w.reset();
        Dialogs::resetHandlers();
    }

    Form &f() { return w->form(); }
    QTreeWidget *tree() { return f().c.TreeViewDevice; }

    QTreeWidgetItem *node(const QString &key)
    {
        // QTreeWidgetItemIterator walks every item in pre-order, children of collapsed families
        // included, so model nodes are found without expanding; the first key match wins and
        // nullptr means no node has that key.
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (Devices::nodeKey(*it) == key)
                return *it;
        return nullptr;
    }

    // A mouse click on a node, as the operator makes it (the node becomes the selected one).
    void clickNode(QTreeWidgetItem *n)
    {
        tree()->scrollToItem(n);
        // visualItemRect is in viewport coordinates, which is why the click below goes to the
        // viewport and not to the tree widget itself.
        const QRect r = tree()->visualItemRect(n);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    std::unique_ptr<MainWindow> w;
    std::vector<Dialogs::MessageCall> messages;
};

} // namespace

TEST_F(DeviceTreeGui, StartUpBuildsCacheAndTree)
{
    // The cache is filled by the window's start-up.
    EXPECT_EQ(f().devices.Device_Cache.cell(c9_Model_Name, 0, 2), QStringLiteral("QMK25C84RC"));
    // The second argument is the row and the third the family table, as the engine rig reads it;
    // family 7 is filled in the cache even though the tree lists none of its models.
    EXPECT_EQ(f().devices.Device_Cache.cell(c9_Model_Name, 31, 7), QStringLiteral("QMK46F737U9"));

    // Hidden, with txtDevice shown; its size in twips.
    EXPECT_FALSE(tree()->isVisible());
    EXPECT_TRUE(f().c.txtDevice->isVisible());
    // Expected sizes go through the same twips conversion at the screen's logical DPI, so the
    // check holds whatever DPI the offscreen screen reports.
    const double dpi = tree()->screen()->logicalDotsPerInch();
    EXPECT_EQ(tree()->width(), Twips::toPixels(3250, dpi));
    EXPECT_EQ(tree()->height(), Twips::toPixels(3300, dpi));

    // Five family nodes, keys, captions and order.
    struct Family {
        const char *key;
        const char *text;
        int models;
        const char *first;
        const char *last;
    };
    // Compared by index, so the array order must match the tree's top-level order; models is the
    // expected child count and first and last are the keys of the first and last child.
    const Family families[] = {
        {"Family25C8xRC/RD+", "25C8xRC/RD+ 系列", 16, "QMK25C84RC", "QMK25LE843RD+"},
        {"Family49C9789", "49C9789 系列", 24, "QMK49C7889", "QMK49LE8789AD"},
        {"Family49C8147", "49C8147 系列", 29, "QMK49C8174", "49C/LE81xx Series"},
        {"Family25C843RD", "25C843RD 系列", 4, "QMK25C843RD", "QMK25LV82RD"},
        {"Family25LE843AD", "25LE843AD 系列", 5, "QMK25LE843AD", "QMK25LE89AD"},
    };
    // ASSERT, because the loop below reads exactly five top-level items.
    ASSERT_EQ(tree()->topLevelItemCount(), 5);
    int models = 0;
    for (int i = 0; i < 5; ++i) {
        const QTreeWidgetItem *fam = tree()->topLevelItem(i);
        EXPECT_EQ(Devices::nodeKey(fam), QString::fromUtf8(families[i].key));
        EXPECT_EQ(fam->text(0), QString::fromUtf8(families[i].text));
        // ASSERT per family, so child(0) and the last child are only read when the count is as
        // expected.
        ASSERT_EQ(fam->childCount(), families[i].models) << families[i].key;
        EXPECT_EQ(Devices::nodeKey(fam->child(0)), QString::fromLatin1(families[i].first));
        EXPECT_EQ(Devices::nodeKey(fam->child(fam->childCount() - 1)), QString::fromLatin1(families[i].last));
        for (int j = 0; j < fam->childCount(); ++j) {
            const QTreeWidgetItem *m = fam->child(j);
            // Model nodes use their name as both key and caption, unlike family nodes, whose keys
            // start with Family and whose captions differ.
            EXPECT_EQ(m->text(0), Devices::nodeKey(m)); // key and caption are the model name
            EXPECT_FALSE(Devices::nodeKey(m).startsWith(QLatin1String("Family")));
            EXPECT_EQ(m->childCount(), 0);
        }
        models += fam->childCount();
    }
    // 16 + 24 + 29 + 4 + 5 = 78 model nodes in all.
    EXPECT_EQ(models, 78);
    ASSERT_NE(node(QStringLiteral("QMK25C84RC")), nullptr);
    EXPECT_EQ(node(QStringLiteral("QMK25C84RC"))->parent(), tree()->topLevelItem(0));
    // Not listed: the larger block-4 models, blocks 5 to 7.
    EXPECT_EQ(node(QStringLiteral("QMK49C8143")), nullptr);
    EXPECT_EQ(node(QStringLiteral("QMK49C8367")), nullptr);
    EXPECT_EQ(node(QStringLiteral("QMK49C8978")), nullptr);
    EXPECT_EQ(node(QStringLiteral("QMK46F772")), nullptr);
}

TEST_F(DeviceTreeGui, Command3AndTextBoxClickShowTheTreeEscHidesIt)
{
    QTest::mouseClick(f().c.Command3, Qt::LeftButton);
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_FALSE(f().c.txtDevice->isVisible());
    // txtDevice's position is inside Frame1, so adding Frame1's offset puts the expected point in
    // the same parent coordinates as the tree.
    EXPECT_EQ(tree()->pos(), f().c.txtDevice->pos() + f().c.Frame1->pos());
    // Focus arrives through the event loop, so it is polled for up to two seconds instead of
    // checked at once.
    EXPECT_TRUE(testenv::waitUntil([&] { return tree()->hasFocus(); }, 2000));

    QTest::keyClick(tree(), Qt::Key_Escape);
    EXPECT_FALSE(tree()->isVisible());
    EXPECT_TRUE(f().c.txtDevice->isVisible());

    // Hiding again when already hidden changes nothing.
    w->devices().hide_device_tree();
    EXPECT_FALSE(tree()->isVisible());
    EXPECT_TRUE(f().c.txtDevice->isVisible());

    QTest::mouseClick(f().c.txtDevice, Qt::LeftButton);
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_FALSE(f().c.txtDevice->isVisible());
    // Other keys do nothing here.
    QTest::keyClick(tree(), Qt::Key_Down);
    QTest::keyClick(tree(), Qt::Key_A);
    EXPECT_TRUE(tree()->isVisible());
    QTest::keyClick(tree(), Qt::Key_Escape);
    EXPECT_FALSE(tree()->isVisible());
}

TEST_F(DeviceTreeGui, MovingTheFocusAwayHidesTheTree)
{
    w->devices().show_device_tree();
    ASSERT_TRUE(testenv::waitUntil([&] { return tree()->hasFocus(); }, 2000));
    // The tree hides on losing focus, which is handled in the event loop, hence the wait below.
    f().c.combCommPort->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(testenv::waitUntil([&] { return !tree()->isVisible(); }, 2000));
    EXPECT_TRUE(f().c.txtDevice->isVisible());
}

TEST_F(DeviceTreeGui, FamilyNodeClickChangesNothing)
{
    // Sentinel values in the text box, both buffers and a copy of the selected record, so any
    // change made by the click would show.
    f().c.txtDevice->setText(QStringLiteral("QMK25C84RC"));
    f().buffers.AP_File.Buffer[5] = 0x55;
    f().buffers.Data_File.Buffer[5] = 0x66;
    const DeviceRecord selected = f().devices.Selected_MCU;

    w->devices().show_device_tree();
    clickNode(node(QStringLiteral("Family49C8147")));
    // The click did reach the family node and make it current, so the checks below test that the
    // handler ignores it, not a missed click.
    EXPECT_EQ(Devices::nodeKey(tree()->currentItem()), QStringLiteral("Family49C8147"));
    EXPECT_EQ(f().c.txtDevice->text(), QStringLiteral("QMK25C84RC"));
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_EQ(f().buffers.AP_File.Buffer[5], char(0x55));
    EXPECT_EQ(f().buffers.Data_File.Buffer[5], char(0x66));
    EXPECT_TRUE(f().devices.Selected_MCU == selected);
}

TEST_F(DeviceTreeGui, ModelClickFillsTxtDeviceClearsBothBuffersHidesAndSetsUp)
{
    // Different offsets in each buffer plus In_Use set, so clearing of both buffers and the reset
    // of In_Use can each be seen.
    f().buffers.AP_File.Buffer[5] = 0x55;
    f().buffers.Data_File.Buffer[7] = 0x66;
    f().buffers.AP_File.In_Use = vb::True;

    w->devices().show_device_tree();
    QTreeWidgetItem *fam = node(QStringLiteral("Family49C8147"));
    // Expanded first, so the model row is laid out where the click lands.
    tree()->expandItem(fam);
    clickNode(node(QStringLiteral("QMK49C8149")));
    EXPECT_EQ(f().c.txtDevice->text(), QStringLiteral("QMK49C8149"));
    EXPECT_FALSE(tree()->isVisible());
    EXPECT_TRUE(f().c.txtDevice->isVisible());
    // The model set-up ran on the picked model, after both buffers were cleared.
    EXPECT_EQ(f().devices.Selected_MCU.Model_Name, QStringLiteral("QMK49C8149"));
    EXPECT_EQ(int(f().buffers.AP_File.Buffer[5]), 0);
    EXPECT_EQ(int(f().buffers.Data_File.Buffer[7]), 0);
    EXPECT_EQ(f().buffers.AP_File.In_Use, vb::False);
    EXPECT_EQ(w->devices().selected_device_key(), QStringLiteral("QMK49C8149"));

    // Picking the model already selected clears and sets up again.
    f().buffers.AP_File.Buffer[5] = 0x55;
    // Disabled beforehand, so finding it enabled afterwards shows the set-up ran again for the
    // same model.
    f().c.Timer3->setEnabled(false);
    w->devices().show_device_tree();
    clickNode(node(QStringLiteral("QMK49C8149")));
    EXPECT_EQ(int(f().buffers.AP_File.Buffer[5]), 0);
    EXPECT_TRUE(f().c.Timer3->Enabled()); // the set-up arms the deferred save
    EXPECT_FALSE(tree()->isVisible());
}

TEST_F(DeviceTreeGui, ModelClickWithoutTheModelSetUpStillPicks)
{
    // Until the model set-up is connected, the click does its own steps.
    ASSERT_TRUE(w->devices().select_device_node(QStringLiteral("QMK25LE89AD")));
    EXPECT_FALSE(tree()->isVisible()); // selecting by program raises no click
    // The click handler is called directly, acting on the node selected above.
    w->devices().TreeViewDevice_Click();
    EXPECT_EQ(f().c.txtDevice->text(), QStringLiteral("QMK25LE89AD"));
    EXPECT_FALSE(tree()->isVisible());
    // A block-7 model has no node, so selection fails.
    EXPECT_FALSE(w->devices().select_device_node(QStringLiteral("QMK46F772")));
}

TEST_F(DeviceTreeGui, SelectedModelChangeShowsTheIspRangeAtOnce)
{
    w->devices().show_device_tree();
    clickNode(node(QStringLiteral("QMK25C34RD+")));
    EXPECT_EQ(f().devices.Selected_MCU.Model_Name, QStringLiteral("QMK25C34RD+"));
    // 62464 is 0xF400, one above the F3FF the end box shows for this model; both boxes show four
    // hex digits.
    EXPECT_EQ(f().devices.Selected_MCU.ISP_Range_Start, 62464);
    EXPECT_EQ(f().c.txtISP_reange[0]->text(), QStringLiteral("0000"));
    EXPECT_EQ(f().c.txtISP_reange[1]->text(), QStringLiteral("F3FF"));
    EXPECT_FALSE(f().c.txtISP_reange[0]->hasFrame());
    EXPECT_FALSE(f().c.txtISP_reange[1]->hasFrame());

    w->devices().show_device_tree();
    tree()->expandItem(node(QStringLiteral("Family49C9789")));
    clickNode(node(QStringLiteral("QMK49C9789")));
    EXPECT_EQ(f().devices.Selected_MCU.ISP_Range_Start, 5120);
    EXPECT_EQ(f().c.txtISP_reange[1]->text(), QStringLiteral("07FF"));

    // 512 follows the last pick, a model of the 49C9789 family.
    EXPECT_EQ(f().devices.MCU_Block_Size, 512);

    // Filling another record (the detected chip's, the offline board's) leaves the range, the MCU
    // block and the emulator file of the selected model alone.
    DeviceRecord other;
    // A non-empty result means the model or ID was found; each call fills a record other than
    // Selected_MCU.
    EXPECT_FALSE(w->devices().load_device_by_name(QStringLiteral("QMK25C843RD"), other).isEmpty());
    EXPECT_FALSE(w->devices().load_device_by_name(QStringLiteral("QMK25C82RD"), f().devices.Detected_MCU).isEmpty());
    EXPECT_FALSE(w->devices().load_device_by_name_2(QStringLiteral("FF"), other).isEmpty());
    EXPECT_EQ(f().c.txtISP_reange[1]->text(), QStringLiteral("07FF"));
    EXPECT_EQ(f().devices.Selected_MCU.ISP_Range_Start, 5120);
    EXPECT_EQ(f().devices.MCU_Block_Size, 512);
    // An empty ROM name and false support flag are the values left by the picks above; the
    // look-ups must not change them.
    EXPECT_EQ(f().devices.ICE_ROM_Name, QString());
    EXPECT_EQ(f().devices.ICE_Supported, vb::False);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DeviceTreeGui, NotFoundShowsTheMessageAndLeavesTheRecord)
{
    Devices &d = w->devices();
    // This model is found by name even though the tree lists it nowhere.
    ASSERT_FALSE(d.load_device_by_name(QStringLiteral("QMK49C8978"), f().devices.Selected_MCU).isEmpty());
    const DeviceRecord before = f().devices.Selected_MCU;
    const QString box1 = f().c.txtISP_reange[1]->text();
    f().devices.MCU_Block_Size = 128; // as set_up_model_UI sets it before the look-up
    f().devices.ICE_Supported = vb::True;

    struct Case {
        const char *txtDevice;
        const char *key;
        vb::Integer english;
        const char *message;
    };
    // The name match is exact: case and a trailing blank both make a look-up fail, and an empty
    // name is not found either. The message quotes txtDevice, set here to the key, in Chinese or
    // English as English_Mode decides.
    const Case cases[] = {
        {"QMK46F772", "QMK46F772", 0, "找不到 MCU: QMK46F772"},                // block 7
        {"QMK46F772", "QMK46F772", 1, "Can not find the MCU: QMK46F772"},
        {"", "", 0, "找不到 MCU: "},                                           // empty model: not found
        {"QMK25C82RD ", "QMK25C82RD ", 0, "找不到 MCU: QMK25C82RD "},          // trailing blank
        {"qmk25c84rc", "qmk25c84rc", 0, "找不到 MCU: qmk25c84rc"},
    };
    for (const Case &c : cases) {
        messages.clear();
        f().app.English_Mode = c.english;
        f().c.txtDevice->setText(QString::fromUtf8(c.txtDevice));
        // An empty string is the not-found result, and the record passed in is left as it was.
        EXPECT_EQ(d.load_device_by_name(QString::fromUtf8(c.key), f().devices.Selected_MCU), QString()) << c.key;
        ASSERT_EQ(messages.size(), 1u) << c.key;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].buttons, int(Dialogs::vbOKOnly));
        EXPECT_EQ(messages[0].title, QStringLiteral("QMK-ISP V100"));
        // Record, block size, ICE flag and ISP end box all keep their values before the failed
        // look-up.
        EXPECT_TRUE(f().devices.Selected_MCU == before) << c.key;
        EXPECT_EQ(f().devices.MCU_Block_Size, 128);
        EXPECT_EQ(f().devices.ICE_Supported, vb::True);
        EXPECT_EQ(f().c.txtISP_reange[1]->text(), box1);
    }
    f().app.English_Mode = 0;

    // The chip-ID look-up: the message names txtDevice too.
    messages.clear();
    f().c.txtDevice->setText(QStringLiteral("QMK49C8149"));
    DeviceRecord board;
    // Found by chip ID: the ID itself comes back and the record is filled with that chip's model.
    EXPECT_EQ(d.load_device_by_name_2(QStringLiteral("F30C"), board), QStringLiteral("F30C"));
    EXPECT_EQ(board.Model_Name, QStringLiteral("QMK49C8149"));
    // F402 is not found, so an empty string comes back and one message quotes the text box's model
    // rather than the ID.
    EXPECT_EQ(d.load_device_by_name_2(QStringLiteral("F402"), board), QString());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("找不到 MCU: QMK49C8149"));
}

TEST_F(DeviceTreeGui, WindowSideOfTheModelRules)
{
    Devices &d = w->devices();
    vb::Integer table = 0, row = 0;
    // The name is returned and the family table and row are written through the reference
    // arguments: E105 is family 6, row 4.
    EXPECT_EQ(d.find_device_by_ID(QStringLiteral("E105"), table, row), QStringLiteral("QMK49C8978"));
    EXPECT_EQ(table, 6);
    EXPECT_EQ(row, 4);

    f().devices.Selected_MCU.Family = 0;
    f().c.txtDevice->setText(QStringLiteral("QMK25C81PCA"));
    // With a family-0 record and a PCA name in the text box, the flag argument alone switches the
    // result between 40 and 32.
    EXPECT_EQ(d.is_PCA_model(true), 40);
    EXPECT_EQ(d.is_PCA_model(false), 32);

    f().c.txtDevice->setText(QStringLiteral("QMK25C84RC"));
    f().buffers.AP_File.Last_Index = 512;
    // The same image end of 512 gives 2 blocks under firmware C 2.8 and 30 under 2.6, so the
    // firmware version decides the count as well as Last_Index.
    EXPECT_EQ(d.get_erase_block_count(QStringLiteral("C"), QStringLiteral("2.8")), 2);
    EXPECT_EQ(d.get_erase_block_count(QStringLiteral("C"), QStringLiteral("2.6")), 30);

    // show_ISP_range as save_main_settings calls it.
    ASSERT_FALSE(d.load_device_by_name(QStringLiteral("QMK25LE843AD"), f().devices.Selected_MCU).isEmpty());
    // The end box is emptied first, so the FBFF below can only come from show_ISP_range; 64512 is
    // 0xFC00.
    f().c.txtISP_reange[1]->setText(QString());
    d.show_ISP_range();
    EXPECT_EQ(f().devices.Selected_MCU.ISP_Range_Start, 64512);
    EXPECT_EQ(f().c.txtISP_reange[1]->text(), QStringLiteral("FBFF"));
}
