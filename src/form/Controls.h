#pragma once
// The window's controls under their own names; control arrays are std::array indexed by the
// control's Index, the number the option tables and project files name it by. MainWindow
// creates every one of them; subsystems reach them through Form.
// Unused indexes of a control array stay nullptr.

#include <array>
#include <cstddef>

class HexViewBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTabBar;
class QTreeWidget;
class QWidget;
class TextBox;
class ThrottledLabel;
class ThrottledProgressBar;
class WindowTimer;

struct Controls {
    // Step frames of the left column, top to bottom: Frame1, Frame5, Frame3, Frame2, Frame6.
    QGroupBox *Frame1 = nullptr; // step 1: model
    QGroupBox *Frame2 = nullptr; // step 4: double speed and the clock gain note
    QGroupBox *Frame3 = nullptr; // step 3: port and baud
    QGroupBox *Frame5 = nullptr; // step 2: code and data files
    QGroupBox *Frame6 = nullptr; // step 5: download buttons, progress bar and the status log
    // Buffer strip pages.
    QGroupBox *Frame7 = nullptr;       // code buffer view ("File Buffer: ")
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
    ThrottledLabel *labKbyte = nullptr; // kilobytes programmed, set once a block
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
    QLineEdit *txt_Start_Address = nullptr;
    QLineEdit *txt_length = nullptr;
    std::array<QRadioButton *, 4> optFillbyte{}; // members 2 "Soft Reset" and 3 "Power Down" only; not shown
    WindowTimer *Timer11 = nullptr; // 20000 ms: lifetime of the hex-editing confirmation
    WindowTimer *Timer12 = nullptr; // 1000 ms: the code file watch

    // Timers (500 ms each unless noted).
    WindowTimer *Timer3 = nullptr;      // deferred settings save
    WindowTimer *Timer4 = nullptr;      // unload after a failed block while closing
    WindowTimer *TimerUnload = nullptr; // unload after the first close request
    WindowTimer *Timer_beep = nullptr;  // 150 ms

    // Counter row under the left column.
    QLabel *labWrite_OK_Count = nullptr;
    QLineEdit *txtWrite_OK_Count = nullptr; // count of successful downloads
    QPushButton *comClear_OK_Count = nullptr;
    QLabel *LabUpdataVersion = nullptr;

    // Left column contents beside the controls above.
    QLabel *Label7 = nullptr; // clock gain note
    QLabel *LabFileCheckSum = nullptr;
    std::array<QLabel *, 6> LabMaxBaud{}; // 0, 1 baud limits (Frame3); 2..5 debug port settings
    ThrottledProgressBar *ProgressBar1 = nullptr; // set once a block

    // The two tab strips; the tool strip's pages lie on Picture1 over the strip's client area.
    QTabBar *TabStrip1 = nullptr; // tools
    QTabBar *TabStrip2 = nullptr; // buffers
    QFrame *Picture1 = nullptr;

    // Tool strip pages.
    QGroupBox *Frame12 = nullptr;          // options
    QGroupBox *Frame8 = nullptr;           // user code
    QGroupBox *Frame18 = nullptr;          // offline download board
    QGroupBox *Frame4 = nullptr;           // chip option check
    QGroupBox *fraAuto_Increase = nullptr; // auto-increment
    QGroupBox *Frame11 = nullptr;          // ISP demo
    QGroupBox *Frame9 = nullptr;           // store a buffer range
    QGroupBox *fraAboutHardWare = nullptr; // hardware help
    QGroupBox *Frame10 = nullptr;          // emulator firmware

    // Options page: beep and re-download delay, RS-485 and external watchdog pins.
    QGroupBox *Frame16 = nullptr;
    QFrame *picBeep = nullptr;
    QRadioButton *optBeepYes = nullptr;
    QRadioButton *optBeepNo = nullptr;
    QComboBox *comDalay_ReDownLoad = nullptr; // seconds "9" .. "1"
    QLabel *Label6 = nullptr;
    QCheckBox *cekReloadFile = nullptr;
    QCheckBox *cekReloadFileWhileFileChange = nullptr;
    QLabel *Label20 = nullptr;
    std::array<QRadioButton *, 2> opt_485_pin{};
    QComboBox *comb_485_pin = nullptr;
    std::array<QRadioButton *, 2> opt_485_logic{};
    std::array<QRadioButton *, 2> opt_External_WDT{};
    QComboBox *comb_External_WDT = nullptr;

