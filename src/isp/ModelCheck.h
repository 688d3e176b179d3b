#pragma once
// The check of a detected chip against the selected model: one rule per series letter.

#include "base/vb.h"

#include <QString>

namespace ModelCheck {

// What the rule of a letter compares.
struct Facts {
    QString letter;             // Firmware_Letter
    vb::Integer family = 0;     // Selected_MCU.Family
    QString selectedChipId;     // Selected_MCU.Chip_ID
    QString selectedModelName;  // Selected_MCU.Model_Name
    QString detectedModelName;  // Detected_MCU.Model_Name
    QString chipModel;          // Chip_Model
    QString chipIdHigh;         // Chip_ID_High
    QString chipIdLow;          // Chip_ID_Low
    QString deviceText;         // txtDevice.Text
    vb::Integer mcuBlockSize = 0; // MCU_Block_Size
    vb::Integer blockSize = 0;    // the run's Block_Size
};

// True when the chip does not fit the selected model. A letter outside "A" to "I" applies no rule.
bool isWrong(const Facts &facts);

// The series-F rule on the detected name alone (the family is not tested there).
bool seriesFIsWrong(const QString &chipModel, const QString &selectedModelName);

// The log line and the message box text when the model is wrong.
QString wrongLine(vb::Integer English_Mode);
QString wrongMessage(vb::Integer English_Mode);

} // namespace ModelCheck
