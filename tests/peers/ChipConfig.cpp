/*
 * Builds ChipConfig values from the device tables. The table cache is built once on first use, a
 * lookup scans block rows for a chip ID or a model name, and fromRow copies that row's fields into
 * a config whose other fields keep their defaults. A failed lookup stops the run through qFatal,
 * which does not return.
 */
#include "peers/ChipConfig.h"

#include "devices/DeviceCache.h"
#include "devices/DeviceLookup.h"
#include "devices/DeviceTables.h"

namespace {

const DeviceCache &deviceCache()
{
    // A function-local static, built on the first call and shared after that.
    static const DeviceCache cache = [] {
        DeviceCache c;
        DeviceTables::build_device_table(c);
        return c;
    }();
    return cache;
}

ChipConfig fromRow(int block, int row)
{
    DeviceRecord r;
    DeviceLookup::fill_device_record(deviceCache(), block, row, r);
    ChipConfig c;
    c.family = block;
    c.chipId = r.Chip_ID;
    c.modelName = r.Model_Name;
    c.protocolGH = r.Protocol_GH != 0;
    // Any nonzero table value counts as true.
    c.sum16 = r.Sum_16 != 0;
    c.parityOn = r.Parity_On != 0;
    c.parityEven = r.Parity_Even != 0;
    c.fixedOptions = r.Fixed_Options != 0;
    c.apEnd = static_cast<quint32>(r.AP_End);
    c.dataStart = static_cast<quint32>(r.Data_Start);
    c.dataEnd = static_cast<quint32>(r.Data_End);
    c.series = ChipConfig::usualSeries(block);
    return c;
}

} // namespace

char ChipConfig::usualSeries(int family)
{
    static const char series[] = {'A', 'B', 'C', 'D', 'E', 'G', 'H', 'I'};
    // Family 5 gives 'G', and a family outside 0..7 gets 'A'.
    return family >= 0 && family < 8 ? series[family] : 'A';
}

ChipConfig ChipConfig::forChipId(int family, const QString &chipId)
{
    const DeviceCache &cache = deviceCache();
    for (int row = 0; row < DeviceTables::rowCount(family); ++row)
        if (DeviceTables::trimBlanks(cache.cell(c1_Chip_ID, row, family)) == chipId)
            return fromRow(family, row);
    qFatal("ChipConfig::forChipId: no chip ID %s in block %d", qPrintable(chipId), family);
}

ChipConfig ChipConfig::forModel(const QString &model)
{
    const DeviceCache &cache = deviceCache();
    for (int block = 0; block < 8; ++block)
        for (int row = 0; row < DeviceTables::rowCount(block); ++row)
            if (cache.cell(c9_Model_Name, row, block) == model)
                return fromRow(block, row);
    qFatal("ChipConfig::forModel: no model %s", qPrintable(model));
}
