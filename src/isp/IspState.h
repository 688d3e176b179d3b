#pragma once
// Form-level fields of the download engine.

#include "base/vb.h"

#include <QDateTime>
#include <QString>

struct IspState {
    vb::Integer Stop_Download = vb::False;
    vb::Integer Connect_OK = vb::False;
    // The operator's stop request: set by the Stop button, the open lamp and the window's close
    // (not by the Stop routine as the end of a job, which a chained job outlives), cleared only by
    // a job's click. While it is set no phase sends a frame or opens the port. Stop_Download alone
    // is not enough: the normal end of a run sets it and still sends its closing command.
    vb::Integer Stop_Requested = vb::False;
    QString Chip_Model;

    // What the status frame told about the chip.
    vb::Integer Chip_ID_Known = vb::False;
    QString Chip_ID_High;
    QString Chip_ID_Low;
    // The boot loader's version ("3.6") and series letter from the handshake; the chip option
    // reports show them in their heading.
    QString Firmware_Letter;
    QString Firmware_Version;
    vb::Integer Double_Speed = vb::False;
    vb::Integer Status_Extended = vb::False;
    vb::Integer Byte_Sync_Mode = vb::False;
    vb::Integer Chip_Reserved_Bytes = 0;
    vb::Integer Internal_Oscillator = 0; // feature byte And 32: 32 or 0
    vb::Integer TL_Handshake = vb::False;
    // The status frame carried all of its series' option bytes before its check. False: the
    // chip's options are still to be fetched with the read-info command.
    vb::Integer Status_Options_Read = vb::False;
    vb::Integer Handshake_OK = vb::False;

    // The baud of the link after the search.
    float Baud_Error = 0;
    vb::Integer Baud_Reload_High = 0;
    vb::Integer Baud_Reload_Low = 0;
    vb::Integer Baud_Reload_High_2 = 0;
    vb::Integer Baud_Reload_Low_2 = 0;

    // Scratch sum of the frame last built.
    vb::Long Frame_Sum = 0;

    // Erase and programming.
    QString Erase_Time_Text;
    vb::Integer Block_Size = 128;
    vb::Integer Program_OK = vb::False;
    QDateTime Program_Start_Time;
    vb::Integer Reply_Timeout = 0; // Timer1's interval for the offline block sender

    // A job's fresh stop state. A job clears it once, at its click, before its first call that
    // may wait: every wait runs the event loop, so a Stop or the window's close can land in the
    // first one, and a clear after it would lose that stop.
    void clearStop()
    {
        Stop_Download = vb::False;
        Stop_Requested = vb::False;
    }
};
