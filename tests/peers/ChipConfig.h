#pragma once
// How a simulated chip is set up: its model's row of the device tables, its boot loader's
// version, series, clock and bytes, its reply codes and its own times. ChipPeer.h tells what
// each field does.

#include "peers/ChipFrames.h"
#include "peers/PeerFrames.h"

#include <QString>

struct ChipConfig {
    // The model (from its device table row; see forChipId / forModel).
    int family = 0;
    QString chipId = QStringLiteral("00"); // 2 or 4 hex digits, status frame bytes 23 (and 24)
    QString modelName;
    bool protocolGH = false;   // the G/H command set
    bool sum16 = false;        // two check bytes
    bool parityOn = false;     // 11-bit characters
    bool parityEven = false;   // even (else odd) parity
    bool fixedOptions = false; // series I: the status frame's option layout
    quint32 apEnd = 0x3FFF;
    quint32 dataStart = 1;
    quint32 dataEnd = 0;       // below dataStart: no data area

    // The boot loader.
    char series = 'A';
    double clockHz = 11059200;
    int startBaud = 9600;
    quint8 version = 0x36;
    int statusLength = 0;      // L of the status frame (counted from 68 to 16); 0: through byte 31
    quint8 feature = 0x00;     // status byte 25
    ChipFrames::OptionBytes options{}; // option bytes 0..16 as the chip holds them
    int syncPairsBeforeStatus = 1;
    int readInfoDataBytes = 15; // data bytes of the read-info answer (4..18 = 15)
    bool shortBlockAck = false;

    // Reply codes.
    quint8 statusCode = 0x50;
    quint8 readInfoCode = 0x84;
    quint8 ghStatusCode = 0x8F;
    quint8 connectCode = 0x80;
    quint8 testCode = 0x84;
    quint8 commitCode = 0x84;
    quint8 eraseCode = 0x80;
    quint8 ghEraseCode = 0x00;
    quint8 optionCode = 0x80;
    quint8 ghOptionCode = 0x50;
    quint8 programEndCode = 0x8D;

    // The chip's own times and tolerances.
    int eraseDelayMs = 20;   // erasing, before the erase answer
    int flashDelayMs = 0;    // writing one block, before its answer
    int switchDelayMs = 30;  // after the tool's post-send pause, before the answer at the new baud
    bool awaitToolSwitch = false; // over a terminal: answer a baud change only once the tool's port
                                  // runs at the new baud (at most 150 ms later), as after a stall
    double baudTolerancePercent = 4.5;
    quint8 erasedValue = 0xFF;
    quint8 priorFill = 0xFF; // memory of a fresh chip before any erase

    // The model's row of the device tables: block `family`, chip ID `chipId` (first match).
    static ChipConfig forChipId(int family, const QString &chipId);
    // The first row (blocks 0..7) whose model name is `model`.
    static ChipConfig forModel(const QString &model);
    // The series a family's chips usually report.
    static char usualSeries(int family);

    PeerFrames::Check check() const { return sum16 ? PeerFrames::Check::Sum16 : PeerFrames::Check::Sum8; }
    char parity() const { return parityOn ? (parityEven ? 'e' : 'o') : 'n'; }
};
