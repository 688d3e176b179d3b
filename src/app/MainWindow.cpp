#include "app/MainWindow.h"

#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "buffers/HexViewBox.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

template <typename W>
W *make(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *w = new W(parent);
    w->setObjectName(name);
    if constexpr (std::is_same_v<W, QPushButton> || std::is_same_v<W, QCheckBox> || std::is_same_v<W, QRadioButton>
                  || std::is_same_v<W, QLabel> || std::is_same_v<W, QLineEdit>)
        w->setText(text);
    if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(text);
    return w;
}

QString indexed(const char *name, int i)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    Dialogs::setParentWindow(this);
    createControls();
    createBufferControls();
    m_serial = new SerialControl(this);
    m_form.MSComm1 = m_serial;
    m_shell = new Shell(m_form, this, this);
    m_buffers = new Buffers(m_form, this);
    wireEvents();
    wireBufferEvents();
    m_shell->Form_Load();
    m_buffers->startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    Controls &c = m_form.c;
    c.Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"));
    c.Frame2 = make<QGroupBox>(this, QStringLiteral("Frame2"));
    c.Frame3 = make<QGroupBox>(this, QStringLiteral("Frame3"));
    c.Frame5 = make<QGroupBox>(this, QStringLiteral("Frame5"));
    c.Frame7 = make<QGroupBox>(this, QStringLiteral("Frame7"), QStringLiteral("File Buffer: "));
    c.frmDataFlash = make<QGroupBox>(this, QStringLiteral("frmDataFlash"), QStringLiteral("Data File: "));
    c.fraDebug = make<QGroupBox>(this, QStringLiteral("fraDebug"));

    c.txtDevice = make<QLineEdit>(c.Frame1, QStringLiteral("txtDevice"));
    c.Command3 = make<QPushButton>(c.Frame1, QStringLiteral("Command3"));
    c.TreeViewDevice = make<QTreeWidget>(this, QStringLiteral("TreeViewDevice"));
    c.TreeViewDevice->hide();
    for (int i = 0; i < 2; ++i)
        c.txtISP_reange[i] = make<QLineEdit>(c.Frame1, indexed("txtISP_reange", i));

    c.txtAP_FileStart = make<QLineEdit>(c.Frame2, QStringLiteral("txtAP_FileStart"));
    c.txtFileCheckSum = make<QLineEdit>(c.Frame2, QStringLiteral("txtFileCheckSum"));
    c.cheClearAP_Buffer = make<QCheckBox>(c.Frame2, QStringLiteral("cheClearAP_Buffer"));
    c.comLoadFile = make<QPushButton>(c.Frame2, QStringLiteral("comLoadFile"));
    c.txtDataFileStart = make<QLineEdit>(c.Frame2, QStringLiteral("txtDataFileStart"));
    c.txtDataFileCheckSum = make<QLineEdit>(c.Frame2, QStringLiteral("txtDataFileCheckSum"));
    c.cheClearDataBuffer = make<QCheckBox>(c.Frame2, QStringLiteral("cheClearDataBuffer"));
    c.comLoadDataFile = make<QPushButton>(c.Frame2, QStringLiteral("comLoadDataFile"));
    c.comStoreFile = make<QPushButton>(c.Frame2, QStringLiteral("comStoreFile"));
    c.comOpenBatchFile = make<QPushButton>(c.Frame2, QStringLiteral("comOpenBatchFile"));
    c.comSaveBatchFile = make<QPushButton>(c.Frame2, QStringLiteral("comSaveBatchFile"));

    c.cheAuto_Increase = make<QCheckBox>(this, QStringLiteral("cheAuto_Increase"));
    for (int i = 0; i < 4; ++i)
        c.texAuto_Increase[i] = make<QLineEdit>(this, indexed("texAuto_Increase", i));
    for (int i = 0; i < 3; ++i)
        c.optAuto_Increase[i] = make<QRadioButton>(this, indexed("optAuto_Increase", i));

    c.combCommPort = make<QComboBox>(c.Frame3, QStringLiteral("combCommPort"));
    c.cobBaudMax = make<QComboBox>(c.Frame3, QStringLiteral("cobBaudMax"));
    c.cobBaudMax->addItems({"115200", "57600", "38400", "28800", "19200", "14400", "12800", "11520", "9600", "4800",
                            "2400", "1200"});
    c.cobBaudMin = make<QComboBox>(c.Frame3, QStringLiteral("cobBaudMin"));
    c.comWDT_Prescalar = make<QComboBox>(this, QStringLiteral("comWDT_Prescalar"));
    c.comWDT_Prescalar->addItems({"2", "4", "8", "16", "32", "64", "128", "256"});

    for (int i = 0; i < 2; ++i)
        c.comDownload[i] = make<QPushButton>(c.Frame5, indexed("comDownload", i));
    c.comStop_Download = make<QPushButton>(c.Frame5, QStringLiteral("comStop_Download"));
    c.comLockOptions = make<QPushButton>(this, QStringLiteral("comLockOptions"), QStringLiteral("锁定参数和选项"));
    c.comUnlockOptions = make<QPushButton>(this, QStringLiteral("comUnlockOptions"), QStringLiteral("解除参数和选项锁定"));
    c.comReadChipLock = make<QPushButton>(this, QStringLiteral("comReadChipLock"));
    c.comMastWindow = make<QPushButton>(this, QStringLiteral("comMastWindow"));
    c.comTJXZ = make<QPushButton>(this, QStringLiteral("comTJXZ"));
    c.comDownSoft_ICE = make<QPushButton>(this, QStringLiteral("comDownSoft_ICE"));
    c.comSendUserCode = make<QPushButton>(this, QStringLiteral("comSendUserCode"));
    c.com_Demo_DownLoad = make<QPushButton>(this, QStringLiteral("com_Demo_DownLoad"));
    c.com_Demo_Re_DownLoad = make<QPushButton>(this, QStringLiteral("com_Demo_Re_DownLoad"));
    c.com_Demo_Stop = make<QPushButton>(this, QStringLiteral("com_Demo_Stop"));
    c.textMsg = new TextBox(c.Frame5);
    c.textMsg->setObjectName(QStringLiteral("textMsg"));
    c.textMsg->setReadOnly(true);
    c.textMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.labKbyte = make<QLabel>(this, QStringLiteral("labKbyte"));
    for (int i = 0; i < 17; ++i)
        c.LabLock[i] = make<QLabel>(this, indexed("LabLock", i));
    c.Text1 = make<QLineEdit>(this, QStringLiteral("Text1"));

    for (int i = 0; i < 2; ++i)
        c.vscFile[i] = make<QScrollBar>(i == 0 ? static_cast<QWidget *>(c.Frame7) : c.frmDataFlash, indexed("vscFile", i));

    for (int i = 0; i < 3; ++i) {
        c.comDebugHelp[i] = make<QPushButton>(c.fraDebug, indexed("comDebugHelp", i));
        c.comDebugContinue[i] = make<QPushButton>(c.fraDebug, indexed("comDebugContinue", i));
        c.comOpenCOM[i] = make<QPushButton>(c.fraDebug, indexed("comOpenCOM", i));
        c.comDebugClear[i] = make<QPushButton>(c.fraDebug, indexed("comDebugClear", i));
    }
    c.comDebugSend = make<QPushButton>(c.fraDebug, QStringLiteral("comDebugSend"));
    c.comAutoSend = make<QPushButton>(c.fraDebug, QStringLiteral("comAutoSend"));
    c.ImgSplitter = make<QLabel>(c.fraDebug, QStringLiteral("ImgSplitter"));

    c.Timer3 = new WindowTimer(500, this);
    c.Timer4 = new WindowTimer(500, this);
    c.TimerUnload = new WindowTimer(500, this);
    c.Timer_beep = new WindowTimer(150, this);
}

