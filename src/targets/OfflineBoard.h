#pragma once
// The offline download board: the image build and its download in the board firmware's parts,
// the board's commands and connection, the help, and the 24C512 read-back through the board.
// The image, the board's replies and the help texts are the logic files beside this one.

#include "buffers/FileRecord.h"
#include "targets/BoardProtocol.h"
#include "targets/OfflineImage.h"
#include "targets/TargetJob.h"

#include <QString>

// The answer of a board command whose result is a failure flag: a type that cannot be read the
// wrong way round.
enum class BoardAnswer { Answered, NoAnswer };

class OfflineBoard : public TargetJob
{
    Q_OBJECT
public:
    explicit OfflineBoard(Form &form, QObject *parent = nullptr);

    // Wires the board's buttons, and the Stop button that ends a read-back's board step.
    void wireControls();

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

private:
    // One board request: flush, the command frame in CRC mode, the wait for an answer of
    // `answerData` data bytes after its code. False when a stop request came (no frame goes out
    // after one).
    bool boardRequest(int command, int timeoutMs, int parameter, bool wakeByte = false, int answerData = 0);
    // The port on COM (combCommPort) at 115200, no parity; false when a step failed.
    bool openBoardPort();
    // The end of a capacity or version read without its reply: the stop or the failure line.
    bool boardReadFailed(bool bothStopLines);
    bool boardAutoIncreaseRefused();
    // The serial-number settings of the window, as the image block reads them.
    OfflineImage::AutoIncreaseInput autoIncreaseInput() const;

    // Helpers of program_offline_board.
    // The count limit and the serial-number setting, checked before anything is written; a valid
    // limit starts a fresh image. False after the refusal's message.
    bool limitAndNumberAccepted();
    // The serial-number block into the image and the record; a refused block shows its message
    // and stops the job.
    void writeSerialNumberBlock(FileRecord &rec);
    // The header, the block CRC table and the code segments into the image.
    void buildBoardImage(FileRecord &rec);
    // Plain frames again, then the Stop routine.
    void endBoardJob();
    // The beep and the stop line of a job the operator stopped; endOperatorStop adds the Stop
    // routine.
    void logOperatorStop();
    void endOperatorStop();

    // Helpers of download_offline_board; the first part returns the engine's result.
    vb::Integer downloadFirstPart(const BoardProtocol::DownloadPlan &plan, FileRecord &rec);
    void downloadSecondPart(const BoardProtocol::DownloadPlan &plan, FileRecord &rec);

    // Helpers of Read24C512_Click: the 512 blocks into `scratch`, false after the stop or
    // failure line; then the bar hidden, the port closed and the window's mode restored.
    bool readBoardBlocks(QByteArray &scratch);
    void endReadBack();

    // The stop line's two halves.
    static inline const QString kStopEnglish = QStringLiteral("Operation is stop.");
    static inline const QString kStopChinese = QStringLiteral("操作被停止.");
};
