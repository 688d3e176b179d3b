/*
 * Keeps three constant tables of special function register rows, each an address text and a name,
 * and serves them by family code. table maps codes 2 and 3 to their own arrays, maps codes 4, 5
 * and 6 to one shared array, and gives an empty span for any other code. listRows builds on table:
 * it turns the chosen rows into display lines in table order and reports an empty span as no
 * result. The arrays have static storage, so the spans handed out stay valid for the whole run.
 */
#include "debug/SfrTables.h"

namespace SfrTables {
namespace {

// clang-format off
// Family code 2: 41 rows
const SfrRow kFamily2[] = {
    // address  name
    {"E0H",      "ACC"},
    {"F0H",      "B"},
    {"81H",      "SP"},
    {"83H",      "DPH"},
    {"82H",      "DPL"},
    {"D0H",      "PSW"},
    {"80H",      "P0"},
    {"90H",      "P1"},
    {"A0H",      "P2"},
    {"B0H",      "P3"},
    {"E8H",      "P4"},
    {"E2H",      "ISP_DATA"},
    {"E3H",      "ISP_ADDRH"},
    {"E4H",      "ISP_ADDRL"},
    {"E5H",      "ISP_CMD"},
    {"E6H",      "ISP_TRIG"},
    {"E7H",      "ISP_CONTR"},
    {"88H",      "TCON"},
    {"89H",      "TMOD"},
    {"8CH",      "TH0"},
    {"8AH",      "TL0"},
    {"8DH",      "TH1"},
    {"8BH",      "TL1"},
    {"C8H",      "T2CON"},
    {"C9H",      "T2MOD"},
    {"CDH",      "TH2"},
    {"CCH",      "TL2"},
    {"CBH",      "RCAP2H"},
    {"CAH",      "RCAP2L"},
    {"8EH",      "AUXR"},
    {"A2H",      "AUXR1"},
    {"A8H",      "IE"},
    {"C0H",      "XICON"},
    {"B7H",      "IPH"},
    {"B8H",      "IP"},
    {"87H",      "PCON"},
    {"E1H",      "WDT_CONTR"},
    {"98H",      "SCON"},
    {"99H",      "SBUF"},
    {"A9H",      "SADDR"},
    {"B9H",      "SADEN"},
};

// Family code 3: 52 rows
const SfrRow kFamily3[] = {
    // address  name
    {"E0H",      "ACC"},
    {"F0H",      "B"},
    {"81H",      "SP"},
    {"83H",      "DPH"},
    {"82H",      "DPL"},
    {"D0H",      "PSW"},
    {"90H",      "P1"},
    {"91H",      "P1M0"},
    {"92H",      "P1M1"},
    {"B0H",      "P3"},
    {"B1H",      "P3M0"},
    {"B2H",      "P3M1"},
    {"E2H",      "ISP_DATA"},
    {"E3H",      "ISP_ADDRH"},
    {"E4H",      "ISP_ADDRL"},
    {"E5H",      "ISP_CMD"},
    {"E6H",      "ISP_TRIG"},
    {"E7H",      "ISP_CONTR"},
    {"88H",      "TCON"},
    {"89H",      "TMOD"},
    {"8CH",      "TH0"},
    {"8AH",      "TL0"},
    {"8DH",      "TH1"},
    {"8BH",      "TL1"},
    {"8EH",      "AUXR"},
    {"A8H",      "IE"},
    {"B7H",      "IPH"},
    {"B8H",      "IP"},
    {"87H",      "PCON"},
    {"C7H",      "IDLE_CLK"},
    {"E1H",      "WDT_CONTR"},
    {"98H",      "SCON"},
    {"99H",      "SBUF"},
    {"A9H",      "SADDR"},
    {"B9H",      "SADEN"},
    {"84H",      "SPSTAT"},
    {"85H",      "SPCTL"},
    {"86H",      "SPDAT"},
    {"C5H",      "ADC_CONTR"},
    {"C6H",      "ADC_DATA"},
    {"D8H",      "CCON"},
    {"D9H",      "CMOD"},
    {"F9H",      "CH"},
    {"E9H",      "CL"},
    {"DAH",      "CCAPM0"},
    {"FAH",      "CCAP0H"},
    {"EAH",      "CCAP0L"},
    {"F2H",      "PCA_PWM0"},
    {"DBH",      "CCAPM1"},
    {"FBH",      "CCAP1H"},
    {"EBH",      "CCAP1L"},
    {"F3H",      "PCA_PWM1"},
};

// Family codes 4, 5 and 6: 67 rows
const SfrRow kFamily4to6[] = {
    // address  name
    {"E0H",      "ACC"},
    {"F0H",      "B"},
    {"81H",      "SP"},
    {"83H",      "DPH"},
    {"82H",      "DPL"},
    {"D0H",      "PSW"},
    {"80H",      "P0"},
    {"90H",      "P1"},
    {"A0H",      "P2"},
    {"B0H",      "P3"},
    {"93H",      "P0M0"},
    {"94H",      "P0M1"},
    {"91H",      "P1M0"},
    {"92H",      "P1M1"},
    {"95H",      "P2M0"},
    {"96H",      "P2M1"},
    {"B1H",      "P3M0"},
    {"B2H",      "P3M1"},
    {"E2H",      "ISP_DATA"},
    {"E3H",      "ISP_ADDRH"},
    {"E4H",      "ISP_ADDRL"},
    {"E5H",      "ISP_CMD"},
    {"E6H",      "ISP_TRIG"},
    {"E7H",      "ISP_CONTR"},
    {"88H",      "TCON"},
    {"89H",      "TMOD"},
    {"8CH",      "TH0"},
    {"8AH",      "TL0"},
    {"8DH",      "TH1"},
    {"8BH",      "TL1"},
    {"8EH",      "AUXR"},
    {"A8H",      "IE"},
    {"B7H",      "IPH"},
    {"B8H",      "IP"},
    {"87H",      "PCON"},
    {"C7H",      "CLK_DIV"},
    {"E1H",      "WDT_CONTR"},
    {"98H",      "SCON"},
    {"99H",      "SBUF"},
    {"A9H",      "SADDR"},
    {"B9H",      "SADEN"},
    {"84H",      "SPSTAT"},
    {"85H",      "SPCTL"},
    {"86H",      "SPDAT"},
    {"C5H",      "ADC_CONTR"},
    {"C6H",      "ADC_DATA"},
    {"BEH",      "ADC_LOW2"},
    {"D8H",      "CCON"},
    {"D9H",      "CMOD"},
    {"F9H",      "CH"},
    {"E9H",      "CL"},
    {"DAH",      "CCAPM0"},
    {"FAH",      "CCAP0H"},
    {"EAH",      "CCAP0L"},
    {"F2H",      "PCA_PWM0"},
    {"DBH",      "CCAPM1"},
    {"FBH",      "CCAP1H"},
    {"EBH",      "CCAP1L"},
    {"F3H",      "PCA_PWM1"},
    {"DCH",      "CCAPM2"},
    {"FCH",      "CCAP2H"},
    {"ECH",      "CCAP2L"},
    {"F4H",      "PCA_PWM2"},
    {"DDH",      "CCAPM3"},
    {"FDH",      "CCAP3H"},
    {"EDH",      "CCAP3L"},
    {"F5H",      "PCA_PWM3"},
};

// clang-format on

} // namespace

// Each array converts to a span of its full length, so the sizes come from the data itself: 41
// rows for code 2, 52 for code 3 and 67 for each of codes 4, 5 and 6.
std::span<const SfrRow> table(int family)
{
    // Only the listed case labels have a table; 0, 1, 7, negative codes and any larger code all
    // fall through to default.
    switch (family) {
    case 2:
        return kFamily2;
    case 3:
        return kFamily3;
    case 4:
    case 5:
    case 6:
        return kFamily4to6;
    default:
        // A value-initialised span has size 0, so callers detect the missing table with empty()
        // rather than with a pointer check.
        return {};
    }
}

std::optional<QStringList> listRows(int family)
{
    const auto rows = table(family);
    // An empty span is the only way to get here, because no table has zero rows; nullopt then lets
    // the caller keep the rows it already shows.
    if (rows.empty())
        return std::nullopt;
    QStringList list;
    // There is exactly one line per row, so reserving the span's size up front keeps the list from
    // growing; the cast only converts size_t to Qt's signed size type.
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (const SfrRow &r : rows)
        list << QLatin1String(r.address) + QLatin1String("  ") + QLatin1String(r.name);
    return list;
}

} // namespace SfrTables
