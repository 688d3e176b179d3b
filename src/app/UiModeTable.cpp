/*
 * Holds the tables of the controls enabled in each UI mode 0 to 3. Shell::set_UI_mode applies the
 * leading rows, then the data-file controls, then the trailing rows, then the terminal port rows.
 * Each Row pairs a control with four flags, one per mode, and an optional Job flag. The rows are
 * built anew from Controls on each call.
 */
#include "app/UiModeTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace UiModeTable {
namespace {
// Each letter stands for one of the modes 0 to 3, with Y for enabled and n for disabled; for
// example, YnYn enables a control in modes 0 and 2.
constexpr std::array<bool, 4> Ynnn{true, false, false, false};
constexpr std::array<bool, 4> YnYn{true, false, true, false};
constexpr std::array<bool, 4> nYnY{false, true, false, true};
constexpr std::array<bool, 4> YYYY{true, true, true, true};
// Starts a job or uses the port.
constexpr bool Job = true;
} // namespace

bool enabledIn(const Row &row, int mode, bool jobRunning)
{
    // mode is used as an index without a check, so callers keep it within 0 to 3. Example:
    // comDownload[0] in mode 2 has YnYn[2] set, but as a Job row it is still off while a job runs.
    return row.enabled[mode] && !(row.offWhileJobRuns && jobRunning);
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

// The two stop buttons are nYnY, the opposite of the download buttons' YnYn, so in modes 0 to 3
// exactly one of the two kinds is on.
std::vector<Row> trailingRows(const Controls &c)
{
    // clang-format off
    return {
        // control                 0 1 2 3  off while a job runs
        {c.Command3,               Ynnn},
        {c.comDownload[0],         YnYn, Job},
        {c.comDownload[1],         YnYn, Job},
        {c.comTJXZ,                Ynnn, Job},
        {c.comDebugHelp[1],        YnYn},
        {c.comDebugHelp[2],        YnYn},
        {c.comDebugContinue[1],    Ynnn, Job},
        {c.comDebugContinue[2],    Ynnn, Job},
        {c.comOpenCOM[0],          Ynnn, Job},
        {c.comOpenCOM[1],          Ynnn, Job},
        {c.comOpenCOM[2],          Ynnn, Job},
        {c.comDebugClear[1],       Ynnn},
        {c.comDebugClear[2],       Ynnn},
        {c.comOpenBatchFile,       YnYn},
        {c.comSaveBatchFile,       YnYn},
        {c.comLockOptions,         Ynnn},
        {c.comUnlockOptions,       YnYn},
        {c.comMastWindow,          Ynnn},
        {c.comDebugSend,           Ynnn, Job},
        {c.comAutoSend,            Ynnn, Job},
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

std::vector<Row> terminalPortRows(const Controls &c)
{
    // The terminal's lamps and its multi-string sends: every mode lets them use the port, but
    // no job's port is theirs.
    std::vector<Row> rows;
    // There are three terminals, each with a not-open lamp and an open lamp.
    for (int i = 0; i < 3; ++i) {
        rows.push_back({c.imgNotOpen[i], YYYY, Job});
        rows.push_back({c.imgOpen[i], YYYY, Job});
    }
    for (QPushButton *button : c.comSpreadSendCom)
        rows.push_back({button, YYYY, Job});
    rows.push_back({c.comSpreadAutoSend, YYYY, Job});
    return rows;
}

} // namespace UiModeTable
