#pragma once
// The window's controls under their own names; control arrays are std::array indexed as the
// original's were. MainWindow creates every one of them; subsystems reach them through Form.

#include <array>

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

    // Timers (500 ms each unless noted).
    WindowTimer *Timer3 = nullptr;      // deferred settings save
    WindowTimer *Timer4 = nullptr;      // unload after a failed block while closing
    WindowTimer *TimerUnload = nullptr; // unload after the first close request
    WindowTimer *Timer_beep = nullptr;  // 150 ms

    // Serial link: the ISP port's lamps (the one in front is seen) and the link's one-shot timers.
    QLabel *imgOpen_sys = nullptr;
    QLabel *imgNotOpen_sys = nullptr;
    WindowTimer *Timer1 = nullptr;  // 1000 ms: the sender's reply time-out
    WindowTimer *Timer2 = nullptr;  // 500 ms: given an interval by the senders, never run
    WindowTimer *Timer6 = nullptr;  // 200 ms: delays
    WindowTimer *Timer7 = nullptr;  // 200 ms: reply waits and timed steps
    WindowTimer *Timer8 = nullptr;  // 200 ms: the baud commit
    WindowTimer *Timer10 = nullptr; // 1000 ms: countdowns
    // Serial debug controls the debug receive route switches and reads.
    WindowTimer *TimerDebug = nullptr;        // 1000 ms: monitor frame retries
    WindowTimer *TimerDebugDisplay = nullptr; // 35 ms: terminal display
    QCheckBox *che_disable_Debug_SFR_232 = nullptr; // hidden, ticked: no 50 answer to monitor frames
};
