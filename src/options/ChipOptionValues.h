#pragma once
// The chip's option bytes into the value column of a section, for the chip option reports:
// "1" on each row whose bit code's choice holds in the chip's bytes, "0" on the others, and for
// the families with a watchdog prescaler "1" on the "WDT_Prescalar" row with the prescaler read
// from the chip as that row's report line. The suffix is the section decoded; each decoder
// first empties the value column of the selected family's section.

#include "options/OptionState.h"

void load_chip_option_values_0(OptionState &s, McuFamily selected, vb::Integer English_Mode); // family 0
void load_chip_option_values_1(OptionState &s, McuFamily selected, vb::Integer English_Mode); // family 1
void load_chip_option_values_2(OptionState &s, McuFamily selected, vb::Integer English_Mode); // family 2
void load_chip_option_values_4(OptionState &s, McuFamily selected, vb::Integer English_Mode); // families 3 to 5
void load_chip_option_values_5(OptionState &s, McuFamily selected, vb::Integer English_Mode); // family 6
void load_chip_option_values_6(OptionState &s, McuFamily selected, vb::Integer English_Mode); // family 7

// The report line of the prescaler: the label by language and by whether the watchdog starts at
// power-on, followed by 2^(k + 1) for the low three bits k of the prescaler byte.
QString prescalerReportLine(vb::Integer prescalerByte, bool startsAtPowerOn, vb::Integer English_Mode);