void MainWindow::wireEvents()
{
    Controls &c = m_form.c;
    connect(c.TimerUnload, &WindowTimer::Timer, m_shell, &Shell::TimerUnload_Timer);
    connect(c.Timer4, &WindowTimer::Timer, m_shell, &Shell::Timer4_Timer);
    connect(c.comLockOptions, &QPushButton::clicked, m_shell, &Shell::comLockOptions_Click);
    connect(c.comUnlockOptions, &QPushButton::clicked, m_shell, &Shell::comUnlockOptions_Click);
}

// --- Buffers and code files ------------------------------------------------------------------

void MainWindow::createBufferControls()
{
    Controls &c = m_form.c;
    const QString editTip = QStringLiteral("点击, 当一个字符高亮时可以修改缓冲区");
    auto view = [&](QWidget *parent, const char *name, bool front) {
        auto *box = new HexViewBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        // Tall enough for the 62 lines of a full window (194 twips a line).
        box->resize(box->width(), static_cast<int>(62 * 194 / 15));
        if (front)
            box->setToolTip(editTip);
        else
            box->hide(); // rendered out of sight; the front box shows the finished text
        return box;
    };
    c.txtBuffer = view(c.Frame7, "txtBuffer", false);
    c.txtBuffer2 = view(c.Frame7, "txtBuffer2", true);
    c.txtDataFlash1 = view(c.frmDataFlash, "txtDataFlash1", false);
    c.tetDataFlash2 = view(c.frmDataFlash, "tetDataFlash2", true);

    c.Frame9 = make<QGroupBox>(this, QStringLiteral("Frame9"));
    c.txt_Start_Address = make<QLineEdit>(c.Frame9, QStringLiteral("txt_Start_Address"));
    c.txt_length = make<QLineEdit>(c.Frame9, QStringLiteral("txt_length"));
    c.cekReloadFileWhileFileChange = make<QCheckBox>(c.Frame2, QStringLiteral("cekReloadFileWhileFileChange"));
    c.cekReloadFileWhileFileChange1 = make<QCheckBox>(c.Frame2, QStringLiteral("cekReloadFileWhileFileChange1"));

    c.frmAP_FileIncrease = make<QGroupBox>(this, QStringLiteral("frmAP_FileIncrease"), QStringLiteral("程序文件自动增量"));
    c.frmDtat_FileIncrease = make<QGroupBox>(this, QStringLiteral("frmDtat_FileIncrease"), QStringLiteral("数据文件自动增量"));
    c.cheData_Auto_Increase = make<QCheckBox>(c.frmDtat_FileIncrease, QStringLiteral("cheData_Auto_Increase"));
    for (int i = 0; i < 4; ++i)
        c.texData_Auto_Increase[i] = make<QLineEdit>(c.frmDtat_FileIncrease, indexed("texData_Auto_Increase", i));
    for (int i = 0; i < 3; ++i)
        c.optData_Auto_Increase[i] = make<QRadioButton>(c.frmDtat_FileIncrease, indexed("optData_Auto_Increase", i));

    const QString formats[3] = {QStringLiteral("16进制"), QStringLiteral("十进制"), QStringLiteral("ASCII码")};
    c.grpAuto_Increase = new QButtonGroup(this);
    c.grpData_Auto_Increase = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        c.optAuto_Increase[i]->setText(formats[i]);
        c.optData_Auto_Increase[i]->setText(formats[i]);
        c.grpAuto_Increase->addButton(c.optAuto_Increase[i], i);
        c.grpData_Auto_Increase->addButton(c.optData_Auto_Increase[i], i);
    }
    c.optAuto_Increase[0]->setChecked(true);
    c.optData_Auto_Increase[0]->setChecked(true);
    c.cheAuto_Increase->setText(QStringLiteral("启用自动增量"));
    c.cheData_Auto_Increase->setText(QStringLiteral("启用自动增量"));

    c.grpFillbyte = new QButtonGroup(this);
    c.optFillbyte[2] = make<QRadioButton>(c.Frame2, indexed("optFillbyte", 2), QStringLiteral("Soft Reset"));
    c.optFillbyte[3] = make<QRadioButton>(c.Frame2, indexed("optFillbyte", 3), QStringLiteral("Power Down"));
    c.grpFillbyte->addButton(c.optFillbyte[2], 2);
    c.grpFillbyte->addButton(c.optFillbyte[3], 3);

    c.Timer11 = new WindowTimer(20000, this);
    c.Timer12 = new WindowTimer(1000, this);
}

