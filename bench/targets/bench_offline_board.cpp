// The offline board job's speed, each figure as a ratio to the wire time of its download
// (firmware 17: 368 blocks of 128 bytes, 143 bytes out and 9 back each, 10 bits a byte at
// 115200): a full image build (64 KB record, auto-increment on), and the board download from the
// window against the board peer pacing every byte both ways.

#include "window/MainWindow.h"
#include "devices/Devices.h"
#include "peers/BoardPeer.h"
#include "peers/PeerTransport.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "targets/OfflineBoard.h"
#include "targets/OfflineImage.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The wire time is worked out from the figures in the header: 368 blocks × (143 + 9) bytes = 55936
// bytes, × 10 bits = 559360 bits, / 115200 bit/s ≈ 4.856 s. Both printed ratios divide by this
// value, so it must change if the firmware's block count or frame sizes change.
constexpr double kWireSeconds = 368.0 * (143 + 9) * 10 / 115200.0;

// Repeats the whole offline-image build 50 times and returns the mean seconds per build. The code
// record is filled with a fixed byte pattern once, outside the timing, and every run builds a new
// file record from it. The one image buffer is reused, and every step of a run writes into it
// again.
double buildSeconds()
{
    FileRecord ap = FileRecords::makeCodeRecord();
    for (int i = 0; i < ap.Buffer.size(); ++i)
        ap.Buffer[i] = char(i * 7 + 3);
    // 0xFFFF marks the whole 64 KB code record as in use, so each build handles the largest
    // record.
    ap.Last_Index = 0xFFFF;
    DeviceRecord m;
    m.Family = 7;
    m.Chip_ID = QStringLiteral("F701");
    m.AP_End = 0xEFFF;
    m.Data_Start = 0xF000;
    m.Data_End = 0xF3FF;
    OfflineImage::AutoIncreaseInput in;
    in.enabled = true;
    in.addressText = QStringLiteral("0103");
    in.countText = QStringLiteral("4");
    in.incrementText = QStringLiteral("1");
    in.format = 0;
    in.nextValue = QStringLiteral("1000");
    in.increment = 1;
    in.limitText = QStringLiteral("1000");
    const int runs = 50;
    QByteArray image(OfflineImage::kImageSize, '\0');
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i) {
        FileRecord rec = OfflineImage::make_file_buffer(ap, FileRecords::makeDataRecord(), m);
        OfflineImage::write_download_limit(image, in.limitText);
        OfflineImage::write_auto_increase_block(image, rec, in);
        // Declared inside the loop, so every build starts from the same 65536 and no run inherits
        // whatever the header step leaves in it.
        vb::Long capacity = 65536;
        OfflineImage::build_offline_header(image, rec, OfflineImage::HeaderInput{m, nullptr, {}, 512}, capacity);
        OfflineImage::write_block_CRC_table(image, rec);
        OfflineImage::copy_segments_to_image(image, rec);
    }
    // Total nanoseconds / 1e9 / runs gives seconds per build; for example, 25 ms over 50 runs
    // gives 0.5 ms.
    return t.nsecsElapsed() / 1e9 / runs;
}

// Drives a real board download from the window against a paced in-process board and returns the
// seconds from the first download command to the end of the click. It returns 0 when no such
// command arrives. lateNs receives the pacer's worst lateness.
double downloadSeconds(qint64 &lateNs)
{
    InProcessTransport wire(QStringLiteral("bench-board"));
    // Saved before the window is built, and index 0 of the port combo is chosen below.
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                               QStringLiteral("COM1"), wire.device());
    BoardPeer board(wire);
    board.config().wakeUpsBeforeAnswer = 0;
    board.setPaced(true);
    // Every message box answers OK and beeps do nothing, so the download runs without anyone at
    // the keyboard.
    Dialogs::setMessageHandler([](const Dialogs::MessageCall &) { return int(Dialogs::vbOK); });
    Dialogs::setBeepHandler([] {});
    MainWindow w;
    Form &f = w.form();
    f.c.combCommPort->setCurrentIndex(0);
    f.c.txtDevice->setText(QStringLiteral("QMK25C86RC"));
    w.devices().load_device_by_name(QStringLiteral("QMK25C86RC"), f.devices.Selected_MCU);
    // 0x6000 = 24576 bytes of the same pattern used in the image build, with Last_Index 0x5FFF as
    // the last filled byte.
    for (int i = 0; i < 0x6000; ++i)
        f.buffers.AP_File.Buffer[i] = char(i * 7 + 3);
    f.buffers.AP_File.Last_Index = 0x5FFF;
    f.buffers.Code_File_Loaded = vb::True;
    f.c.txt_download_max->setText(QStringLiteral("1000"));
    QElapsedTimer t;
    bool started = false;
    // The timer starts at the first command coded 0x00 or 0x30. Building the window and loading
    // the model therefore stay out of the measured time, and the started flag keeps later commands
    // from restarting it.
    QObject::connect(&board, &BoardPeer::commandReceived, &board, [&](const BoardPeer::CommandRecord &r) {
        if (!started && (r.code == 0x00 || r.code == 0x30)) {
            started = true;
            t.start();
        }
    });
    // The results are read straight after this call, so the download has to be finished by the
    // time the click handler returns.
    w.board().comTJXZ_Click();
    lateNs = board.worstLatenessNs();
    // A block count other than 368 no longer matches the wire time, so the ratio printed below is
    // suspect. It is still printed.
    if (board.blocks().size() != 368)
        std::printf("unexpected: %zu blocks\n", board.blocks().size());
    return started ? t.nsecsElapsed() / 1e9 : 0;
}

} // namespace

// XDG_CONFIG_HOME points at a temporary directory before QApplication exists. The port saved by
// downloadSeconds therefore goes into a directory that is removed at exit.
int main(int argc, char **argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const double build = buildSeconds();
    qint64 late = 0;
    const double download = downloadSeconds(late);
    std::printf("wire time of the download: %.3f s\n", kWireSeconds);
    // The percentage is the build time over the wire time; for example, 0.5 ms / 4.856 s ≈ 0.010
    // %.
    std::printf("image build: %.2f ms = %.3f %% of the wire time (goal under 1 %%)\n", build * 1e3,
                100.0 * build / kWireSeconds);
    std::printf("board download: %.3f s = %.3fx the wire time (goal within 1.2x); pacer lateness at worst %.2f ms\n",
                download, download / kWireSeconds, late / 1e6);
    return 0;
}
