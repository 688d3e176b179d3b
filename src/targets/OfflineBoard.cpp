// The offline board job: the driver with its image build, the download of the image in its
// firmware's parts, and the help. The board's commands and connection are in BoardRequests.cpp.

#include "targets/OfflineBoard.h"

#include "app/Shell.h"
#include "buffers/Buffers.h"
#include "devices/DeviceLookup.h"
#include "form/JobGuard.h"
#include "isp/IspEngine.h"
#include "link/Link.h"
#include "options/OptionPanel.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/TextBox.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"
#include "targets/BoardHelp.h"
#include "targets/BoardProtocol.h"
#include "targets/OfflineImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

OfflineBoard::OfflineBoard(Form &form, QObject *parent) : TargetJob(form, parent) {}

void OfflineBoard::wireControls()
{
    onClick(f.c.comTJXZ, [this] { comTJXZ_Click(); });
    onClick(f.c.com_TJXZ_help, [this] { com_TJXZ_help_Click(); });
    onClick(f.c.Read24C512, [this] { Read24C512_Click(); });
}

// ---- Driver --------------------------------------------------------------------------------------

void OfflineBoard::comTJXZ_Click()
{
    // Family 0 is not offered the board.
    if (f.devices.Selected_MCU.Family == 0)
        return;
    JobGuard job(f.app);
    if (!job.taken())
        return;
    f.isp.clearStop();
    program_offline_board(0);
}

OfflineImage::AutoIncreaseInput OfflineBoard::autoIncreaseInput() const
{
    OfflineImage::AutoIncreaseInput in;
    in.enabled = f.c.cheAuto_Increase->isChecked();
    in.addressText = f.c.texAuto_Increase[0]->text();
    in.countText = f.c.texAuto_Increase[1]->text();
    in.incrementText = f.c.texAuto_Increase[3]->text();
    for (int i = 0; i < 3; ++i)
        if (f.c.optAuto_Increase[i]->isChecked())
            in.format = i;
    in.nextValue = f.buffers.AP_Auto_Increase.Next_Value;
    in.increment = f.buffers.AP_Auto_Increase.Increment;
    in.limitText = f.c.txt_download_max->text();
    return in;
}

bool OfflineBoard::boardAutoIncreaseRefused()
{
    if (!f.c.cheAuto_Increase || !f.c.cheAuto_Increase->isChecked())
        return false;
    // The setting must be in force before the board takes it.
    if (f.buffers.AP_Auto_Increase.Range_Checked == vb::False)
        f.sub.buffers->cheAuto_Increase_Click();
    if (f.buffers.AP_Auto_Increase.Range_Checked == vb::False)
        return true; // the check has shown its own message
    OfflineImage::AutoIncreaseInput in = autoIncreaseInput();
    in.enabled = true; // as the box stood when the check began
    const auto e = OfflineImage::check_auto_increase(in);
    if (e == OfflineImage::AutoIncreaseError::None)
        return false;
    Dialogs::MsgBox(OfflineImage::autoIncreaseMessage(e, english()));
    return true;
}

void OfflineBoard::program_offline_board(vb::Integer mode)
{
    FileRecord rec = OfflineImage::make_file_buffer(f.buffers.AP_File, f.buffers.Data_File, f.devices.Selected_MCU);
    // The board's line settings; the terminal closed, the log cleared.
    f.link.Port_Parity_On = vb::False;
    closeTerminal();
    // A Stop or the window's close while the port was taken ends the job before it begins.
    if (stopRequested())
        return endOperatorStop();
    f.isp.Block_Size = 128;
    f.log.clear();
    // Nothing to write without a code file.
    if (f.buffers.Code_File_Loaded == vb::False) {
        Dialogs::MsgBox(english() ? QStringLiteral("Please open file.") : QStringLiteral("    Please open file./请打开文件。    "));
        return;
    }
    if (mode != 1 && !limitAndNumberAccepted())
        return endBoardJob();
    // A busy window, CRC frames and the board's reply times.
    f.sub.shell->set_UI_mode(1);
    f.link.CRC_Frame_Mode = vb::True;
    f.isp.Reply_Timeout = 600;
    f.link.Timer2_Timeout = 200;
    if (!connect_offline_board() || !read_board_capacity() || !read_board_version())
        return endBoardJob();
    f.log.append_status_line(f.log.byLanguage(QStringLiteral("Connect OK."), QStringLiteral("Connect OK. / 连接成功。")) +
                             QStringLiteral("\r\n"));
    // Stop disabled while the image is built.
    f.c.comStop_Download->setEnabled(false);
    if (mode != 1)
        writeSerialNumberBlock(rec);
    // A stop, or a refused serial-number block, ends the job before the board is written.
    if (f.isp.Stop_Download) {
        logOperatorStop();
        return endBoardJob();
    }
    if (mode != 1)
        buildBoardImage(rec);
    // Stop enabled while the board is written.
    f.c.comStop_Download->setEnabled(true);
    download_offline_board(mode, rec);
    endBoardJob();
}

