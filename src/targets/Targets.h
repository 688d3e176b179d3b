#pragma once
// The offline download board (image build and download, the 24C512 read-back), the ISP-demo
// download, the user command before a download, and the emulator firmware download. The image,
// the board's replies, the model codes, the command parser and the emulator image are the logic
// files beside this one; here they meet the port, the waits and the window. Every job holds the
// job guard (Job_Running) while it runs, so the file watch does not reload the buffer it sends.

#include "app/Beeps.h"
#include "app/Form.h"
#include "app/vb.h"
#include "buffers/FileRecord.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The answer of a board command whose result is a failure flag: a type that cannot be read the
// wrong way round.
enum class BoardAnswer { Answered, NoAnswer };

class Targets : public QObject
{
    Q_OBJECT
public:
    explicit Targets(Form &form, QObject *parent = nullptr);

    // Wires the jobs' buttons to the handlers below, and the code file watch's user command.
    void wireControls();

    // The folder of the emulator ROM files: the program's folder unless a test sets another.
    static void setRomFolder(const QString &folder);
    static QString romFolder();

    // ---- Offline board ----
    void comTJXZ_Click();
    void program_offline_board(vb::Integer mode);
    void com_TJXZ_help_Click();
    bool connect_offline_board();
    BoardAnswer sync_offline_board(vb::Integer timeout, vb::Integer parameter);
    bool read_board_capacity();
    bool read_board_version();
    BoardAnswer erase_offline_board();
    BoardAnswer erase_board_part2();
    void download_offline_board(vb::Integer mode, FileRecord &rec);
    void Read24C512_Click();

    // ---- ISP demo ----
    void com_Demo_DownLoad_Click();
    void com_Demo_Re_DownLoad_Click();
    void com_Demo_Stop_Click();
    void run_demo_download(bool repeat);
    bool demo_connect();
    bool demo_read_info();
    bool demo_erase();
    void send_demo_connect_and_wait();
    void send_demo_erase_and_wait();
    void send_demo_read_info_and_wait();

    // ---- User command ----
    void comSendUserCode_Click();
    void comHelp_Click(vb::Integer Index);

    // ---- Emulator firmware ----
    void comDownSoft_ICE_Click();

private:
    bool english() const { return f.app.English_Mode != 0; }
    void openFailureLines();

    // The operator's Stop (the Stop button or the open lamp) since the job began.
    bool stopRequested() const { return f.isp.Stop_Requested != vb::False; }
    void stopDownload();
    void closeTerminal();

    // One board request: flush, the command frame in CRC mode, the wait for an answer of
    // `answerData` data bytes after its code. False when a stop request came (no frame goes out
    // after one).
    bool boardRequest(int command, int timeoutMs, int parameter, bool wakeByte = false, int answerData = 0);
    QByteArrayView lastReply();
    // The port on COM (combCommPort) at 115200, no parity; false when a step failed.
    bool openBoardPort();
    // The end of a capacity or version read without its reply: the stop or the failure line.
    bool boardReadFailed(bool bothStopLines);
    bool boardAutoIncreaseRefused();
    bool buildBoardImage(FileRecord &rec);

    // Port at a line of the four lists; false after the open-failure lines.
    bool openPortAt(const QString &baud, const QString &parity, const QString &dataBits, const QString &stopBits);
    void waitForOutput();
    void sendDemoCommandAndWait(int command, int intervalMs);

    Form &f;
    Beeps m_beeps;
    QByteArray m_lastReply;
    // The Stop button was pressed since the read-back began.
    bool m_operatorStop = false;
};
