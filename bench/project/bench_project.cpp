// Saving and loading a project with full 64 KB code and data buffers on the real window
// (offscreen), side by side with writing and reading the same bytes as a plain file. Medians and
// ratios are printed; the settings go to a temporary folder.

#include "window/MainWindow.h"
#include "app/ModelSetup.h"
#include "app/Shell.h"
#include "platform/Dialogs.h"
#include "project/ProjectFiles.h"
#include "project/ProjectReader.h"
#include "project/WindowProjectControls.h"
#include "buffers/Buffers.h"
#include "options/OptionPanel.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs step the given number of times and returns the middle of the sorted times. With 30 runs
// that is index 15, the upper of the two middle ones.
double medianMs(int runs, const std::function<void()> &step)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        step();
        v.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Fills all 64 KB with a pattern set by the seed, so code (seed 1) and data (seed 5) differ. It
// marks 0000 to FFFF as both the used range and the load end.
void fill(FileRecord &rec, int seed)
{
    for (int i = 0; i < 0x10000; ++i)
        rec.Buffer[i] = static_cast<char>((i * 13 + seed) & 0xFF);
    rec.First_Index = 0;
    rec.Last_Index = 0xFFFF;
    rec.Load_End = 0xFFFF;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    // The settings go under the temporary folder, so the bench neither reads nor changes the
    // user's own.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    QApplication app(argc, argv);
    const QString project = dir.filePath("full.QMK"), plain = dir.filePath("plain.bin");
    int messages = 0;
    // Every message box is counted and answered OK. Any count above zero fails the bench with code
    // 4 after the loads.
    Dialogs::setMessageHandler([&messages](const Dialogs::MessageCall &) {
        ++messages;
        return int(Dialogs::vbOK);
    });
    // Every file dialog answers with the same path, so each of the 30 saves overwrites one project
    // file and each load reads it.
    Dialogs::setFileHandler([&project](const Dialogs::FileCall &) { return project; });

    MainWindow w;
    Form &f = w.form();
    f.c.txtDevice->setText(QStringLiteral("QMK49C8974"));
    // An empty model name means the set-up failed, and the bench stops with code 2 before any
    // timing.
    if (w.model().set_up_model_UI().isEmpty())
        return 2;
    fill(f.buffers.AP_File, 1);
    fill(f.buffers.Data_File, 5);
    f.buffers.Data_File.In_Use = vb::True;
    f.buffers.Code_File_Loaded = vb::True;

    const int runs = 30;
    const double save = medianMs(runs, [&] { w.project().comSaveBatchFile_Click(); });
    QFile saved(project);
    if (!saved.open(QIODevice::ReadOnly))
        return 3;
    // The saved bytes are read once. They feed the file check and the plain write and read, so the
    // plain file has exactly the project's size.
    const QByteArray bytes = saved.readAll();
    saved.close();
    const double load = medianMs(runs, [&] { w.project().load_project_file(project); });
    // After the 30 loads, both buffers must still end at FFFF and no message may have been shown.
    if (messages != 0 || f.buffers.AP_File.Last_Index != 0xFFFF || f.buffers.Data_File.Last_Index != 0xFFFF)
        return 4;

    // Where the load's time goes: checking the file, and the window's steps.
    const WindowProjectControls controls(w.controlIndex());
    const double check = medianMs(runs, [&] {
        // A check that yields no plan ends the process with code 6 from inside the timed step.
        if (!readProjectFile(bytes, f.options.Option_Table, f.devices.Device_Cache, controls).plan)
            std::exit(6);
    });
    const double model = medianMs(runs, [&] { w.model().set_up_model_UI(); });
    const double panel = medianMs(runs, [&] { w.options().build_option_panel(); });
    const double mode = medianMs(runs, [&] { w.shell().set_UI_mode(2); });
    const double clear = medianMs(runs, [&] {
        w.buffers().clear_file_buffer(0, f.buffers.AP_File);
        w.buffers().clear_file_buffer(0, f.buffers.Data_File);
    });
    const double views = medianMs(runs, [&] {
        w.buffers().refresh_buffer_view(f.buffers.AP_File, f.buffers.AP_Auto_Increase);
        w.buffers().refresh_buffer_view(f.buffers.Data_File, f.buffers.Data_Auto_Increase);
    });

    // The plain write is timed up to the file's close when out goes out of scope, as the save
    // includes writing its file.
    const double write = medianMs(runs, [&] {
        QFile out(plain);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    });
    const double read = medianMs(runs, [&] {
        QFile in(plain);
        in.open(QIODevice::ReadOnly);
        // A short read ends the bench with code 5.
        if (in.readAll().size() != bytes.size())
            std::exit(5);
    });

    std::printf("project of %lld bytes (64 KB code + 64 KB data), median of %d runs\n",
                static_cast<long long>(bytes.size()), runs);
    std::printf("save on the window:        %8.3f ms   plain write: %7.3f ms   ratio %.1fx\n", save, write, save / write);
    std::printf("load on the window:        %8.3f ms   plain read:  %7.3f ms   ratio %.1fx\n", load, read, load / read);
    // The parts are timed one by one, so they need not add up to the load's median; the text names
    // the rest.
    std::printf("  of the load: file check %.3f ms, model set-up %.3f ms, option panel %.3f ms, both views %.3f ms,\n"
                "  locked mode %.3f ms, clearing both buffers %.3f ms (the rest: the window repainting in the hex\n"
                "  views' event-loop turns while a load clears and fills the buffers)\n",
                check, model, panel, views, mode, clear);
    return 0;
}
