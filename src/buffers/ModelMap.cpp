/*
 * Builds the ModelMap from a device record and the window's texts. It copies the record's members
 * and derives Shown_End from the shown range text.
 */
#include "buffers/ModelMap.h"

#include "buffers/HexText.h"

namespace ModelMaps {

vb::Long shownRangeEnd(const QString &text)
{
    // E.g. " 3FF" pads to "03FF" and reads 0x3FF, "12345" keeps "2345", and "7G00" stops at G and
    // gives 7.
    QString t = text.trimmed().rightJustified(4, u'0');
    return static_cast<vb::Long>(HexText::leadingValue(t.right(4)));
}

ModelMap fromRecord(const DeviceRecord &dev, const QString &modelText, const QString &shownRangeEndText)
{
    ModelMap m;
    m.Family = dev.Family;
    m.AP_End = dev.AP_End;
    m.Data_Start = dev.Data_Start;
    m.Data_End = dev.Data_End;
    m.Reserved_Start = dev.Reserved_Start;
    m.ISP_Range_Start = dev.ISP_Range_Start;
    m.Reserved_End = dev.Reserved_End;
    m.AP_Up_To_ISP = dev.AP_Up_To_ISP;
    m.Model_Name = modelText;
    m.Shown_End = shownRangeEnd(shownRangeEndText);
    return m;
}

} // namespace ModelMaps