void MainWindow::wireBufferEvents()
{
    Controls &c = m_form.c;
    Buffers *b = m_buffers;
    BufferState &s = m_form.buffers;
    connect(c.comLoadFile, &QPushButton::clicked, b, [b] { b->comLoadFile_Click(); });
    connect(c.comLoadDataFile, &QPushButton::clicked, b, [b] { b->comLoadDataFile_Click(); });
    connect(c.comStoreFile, &QPushButton::clicked, b, [b] { b->comStoreFile_Click(); });
    for (QLineEdit *e : {c.txt_Start_Address, c.txt_length}) {
        connect(e, &QLineEdit::textChanged, b, [b] { b->update_store_enabled(); });
        connect(e, &QLineEdit::editingFinished, b, [b] { b->update_store_enabled(); });
    }
    for (int i = 0; i < 2; ++i)
        connect(c.vscFile[i], &QScrollBar::valueChanged, b, [b, i] { b->vscFile_Change(i); });
    auto wireView = [&](HexViewBox *box, FileRecord &rec, QCheckBox *autoBox, HexViewBox *cleared) {
        connect(box, &HexViewBox::KeyDown, b, [b, &rec](int key, int shift) { b->handle_hex_view_keys(key, shift, rec); });
        connect(box, &HexViewBox::KeyPress, b, [b, &rec](int ascii) { b->edit_hex_view_digit(ascii, rec); });
        connect(box, &HexViewBox::MouseDown, b, [b, box] { b->select_hex_digit(box); });
        connect(box, &HexViewBox::GotFocus, b, [autoBox, cleared] {
            if (!autoBox->isChecked())
                cleared->setSelLength(0);
        });
    };
    // The code view's focus handler clears the hidden render box, as the original's did.
    wireView(c.txtBuffer2, s.AP_File, c.cheAuto_Increase, c.txtBuffer);
    wireView(c.tetDataFlash2, s.Data_File, c.cheData_Auto_Increase, c.tetDataFlash2);
    connect(c.Timer11, &WindowTimer::Timer, b, [b] { b->Timer11_Timer(); });
    connect(c.Timer12, &WindowTimer::Timer, b, [b] { b->Timer12_Timer(); });

    connect(c.cheAuto_Increase, &QCheckBox::clicked, b, [b] { b->cheAuto_Increase_Click(); });
    connect(c.cheData_Auto_Increase, &QCheckBox::clicked, b, [b] { b->cheData_Auto_Increase_Click(); });
    for (int i = 0; i < 4; ++i) {
        connect(c.texAuto_Increase[i], &QLineEdit::textChanged, b, [b, i] { b->texAuto_Increase_Change(i); });
        connect(c.texData_Auto_Increase[i], &QLineEdit::textChanged, b, [b, i] { b->texData_Auto_Increase_Change(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(c.optAuto_Increase[i], &QRadioButton::clicked, b, [b, i] { b->optAuto_Increase_Click(i); });
        connect(c.optData_Auto_Increase[i], &QRadioButton::clicked, b, [b, i] { b->optData_Auto_Increase_Click(i); });
    }
    for (int i : {2, 3})
        connect(c.optFillbyte[i], &QRadioButton::released, b, [b, i] { b->optFillbyte_MouseUp(i); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    vb::Integer cancel = vb::False;
    m_shell->Form_QueryUnload(cancel, 0);
    if (cancel != vb::False) {
        event->ignore();
        return;
    }
    m_shell->Form_Unload(cancel);
    event->accept();
}
