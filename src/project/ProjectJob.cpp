/*
 * Supplies the 21 section-8 project key names in the order the file writes them, and the unsigned
 * byte sum each buffer's check sum is built from.
 */
#include "project/ProjectJob.h"

namespace Project {

const std::array<const char *, kProjectKeyCount> &projectKeys()
{
    static const std::array<const char *, kProjectKeyCount> keys = {
        "MCU_Type",              "File_Name",           "File_Check_Sum",        "Dtat_File_Name",
        "Dtat_File_CheckSum",    "Auto_Increase_Enable", "Auto_Increase_Address", "Auto_Increase_Bytes",
        "Auto_Increase_Next",    "Auto_Increase",       "Auto_Increase_HEX",     "Auto_Increase_BCD",
        "Auto_Increase_ASCII",   "Data_Increase_Enable", "Data_Increase_Address", "Data_Increase_Bytes",
        "Data_Increase_Next",    "Data_Increase",       "Data_Increase_HEX",     "Data_Increase_BCD",
        "Data_Increase_ASCII",
    };
    return keys;
}

vb::Long byteSum(QByteArrayView bytes)
{
    quint32 sum = 0; // wraps like the 32-bit sum of a loaded image; a buffer never gets near it
    // Each char is cast to unsigned char first, so bytes 0x80 to 0xFF add 128 to 255 rather than
    // negative amounts.
    for (const char c : bytes)
        sum += static_cast<unsigned char>(c);
    return static_cast<vb::Long>(sum);
}

} // namespace Project
