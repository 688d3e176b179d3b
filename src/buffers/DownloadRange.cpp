/*
 * Builds the download range of the code image from the detected chip map, the firmware letter and
 * the firmware version. The code area is 0 to AP_End. The data area comes from the map, or is
 * fixed for series D and E. From these it derives the part of the image that runs past the code
 * area, the free data area after that part, and the short-file flag. The result is True only for a
 * series D image past &H13FF, or a series E image at version 5 or below past &H2FFF.
 */
#include "buffers/DownloadRange.h"

namespace DownloadRange {

void clear_AP_FILE_range(APRangeRecord &range)
{
    range = APRangeRecord{};
}

bool compute_AP_download_range(APRangeRecord &r, const DetectedMap &D, const QString &Firmware_Letter,
                               const QString &Firmware_Version, vb::Long last, const QString &clearUnusedState)
{
    bool result = false;
    clear_AP_FILE_range(r);
    r.Range_Name = QStringLiteral("AP_FILE");
    r.AP_First = 0;
    r.AP_Last = D.AP_End;
    r.File_First = 0;
    r.File_Last = last;
    r.Data_First = D.Data_Start;
    r.Data_Last = D.Data_End;

    const QString L = Firmware_Letter;
    const double version = vb::Val(Firmware_Version);
    if (L == QLatin1String("D")) {
        r.Data_Last = 0x13FF;
        result = last > 0x13FF;
    } else if (L == QLatin1String("E") && version > 5.0) {
        // For series E above version 5 the data area starts at the first &H1000 boundary that
        // AP_End does not pass, up to &H3000. For example, AP_End &H17FF gives &H2000. A larger
        // code area starts the data right after it.
        if (D.AP_End <= 0x1000)
            r.Data_First = 0x1000;
        else if (D.AP_End <= 0x2000)
            r.Data_First = 0x2000;
        else if (D.AP_End <= 0x3000)
            r.Data_First = 0x3000;
        else
            r.Data_First = D.AP_End + 1;
        r.Data_Last = 0x6FFF;
    } else if (L == QLatin1String("E")) {
        r.Data_Last = 0x2FFF;
        result = last > 0x2FFF;
    }

    // One past the last code byte sent: the image end when the image is shorter than the code
    // area, else the code area end.
    r.AP_Send_End = last < D.AP_End ? last + 1 : D.AP_End + 1;
    r.AP_End_Copy = D.AP_End;

    // With no overrun, the overrun range is the empty position just past Data_Last. An overrun
    // runs from Data_First to the image end, capped at Data_Last.
    r.Over_First = r.Data_Last + 1;
    r.Over_Last = r.Data_Last + 1;
    r.Runs_Past_AP = vb::False;
    if (last > D.AP_End) {
        r.Runs_Past_AP = vb::True;
        r.Over_First = r.Data_First;
        r.Over_Last = last;
        if (r.Over_Last > r.Data_Last)
            r.Over_Last = r.Data_Last;
    }

    // Free_First of Data_Last + 1 marks an empty free range.
    r.Free_First = last <= D.AP_End ? r.Data_First : r.Over_Last + 1;
    if (r.Free_First > r.Data_Last)
        r.Free_First = r.Data_Last + 1;
    r.Free_Last = r.Data_Last;

    const bool lettered = L.size() == 1 && L[0] >= u'C' && L[0] <= u'I';
    if (lettered) {
        r.Short_File = vb::False;
        if (last < D.AP_End) {
            if (L[0] == u'H' || L[0] == u'I')
                r.Short_File = vb::True;
            else
                r.Short_File = vb::fromBool(D.AP_End < 0x3800 || vb::Val(clearUnusedState) > 0);
        }
    }
    return result;
}

} // namespace DownloadRange