    // Labels in arrays, where the pages have them.
    std::array<QLabel *, 35> Label2{};
    std::array<QLabel *, 13> Label4{};
    std::array<QLabel *, 7> Label1{};
    std::array<QLabel *, 3> labTJXZ{};
    std::array<QPushButton *, 2> comHelp{};

    // User code, offline board, ISP demo, emulator pages.
    QCheckBox *cekReloadFileWhileFileChange1 = nullptr;
    QPushButton *com_TJXZ_help = nullptr;
    QCheckBox *che_Demo_DownLoad = nullptr;
    QComboBox *comb_WDT = nullptr; // ISP-demo watchdog pin, "P0.0" .. "P4.3" (in Frame15)

    // Auto-increment page.
    QGroupBox *frmAP_FileIncrease = nullptr;
    QGroupBox *frmDtat_FileIncrease = nullptr;
    QCheckBox *cheData_Auto_Increase = nullptr;
    std::array<QLineEdit *, 4> texData_Auto_Increase{};
    std::array<QRadioButton *, 3> optData_Auto_Increase{};

    // Buffer pages.
    std::array<QLineEdit *, 4> txtBufferAddress{}; // 0, 1 code view header; 2, 3 data view header
    QGroupBox *fra_Batch_quantity = nullptr;       // project page
    QLabel *labBatchFileName = nullptr;
    QLineEdit *texBatchFileName = nullptr;         // the path of the project last saved or opened
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QPushButton *Command1 = nullptr;

    // SFR and RAM list pages (no tab shows them).
    QGroupBox *Frame21 = nullptr;
    QGroupBox *Frame22 = nullptr;
    QListWidget *lst_debug1 = nullptr, *lst_debug2 = nullptr, *lst_debug3 = nullptr, *lst_debug4 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label26 = nullptr, *Label27 = nullptr;
    std::array<QLabel *, 3> imgOpen{};    // port lamp: open
    std::array<QLabel *, 3> imgNotOpen{}; // port lamp: closed

