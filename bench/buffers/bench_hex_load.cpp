// Loading a HEX file that fills 64 KB into the code buffer (file read, whole-file parse, store and
// range check), side by side with srec_cat converting the same file to binary; and refusing files
// of one 4 MB line (file read, parse and the message that quotes the line).

#include "buffers/FileLoad.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QByteArray makeHex()
{
    QByteArray out;
    for (int a = 0; a < 0x10000; a += 16) {
        QByteArray rec;
        // Record head: byte count 16, the address high byte then low byte, and record type 0.
        rec.append(char(16)).append(char(a >> 8)).append(char(a & 0xFF)).append(char(0));
        for (int i = 0; i < 16; ++i)
            rec.append(char((a + i * 7) & 0xFF));
        // The check byte makes every byte of the record sum to 0 modulo 256. A sum of 0x1234 gives
        // 256 - 0x34 = 0xCC, and the outer & 255 turns 256 into 0 when the low byte of the sum is
        // already 0.
        int sum = 0;
        for (char c : rec)
            sum += static_cast<unsigned char>(c);
        rec.append(char((256 - (sum & 255)) & 255));
        // Each record is written as a colon, its bytes in upper-case hex, and CR LF. The loop
        // writes 0x10000 / 16 = 4096 data records before the closing record.
        out += ":" + rec.toHex().toUpper() + "\r\n";
    }
    return out + ":00000001FF\r\n";
}

// Takes the vector by value because it sorts it. For an even count this is the upper of the two
// middle values, for example index 100 of 200 runs.
double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString hexPath = dir.filePath("fill64k.hex"), binPath = dir.filePath("out.bin");
    {
        QFile f(hexPath);
        f.open(QIODevice::WriteOnly);
        f.write(makeHex());
    }
    // The model the image is placed against: family 6, with the code, data and reserved areas all
    // ending at FFFF.
    ModelMap m;
    m.Family = 6;
    m.AP_End = 0xFFFF;
    m.Data_End = 0xFFFF;
    m.Reserved_End = 0xFFFF;

    std::vector<double> ours;
    for (int i = 0; i < 200; ++i) {
        // Each timed run opens and reads the file and starts from a fresh code record. So the time
        // covers the read as well as the parse and placement, and no run inherits the last one's
        // buffer.
        auto t0 = Clock::now();
        QFile f(hexPath);
        f.open(QIODevice::ReadOnly);
        const QByteArray content = f.readAll();
        FileRecord rec = FileRecords::makeCodeRecord();
        auto parsed = FileLoad::parse(content, FileKind::ofFile(hexPath, content), rec);
        FileLoad::place(rec, parsed, m, 0);
        ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        // If the load did not reach FFFF, the image was not stored whole. The bench stops with
        // code 2 rather than report the time of a wrong load.
        if (rec.Load_End != 0xFFFF)
            return 2;
    }

    std::printf("load 64 KB HEX (ours):     median %.3f ms over %zu runs\n", medianMs(ours), ours.size());

    struct OneLine {
        const char *name;
        QByteArray content;
    };
    // Each content is 4 << 20 = 4194304 characters on one line: F's after a colon, F's with no
    // colon at all, and zeros after a colon ending in 01.
    const OneLine oneLines[] = {
        {"record type FF", ":" + QByteArray(4 << 20, 'F')},
        {"no data record", QByteArray(4 << 20, 'F')},
        {"bad check sum", ":" + QByteArray(4 << 20, '0') + "01"},
    };
    for (const auto &c : oneLines) {
        const QString path = dir.filePath("one-line.hex");
        {
            QFile f(path);
            // Truncate matters because all three cases reuse one path, and a shorter content must
            // not keep the tail of the last one.
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(c.content);
        }
        std::vector<double> runs;
        for (int i = 0; i < 20; ++i) {
            auto t0 = Clock::now();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray content = f.readAll();
            FileRecord rec = FileRecords::makeCodeRecord();
            auto parsed = FileLoad::parse(content, FileKind::ofFile(path, content), rec);
            // The refusal and every bad-checksum quote are joined as the operator would see them.
            // The run fails with code 3 if the text is empty or over 400 characters, so a 4 MB
            // line must be quoted only in part.
            QString message = FileLoad::refusalText(parsed, path, 0);
            for (const LineQuote &q : parsed.hex.image.badChecksumLines)
                message += LoadCheck::badChecksumText(q, 0);
            runs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (message.isEmpty() || message.size() > 400)
                return 3;
        }
        std::printf("4 MB one-line file, %-15s median %.3f ms over %zu runs\n", c.name, medianMs(runs), runs.size());
    }

    // srec_cat is searched for on the PATH. Without it the comparison is skipped and the bench
    // still succeeds.
    const QString srec = QStandardPaths::findExecutable("srec_cat");
    if (srec.isEmpty()) {
        std::printf("srec_cat not found: no comparison\n");
        return 0;
    }
    std::vector<double> theirs;
    for (int i = 0; i < 20; ++i) {
        auto t0 = Clock::now();
        QProcess p;
        // A new process is started for each run, so its start-up is part of each time. The -1
        // waits with no time-out.
        p.start(srec, {hexPath, "-Intel", "-o", binPath, "-Binary"});
        p.waitForFinished(-1);
        theirs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::printf("srec_cat HEX -> binary:    median %.3f ms over %zu runs\n", medianMs(theirs), theirs.size());
    // A ratio above 1 means srec_cat took longer than the load here.
    std::printf("ratio srec_cat / ours:     %.1fx\n", medianMs(theirs) / medianMs(ours));
    return 0;
}
