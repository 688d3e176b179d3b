#pragma once
// The download engine's protocol phases: the handshake with the status frame and the baud search,
// the connect and read-info commands, the erase, the programming phase with its block frames,
// the option write and the prefixed and demo command frames. Procedures keep the system's names;
// the engine's state lives in Form::isp. The frames and their arithmetic are in the logic files
// beside this one; here they are sent on the link's waits.

#include "base/vb.h"
#include "form/Beeps.h"
#include "form/Form.h"
#include "isp/OptionWrite.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

class SerialControl;

class IspEngine : public QObject
{
    Q_OBJECT
public:
    // Takes over the link's send_preamble_command.
    IspEngine(Form &form, QObject *parent = nullptr);
    ~IspEngine() override;

    // The handshake's model check (the download run's check_MCU_type), on unless turned off: off,
    // a download's handshake goes on whatever chip answers (for the protocol phases run alone).
    void setModelCheck(bool on) { m_modelCheck = on; }

    // ---- Handshake and status frame ----
    // True (-1) when the handshake failed or was stopped; newbaud is written on success only.
    vb::Integer handshake(vb::Long &newbaud, vb::Integer ReadChipLock_just);
    vb::Integer calculate_baud(vb::Long crystal_frequency, vb::Integer &MaxNo, vb::Long &BAUD, float &errNumb,
                               vb::Integer &double_baud);
    vb::Integer test_new_baud(const QString &new_baud, int newBaud_H, int newBaud_L);
    vb::Integer set_new_baud(const QString &new_baud, int newBaud_H, int newBaud_L);
    vb::Integer send_extern_WDT_address();

    // ---- Connect and read-info ----
    void send_connect_command();
    void request_chip_info(vb::Integer spare);
    void compute_reload_pairs();
    void format_firmware_version(vb::Integer version);
    void set_reserved_bytes_by_version(vb::Integer spare);
    vb::Integer set_byte_sync_by_version(vb::Integer spare);

    // ---- Erase ----
    void erase_application();
    void build_erase_frame(QByteArray &frame);
    void get_erase_range(vb::Long &first, vb::Long &last);

    // ---- Option write ----
    void write_options();
    void report_option_error();

    // ---- Programming ----
    void program_chip();
    // `limit` (when 0 or more) is the last address the range may reach after its rounding.
    void program_range(bool split, const QByteArray &image, vb::Long from, vb::Long to, bool &failed, vb::Long limit = -1);
    void send_block_range(bool split, vb::Long from, vb::Long to, bool repeat, const QByteArray &image, bool &failed);
    void send_block(vb::Long address, vb::Integer count, bool repeat, const QByteArray &image, bool &failed);

    // ---- Offline board: one range of the board image in 512-byte pages of CRC block frames ----
    // 0 when every page was acknowledged, -1 when one failed all its tries or a stop came.
    vb::Integer download_range(bool split, const QByteArray &image, vb::Long from, vb::Long to);
    void send_page(bool split, const QByteArray &image, vb::Long from, vb::Long to, bool first_repeat, bool &failed);
    void send_offline_block(const QByteArray &image, vb::Long address, vb::Integer count, bool repeat, bool &failed);

    // ---- Prefixed and demo command frames ----
    vb::Integer send_preamble_command(vb::Integer command);
    void send_demo_command(vb::Integer command);

private:
    bool english() const { return f.app.English_Mode != 0; }
    // One system beep and the stop line; the handshake's stop exit.
    vb::Integer stopExit();
    vb::Integer handshakeFailed(int beeps, bool gapBeforeEnd = true);

    // The stop request (no frame, no port open) and the waits' stop.
    bool stopRequested() const { return f.isp.Stop_Requested != vb::False; }
    bool stopped() const { return f.isp.Stop_Download != vb::False || stopRequested(); }
    // The port's reopen and open, left out after a stop request (the link's flush_port keeps a
    // closed port closed then by itself).
    void reopenPort();
    bool openPort();
    void pumpOnce();
    // Timer7 (or another one-shot) armed afresh for ms, then waited on until it ends or `done`.
    bool waitOn(WindowTimer *timer, int ms, const std::function<bool()> &done);
    // Waits on `timer` until Reply_OK or Stop_Download for the answer (`answerData` data bytes) to
    // a frame of `frameBytes` just sent: `ms` as the step gives it, never shorter than both take
    // on the wire at the port's running baud and line format; a frame sent before the port
    // switched counts at the settings it went out at (`sentAt`).
    bool waitForAnswer(WindowTimer *timer, int ms, qsizetype frameBytes, int answerData, const QString &sentAt = {});
    // The whole answer frame of `answerData` data bytes with the selected model's check.
    int answerBytes(int answerData) const;
    // The generic frame's size with the check it carries now.
    int genericFrameBytes() const;
    // The data of a read-info answer (and of the G/H command set's status and option answers):
    // bytes 4 to 18 of the frame.
    static constexpr int kReadInfoData = 15;
    void sendFrame(const QByteArray &frame);

    // The chip's option bytes decoded for the selected family, and taken from an answer.
    void decodeChipOptions();
    bool copyOptionBytesFromReply(QByteArrayView reply);
    QByteArrayView lastReply() const;
    int lastReplyCode() const;
    bool sum16() const { return f.devices.Selected_MCU.Sum_16 != vb::False; }
    vb::Integer family() const { return f.devices.Selected_MCU.Family; }

    // Handshake steps.
    // The handshake's steps. openAtStartBaud: the port at the start baud with the model's line
    // format, opened; a value when the handshake ends there. waitForStatusFrame: sync pairs until
    // the chip's status frame (false on Stop). requestGHStatus: the G/H command set's status
    // request (false after its failure lines). commitBaud: the found baud set on both ends
    // (nothing to do when the maximum is the start baud).
    std::optional<vb::Integer> openAtStartBaud();
    bool waitForStatusFrame();
    bool requestGHStatus();
    bool commitBaud(vb::Long BAUD, vb::Integer count, vb::Integer double_baud);
    bool decodeStatusFrame(const QByteArray &frame);
    void readFeatureByte(const QByteArray &frame);
    bool readChipLockByRequests();
    bool searchBaud(vb::Long &BAUD, vb::Integer &count, vb::Integer &double_baud, bool &stoppedOut);
    // Option write of one family group.
    void writeOptionsFamily0();
    void writeOptionsFamily2();
    void writeOptionsFamilies3to7();
    bool sendOptionFrameAndWait(int waitMs);
    // The end of a write that did not succeed: report_option_error, or after a stop nothing but
    // Reply_OK False.
    void optionWriteFailed();
    void reportOptionsWritten();
    // The skip test; when a write is due, the port is flushed and opened afresh for it.
    bool skipOptionWrite(const OptionWrite::Bytes &B);

    Form &f;
    SerialControl &port;
    bool m_modelCheck = true;
    Beeps m_beeps;
};
