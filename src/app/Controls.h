#pragma once
// The window's controls under their own names; control arrays are std::array indexed as the
// original's were. MainWindow creates every one of them; subsystems reach them through Form.

#include <array>

class HexViewBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QTreeWidget;
class QWidget;
class TextBox;
class WindowTimer;

struct Controls {
    // Step frames of the left column.
    QGroupBox *Frame1 = nullptr; // model
    QGroupBox *Frame2 = nullptr; // files
    QGroupBox *Frame3 = nullptr; // port and baud
    QGroupBox *Frame5 = nullptr; // download and log
    QGroupBox *Frame7 = nullptr; // code buffer view ("File Buffer: ")
    QGroupBox *frmDataFlash = nullptr; // data buffer view ("Data File: ")
    QGroupBox *fraDebug = nullptr;     // serial debug page

    // Model.
    QLineEdit *txtDevice = nullptr;
    QPushButton *Command3 = nullptr; // opens the device tree
    QTreeWidget *TreeViewDevice = nullptr;
    std::array<QLineEdit *, 2> txtISP_reange{};

    // Files.
    QLineEdit *txtAP_FileStart = nullptr;
    QLineEdit *txtFileCheckSum = nullptr;
    QCheckBox *cheClearAP_Buffer = nullptr;
    QPushButton *comLoadFile = nullptr;
    QLineEdit *txtDataFileStart = nullptr;
    QLineEdit *txtDataFileCheckSum = nullptr;
    QCheckBox *cheClearDataBuffer = nullptr;
    QPushButton *comLoadDataFile = nullptr;
    QPushButton *comStoreFile = nullptr;
    QPushButton *comOpenBatchFile = nullptr;
    QPushButton *comSaveBatchFile = nullptr;

    // Code-buffer auto-increment.
    QCheckBox *cheAuto_Increase = nullptr;
    std::array<QLineEdit *, 4> texAuto_Increase{};
    std::array<QRadioButton *, 3> optAuto_Increase{};

    // Port and baud.
    QComboBox *combCommPort = nullptr;
    QComboBox *cobBaudMax = nullptr;
    QComboBox *cobBaudMin = nullptr;
    QComboBox *comWDT_Prescalar = nullptr;

    // Download and log.
    std::array<QPushButton *, 2> comDownload{}; // 0 Download, 1 Re-Download
    QPushButton *comStop_Download = nullptr;
    QPushButton *comLockOptions = nullptr;
    QPushButton *comUnlockOptions = nullptr;
    QPushButton *comReadChipLock = nullptr;
    QPushButton *comMastWindow = nullptr; // shrink or resume the window
    QPushButton *comTJXZ = nullptr;       // offline board download
    QPushButton *comDownSoft_ICE = nullptr;
    QPushButton *comSendUserCode = nullptr;
    QPushButton *com_Demo_DownLoad = nullptr;
    QPushButton *com_Demo_Re_DownLoad = nullptr;
    QPushButton *com_Demo_Stop = nullptr;
    TextBox *textMsg = nullptr; // the status log
    QLabel *labKbyte = nullptr;
    std::array<QLabel *, 17> LabLock{}; // chip information labels (index 14 unused)
    QLineEdit *Text1 = nullptr;

    // Hex views.
    std::array<QScrollBar *, 2> vscFile{};

    // Serial debug page.
    std::array<QPushButton *, 3> comDebugHelp{};
    std::array<QPushButton *, 3> comDebugContinue{};
    std::array<QPushButton *, 3> comOpenCOM{};
    std::array<QPushButton *, 3> comDebugClear{};
    QPushButton *comDebugSend = nullptr;
    QPushButton *comAutoSend = nullptr;
    QLabel *ImgSplitter = nullptr;

    // Buffers and code files: hex views, store page, file watch, data-buffer auto-increment.
    HexViewBox *txtBuffer = nullptr;     // code view, rendered out of sight
    HexViewBox *txtBuffer2 = nullptr;    // code view the operator sees and edits
    HexViewBox *txtDataFlash1 = nullptr; // data view, rendered out of sight
    HexViewBox *tetDataFlash2 = nullptr; // data view the operator sees and edits
    QGroupBox *Frame9 = nullptr;         // store page
    QLineEdit *txt_Start_Address = nullptr;
    QLineEdit *txt_length = nullptr;
    QCheckBox *cekReloadFileWhileFileChange = nullptr;  // reload and download
    QCheckBox *cekReloadFileWhileFileChange1 = nullptr; // reload, user command and download
    QGroupBox *frmAP_FileIncrease = nullptr;
    QGroupBox *frmDtat_FileIncrease = nullptr;
    QCheckBox *cheData_Auto_Increase = nullptr;
    std::array<QLineEdit *, 4> texData_Auto_Increase{};
    std::array<QRadioButton *, 3> optData_Auto_Increase{};
    QButtonGroup *grpAuto_Increase = nullptr;      // keeps each group's format options exclusive
    QButtonGroup *grpData_Auto_Increase = nullptr;
    std::array<QRadioButton *, 4> optFillbyte{}; // members 2 "Soft Reset" and 3 "Power Down" only
    QButtonGroup *grpFillbyte = nullptr;
    WindowTimer *Timer11 = nullptr; // 20000 ms: lifetime of the hex-editing confirmation
    WindowTimer *Timer12 = nullptr; // 1000 ms: the code file watch

    // Timers (500 ms each unless noted).
    WindowTimer *Timer3 = nullptr;      // deferred settings save
    WindowTimer *Timer4 = nullptr;      // unload after a failed block while closing
    WindowTimer *TimerUnload = nullptr; // unload after the first close request
    WindowTimer *Timer_beep = nullptr;  // 150 ms
};