    // Serial debug page panes.
    QGroupBox *frmCOM_Setings = nullptr;
    QFrame *picSplitter = nullptr; // the bar that follows the pointer during a splitter drag
    QGroupBox *frmReceive = nullptr;
    std::array<QRadioButton *, 2> optReceiveHex{};
    QGroupBox *frmSend = nullptr;
    std::array<QRadioButton *, 2> optHexSend{};
    QPushButton *comClearSend = nullptr;
    QLabel *Label21 = nullptr, *Label19 = nullptr;
    QGroupBox *Frame24 = nullptr; // multi-string send panel
    QLabel *Label18 = nullptr, *Label13 = nullptr, *Label22 = nullptr;
    QPushButton *comSpreadAutoSend = nullptr;
    QGroupBox *frmOpenCloseCOM = nullptr;
    QLabel *labReceiveCount = nullptr, *labSendCount = nullptr;
    QPushButton *comClearCount = nullptr;
    QCheckBox *che_AutoOpenPort = nullptr;
    // Serial link: the ISP port's lamps (the one in front is seen) and the link's one-shot timers.
    QLabel *imgOpen_sys = nullptr;
    QLabel *imgNotOpen_sys = nullptr;
    WindowTimer *Timer1 = nullptr;  // 1000 ms: the sender's reply time-out
    WindowTimer *Timer2 = nullptr;  // 500 ms: given an interval by the senders, never run
    WindowTimer *Timer6 = nullptr;  // 200 ms: delays
    WindowTimer *Timer7 = nullptr;  // 200 ms: reply waits and timed steps
    WindowTimer *Timer8 = nullptr;  // 200 ms: the baud commit
    WindowTimer *Timer10 = nullptr; // 1000 ms: countdowns
    WindowTimer *Timer9 = nullptr;  // 4000 ms: connection advice while the chip is silent
    // Serial debug controls the debug receive route switches and reads.
    WindowTimer *TimerDebug = nullptr;        // 1000 ms: monitor frame retries
    WindowTimer *TimerDebugDisplay = nullptr; // 35 ms: terminal display
    QCheckBox *che_disable_Debug_SFR_232 = nullptr; // hidden, ticked: no 50 answer to monitor frames
    // Serial debug assistant: panes, rows and controls of the terminal page.
    TextBox *texReceive = nullptr;
    QFrame *picReceive = nullptr, *picSend = nullptr, *picOpenCloseCOM = nullptr, *Picture10 = nullptr;
    QFrame *picSpreadWindow = nullptr, *Picture6 = nullptr, *Picture8 = nullptr;
    QScrollArea *Frame19 = nullptr; // the 25 rows of the multi-string pane
    QLineEdit *texSend = nullptr, *texSendCycle = nullptr, *texSpreadSendCycle = nullptr;
    std::array<QLineEdit *, 25> texSpreadSend{};
    std::array<QCheckBox *, 25> cheSpreadHex{};
    std::array<QPushButton *, 25> comSpreadSendCom{};
    QLabel *Label10 = nullptr, *Label23 = nullptr, *picCOM_Setings = nullptr;
    QComboBox *com_Debug_COM = nullptr, *com_Debug_Baud = nullptr, *com_Debug_DataBits = nullptr;
    QComboBox *com_Debug_ParityCheck = nullptr, *com_Debug_StopBits = nullptr;
    WindowTimer *TimerDebugAutoSend = nullptr;  // periodic send, 1000 ms
    WindowTimer *TimerSpreadAutoSend = nullptr; // round-robin send, 1000 ms
    // Port settings of the user command (Frame8) and of the ISP-demo download (Frame11).
    QComboBox *cobUserCodeBaud = nullptr, *cobUserCodeParity = nullptr, *cobUserCodeDataBits = nullptr;
    QComboBox *cobUserCodeStopBits = nullptr;
    QComboBox *cob_DEMO_DownLoad_Baud = nullptr, *cob_DEMO_DownLoad_Parity = nullptr;
    QComboBox *cob_DEMO_DownLoad_DataBits = nullptr, *cob_DEMO_DownLoad_StopBits = nullptr;
    QComboBox *cob_DEMO_UserCode_Baud = nullptr, *cob_DEMO_UserCode_Parity = nullptr;
    QComboBox *cob_DEMO_UserCode_DataBits = nullptr, *cob_DEMO_UserCode_StopBits = nullptr;
    // The offline board's count limit, the hidden 24C512 read button, the user commands.
    QLineEdit *txt_download_max = nullptr;
    QPushButton *Read24C512 = nullptr;
    QPlainTextEdit *txtUserCode = nullptr;
    QLineEdit *txt_DEMO_UserCode = nullptr;

    // The option panel: row boxes 0 to 7 on Frame2, 8 to 13 on Frame12. Row box N holds the
    // caption LabOption(N) and the buttons of OptionN; the buttons of one row box are one group.
    // Element 2 exists in Option2, Option3, Option5 and Option12 only.
    std::array<QFrame *, 14> Picture2{};
    std::array<QLabel *, 14> LabOption{};
    std::array<QRadioButton *, 3> Option0{}, Option1{}, Option2{}, Option3{}, Option4{}, Option5{}, Option6{};
    std::array<QRadioButton *, 3> Option7{}, Option8{}, Option9{}, Option10{}, Option11{}, Option12{}, Option13{};
    std::array<QLabel *, 2> LabOptionC{}; // notes of family 0
    // Pin frames on the options page, hidden for every model: Frame23 holds the RS-485 pin box
    // Picture4 and the logic box Picture7, Frame20 the external watchdog pin, Frame15 the ISP-demo
    // watchdog pin.
    QGroupBox *Frame15 = nullptr, *Frame20 = nullptr, *Frame23 = nullptr;
    QFrame *Picture4 = nullptr, *Picture7 = nullptr;
    QLabel *Lab_485_pin = nullptr;
    QLabel *Lab__485_logic = nullptr;
    QLabel *Label9 = nullptr;
    std::array<QRadioButton *, 2> opt_ISP_DEMO_WDT{};

    // The option button arrays by number (Option0 .. Option13).
    std::array<QRadioButton *, 3> &OptionRow(int n)
    {
        std::array<std::array<QRadioButton *, 3> *, 14> rows{&Option0, &Option1, &Option2,  &Option3,  &Option4,
                                                              &Option5, &Option6, &Option7,  &Option8,  &Option9,
                                                              &Option10, &Option11, &Option12, &Option13};
        return *rows[static_cast<std::size_t>(n)];
    }
};
