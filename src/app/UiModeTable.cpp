#include "app/UiModeTable.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace UiModeTable {
namespace {
constexpr std::array<bool, 4> Ynnn{true, false, false, false};
constexpr std::array<bool, 4> YnYn{true, false, true, false};
constexpr std::array<bool, 4> nYnY{false, true, false, true};
constexpr bool Job = true;
} // namespace

bool enabledIn(const Row &row, int mode, bool jobRunning)
{
    return row.enabled[mode] && !(row.startsJob && jobRunning);
}

std::vector<Row> leadingRows(const Controls &c)
{
    // clang-format off
    return {
        // control               0 1 2 3
        {c.txtDevice,            Ynnn},
        {c.txtAP_FileStart,      Ynnn},
        {c.txtFileCheckSum,      Ynnn},
        {c.cheClearAP_Buffer,    Ynnn},
        {c.cheClearDataBuffer,   Ynnn},
        {c.comLoadFile,          Ynnn},
    };
    // clang-format on
}

std::vector<Row> trailingRows(const Controls &c)
{
    // clang-format off
    return {
        // control                 0 1 2 3  starts a job
        {c.Command3,               Ynnn},
        {c.comDownload[0],         YnYn, Job},
        {c.comDownload[1],         YnYn, Job},
        {c.comTJXZ,                Ynnn, Job},
        {c.comDebugHelp[1],        YnYn},
        {c.comDebugHelp[2],        YnYn},
        {c.comDebugContinue[1],    Ynnn},
        {c.comDebugContinue[2],    Ynnn},
        {c.comOpenCOM[0],          Ynnn},
        {c.comOpenCOM[1],          Ynnn},
        {c.comOpenCOM[2],          Ynnn},
        {c.comDebugClear[1],       Ynnn},
        {c.comDebugClear[2],       Ynnn},
        {c.comOpenBatchFile,       YnYn},
        {c.comSaveBatchFile,       YnYn},
        {c.comLockOptions,         Ynnn},
        {c.comUnlockOptions,       YnYn},
        {c.comMastWindow,          Ynnn},
        {c.comDebugSend,           Ynnn},
        {c.comAutoSend,            Ynnn},
        {c.com_Demo_DownLoad,      YnYn, Job},
        {c.com_Demo_Re_DownLoad,   YnYn, Job},
        {c.comSendUserCode,        Ynnn, Job},
        {c.comReadChipLock,        YnYn, Job},
        {c.comStoreFile,           Ynnn},
        {c.comDownSoft_ICE,        Ynnn, Job},
        {c.com_Demo_Stop,          nYnY},
        {c.comStop_Download,       nYnY},
    };
    // clang-format on
}

} // namespace UiModeTable
