#include "isp/ModelCheck.h"

namespace ModelCheck {

namespace {

// The two names a series-B chip of the LE843 pair may report; either fits either.
bool isLe843Twin(const QString &name)
{
    // Both the chip model and the device text go through this test, so either name of the pair
    // accepts the other.
    return name == QLatin1String("QMK25LE843X9") || name == QLatin1String("QMK25LE843AD");
}

bool idDiffers(const Facts &x)
{
    // The selected ID must equal the high and low hex texts joined end to end; an empty low half
    // leaves the high half alone to match.
    return x.selectedChipId != x.chipIdHigh + x.chipIdLow;
}

} // namespace

bool seriesFIsWrong(const QString &M, const QString &selectedModelName)
{
    // The "83" mark may sit at offset 6 or 7 of the detected name. Without it the chip passes here
    // only when the selected model is the 49C/LE81xx series entry.
    const bool has83 = M.mid(6, 2) == QLatin1String("83") || M.mid(7, 2) == QLatin1String("83");
    if (!has83 && selectedModelName != QLatin1String("49C/LE81xx Series"))
        return true;
    QString size;
    // The size code is the two characters after the 6-letter or 7-letter prefix, at offset 8 or 9;
    // any other prefix is wrong.
    if (M.startsWith(QLatin1String("QMK49C")))
        size = M.mid(8, 2);
    else if (M.startsWith(QLatin1String("QMK49LE")))
        size = M.mid(9, 2);
    else
        return true;
    static const QStringList known = {"43", "40", "42", "45", "97", "94", "99", "96",
                                      "91", "98", "93", "90", "92", "95", "67"};
    // A size code that is short, empty or not in this list makes the model wrong.
    return !known.contains(size);
}

bool isWrong(const Facts &x)
{
    const QString &l = x.letter;
    // Series A does not test the family at all.
    if (l == QLatin1String("A"))
        return x.mcuBlockSize != x.blockSize;
    if (l == QLatin1String("B")) {
        if (x.family != 1)
            return true;
        // Within the LE843 pair the device text may be either name. Otherwise an empty detected
        // name passes, and any other name must equal the device text exactly.
        if (isLe843Twin(x.chipModel))
            return !isLe843Twin(x.deviceText);
        return !x.chipModel.isEmpty() && x.deviceText != x.chipModel;
    }
    if (l == QLatin1String("C"))
        return x.family != 2 || idDiffers(x);
    if (l == QLatin1String("D"))
        return x.family != 3 || idDiffers(x);
    if (l == QLatin1String("E"))
        return x.family != 4 || x.selectedModelName != x.detectedModelName;
    if (l == QLatin1String("F"))
        return seriesFIsWrong(x.chipModel, x.selectedModelName);
    if (l == QLatin1String("G"))
        return x.family != 5 || idDiffers(x);
    if (l == QLatin1String("H"))
        return x.family != 6 || idDiffers(x);
    if (l == QLatin1String("I"))
        return x.family != 7 || idDiffers(x);
    // An empty or unknown letter never reports a wrong model.
    return false;
}

QString wrongLine(vb::Integer English_Mode)
{
    return English_Mode != 0 ? QStringLiteral("MCU Type is wrong. ") : QStringLiteral("MCU Type is wrong. / MCU 型号错, 请重选");
}

QString wrongMessage(vb::Integer English_Mode)
{
    const QString text = QStringLiteral("MCU Type is wrong, please select another MCU and open the file again.\r\n");
    return English_Mode != 0 ? text : text + QStringLiteral("         Chinese:MCU 型号错。请重选 MCU、重新打开文件。");
}

} // namespace ModelCheck