bool OfflineBoard::limitAndNumberAccepted()
{
    const QString limit = f.c.txt_download_max->text();
    const auto e = OfflineImage::check_download_limit(limit);
    if (e != OfflineImage::LimitError::None) {
        Dialogs::MsgBox(OfflineImage::limitMessage(e, english()));
        return false;
    }
    if (boardAutoIncreaseRefused())
        return false;
    OfflineImage::write_download_limit(f.targets.Offline_Image, limit);
    return true;
}

void OfflineBoard::writeSerialNumberBlock(FileRecord &rec)
{
    const auto e = OfflineImage::write_auto_increase_block(f.targets.Offline_Image, rec, autoIncreaseInput());
    if (e != OfflineImage::AutoIncreaseError::None) {
        Dialogs::MsgBox(OfflineImage::autoIncreaseMessage(e, english()));
        stopDownload();
    }
}

void OfflineBoard::buildBoardImage(FileRecord &rec)
{
    // The header, with the second model where Alt_Chip_ID names one.
    OfflineImage::HeaderInput in;
    in.mcu = f.devices.Selected_MCU;
    DeviceRecord second;
    if (!vb::Trim(in.mcu.Alt_Chip_ID).isEmpty()) {
        if (!DeviceLookup::load_device_by_name_2(f.devices.Device_Cache, vb::Trim(in.mcu.Alt_Chip_ID), second).isEmpty())
            in.second = &second;
    }
    f.sub.options->compose_option_bytes(); // the panel as the operator set it
    for (int i = 0; i < 17; ++i)
        in.optionBytes[i] = f.options.Option_Bytes.bytes[i].Byte_Value;
    in.MCU_Block_Size = f.devices.MCU_Block_Size;
    QByteArray &image = f.targets.Offline_Image;
    const auto header = OfflineImage::build_offline_header(image, rec, in, f.targets.Board_Capacity);
    if (header.tooLong)
        Dialogs::MsgBox(OfflineImage::tooLongMessage(f.targets.Board_Capacity, english()));
    // The block CRC table behind the progress bar, then the code segments.
    if (english())
        f.log.extendLine(QStringLiteral("we are  processing data, please wait..."));
    else
        f.log.add(QStringLiteral("正在处理数据，请稍候..."));
    f.log.caretToEnd();
    QProgressBar *bar = f.c.ProgressBar1;
    bar->setRange(0, 511);
    bar->setValue(0);
    bar->show();
    f.c.labKbyte->setText(QString());
    OfflineImage::write_block_CRC_table(image, rec);
    bar->setValue(511);
    bar->hide();
    OfflineImage::copy_segments_to_image(image, rec);
}

void OfflineBoard::endBoardJob()
{
    f.link.CRC_Frame_Mode = vb::False;
    stopDownload();
}

void OfflineBoard::logOperatorStop()
{
    m_beeps.beep_times(1);
    f.log.append_status_line(kStopEnglish, kStopChinese);
}

void OfflineBoard::endOperatorStop()
{
    logOperatorStop();
    stopDownload();
}

void OfflineBoard::com_TJXZ_help_Click()
{
    for (int i = 0; i < 3; ++i) {
        const BoardHelp::Page p = BoardHelp::page(i);
        Dialogs::MsgBox(p.text, Dialogs::vbOKOnly, p.title);
    }
}

// ---- Board download --------------------------------------------------------------------------

void OfflineBoard::download_offline_board(vb::Integer mode, FileRecord &rec)
{
    // The whole board erased first.
    f.log.append_status_line(QStringLiteral("We are erasing all ..."), QStringLiteral("正在擦除全片内容..."));
    const BoardAnswer erased = erase_offline_board();
    if (f.isp.Stop_Download)
        return endOperatorStop();
    if (erased == BoardAnswer::NoAnswer) {
        f.log.append_status_line(QStringLiteral("Erase application is failed."), QStringLiteral("擦除失败"));
        return stopDownload();
    }
    // The first part, as the board's firmware and layout take it.
    f.log.append_status_line(QStringLiteral("We are download ..."), QStringLiteral("正在下载 ..."));
    const BoardProtocol::DownloadPlan plan =
        BoardProtocol::download_plan(f.targets.Board_Firmware, f.targets.Board_Extended != vb::False, mode);
    const vb::Integer result = downloadFirstPart(plan, rec);
    if (f.isp.Stop_Download)
        return endOperatorStop();
    if (result != 0) {
        m_beeps.beep_times(3);
        f.log.appendWithChinese(QStringLiteral("Download is failure!"), QStringLiteral("下载失败。"));
        f.sub.link->close_ISP_port();
        return;
    }
    // Done unless the board takes a second part.
    if (plan.fromRecord)
        return f.log.append_status_line(QStringLiteral("Download OK"), QStringLiteral("下载成功。"));
    if (plan.second == BoardProtocol::SecondPart::None)
        return f.log.append_status_line(QStringLiteral("Download OK. / 下载成功。"), QStringLiteral("Download OK. / 下载成功。"));
    downloadSecondPart(plan, rec);
}

vb::Integer OfflineBoard::downloadFirstPart(const BoardProtocol::DownloadPlan &plan, FileRecord &rec)
{
    if (plan.fromRecord) {
        // The record's top carries the chip ID and the option bytes.
        OfflineImage::write_chip_id(rec.Buffer, 0xFFD0, f.devices.Selected_MCU.Chip_ID);
        f.sub.options->compose_option_bytes(); // the panel as the operator set it
        for (int i = 0; i < 8; ++i) {
            rec.Buffer[0xFFE0 + i] = char(f.options.Option_Bytes.bytes[8 + i].Byte_Value & 0xFF);
            rec.Buffer[0xFFF0 + i] = char(f.options.Option_Bytes.bytes[i].Byte_Value & 0xFF);
        }
        return f.sub.isp->download_range(true, rec.Buffer, plan.firstFrom, plan.firstTo);
    }
    return f.sub.isp->download_range(true, f.targets.Offline_Image, plan.firstFrom, plan.firstTo);
}

void OfflineBoard::downloadSecondPart(const BoardProtocol::DownloadPlan &plan, FileRecord &rec)
{
    // The second part's area erased.
    const BoardAnswer erased2 = erase_board_part2();
    if (f.isp.Stop_Download)
        return endOperatorStop();
    if (erased2 == BoardAnswer::NoAnswer) {
        f.log.append_status_line(QStringLiteral("Erase application is failed."), QStringLiteral("下载失败。"));
        return stopDownload();
    }
    // Six re-sync frames in a row, each answered within six tries.
    bool synced = true;
    for (int cycle = 0; cycle < 6 && synced; ++cycle) {
        f.link.Reply_OK = vb::False;
        for (int i = 0; i < 6; ++i)
            if (!boardRequest(BoardProtocol::Cmd_Board_Connect, 50, BoardProtocol::Param_Resync) || f.link.Reply_OK)
                break;
        synced = f.link.Reply_OK != vb::False;
    }
    if (f.isp.Stop_Download)
        return endOperatorStop();
    if (!synced) {
        f.log.append_status_line(QStringLiteral("Erase application is failed."), QStringLiteral("下载失败。"));
        return stopDownload();
    }
    // An extended board takes the record's upper code, any other the high segment.
    QByteArray &image = f.targets.Offline_Image;
    vb::Integer result = -1;
    if (plan.second == BoardProtocol::SecondPart::Extended) {
        image.replace(0x4000, 0xF800 - 0xAC00, rec.Buffer.mid(0xAC00, 0xF800 - 0xAC00));
        result = f.sub.isp->download_range(true, image, 0x4000, 0x8BFF);
    } else {
        result = f.sub.isp->download_range(true, image, 0x2000, 0x3FFF);
    }
    // The port closed before the result is told.
    f.sub.link->close_ISP_port();
    if (f.isp.Stop_Download)
        return endOperatorStop();
    if (result != 0) {
        m_beeps.beep_times(3);
        f.log.append_status_line(QStringLiteral("Download is failure!"), QStringLiteral("下载失败。"));
        return;
    }
    f.log.append_status_line(QStringLiteral("Download OK."), QStringLiteral("下载成功。"));
}
