/*
 * Ties field ids to the way their values are shown, in two constant tables: one for the cells of
 * commodities, one for the statistics row. FormatRow looks an id up in the index of one table and
 * applies the rule it finds. A rule's source can keep the text from being written, and may fetch
 * more first, as kPrice fetches the decimals. Part of the statistics table hands its fields to the
 * cell table through AsInCell, so a change to a cell rule can change both rows. Requests and
 * IsUnusable read the source of a cell rule too, to tell texts from numbers.
 */
#include "fieldfmt/field_rules.h"

#include "fieldfmt/field_index.h"
#include "fieldfmt/number_rules.h"
#include "fieldfmt/signal_fields.h"
#include "fieldfmt/text_rules.h"
#include "fieldfmt/volume_texts.h"

namespace plinth::fields {
namespace {

// Stands alone for field 185, and inside FlatInDetail<FlatIfMissing<...>> for 1312 and 1318. There
// it is a template argument, so it has to be a compile-time constant; a colour rule chosen at run
// time could not take its place.
constexpr ColorRule kCodeColor = Configured<kColorIdCode>;
// Not confined to volumes: the text fields 1, 1055 and 186 take it too, and 9, 1000 and 1315 take
// it through FlatIfMissing. Another colour id here would recolour those along with the volume
// rows. Rows that go by direction instead, such as 30 or 161-180, would stay as they are.
constexpr ColorRule kVolumeColor = Configured<kColorIdVolume>;
// Used by field 28 alone, whose text is a ratio with two decimals or, below zero, the words that
// BookRatio puts in its place. The same colour rule serves both. The statistics row has a rule of
// its own for field 28, without a colour, so a change here does not reach it.
constexpr ColorRule kBookRatioColor = Configured<kColorIdBookRatio>;

// Fields, what the rule works from, text, colour, suffix. The fields' names are in commres/field_names.rc.
// clang-format off
constexpr FieldRule kCellRules[] = {
    // Prices
    {"2-5, 18, 24, 25, 36, 38, 39, 66, 67, 70-79, 101-120, 145, 202, 204, 262, 269, 270, 1214",
                      kPrice,       Price,       ByDirection},
    {"6, 68",         kPrice,       Price,       ByDirection, InYuanIfBond},
    {"10, 146, 1054", kPriceChange, PriceChange, ByDirection},

    // Ratios and counts of a quote
    {"11, 14, 20, 29, 142, 147", kNumber, Change<2>,     ByDirection,     PercentWith<FIELDOPT_PERCENT>},
    {"12",                       kNumber, Fixed<2>,      Literal<kWhite>, PercentWith<FIELDOPT_PERCENT>},
    {"13",                       kNumber, Fixed<2>,      Literal<kYellow>},
    {"16, 91-100, 187",          kNumber, Fixed<0>,      Flat},
    {"17, 69",                   kNumber, Fixed<3>,      Flat},
    {"21",                       kNumber, Fixed<2>,      Flat,            PercentWith<FIELDOPT_PERCENT>},
    {"22",                       kNumber, EarningsRatio, Flat},
    {"28",                       kNumber, BookRatio,     kBookRatioColor},
    {"54, 80, 81, 191, 225",     kNumber, Fixed<4>,      Flat},
    {"60-65, 149-157",           kNumber, Fixed<0>,      ByDirection},
    {"82",                       kNumber, Fixed<2>,      Flat,            PercentWith<FIELDOPT_DETAIL>},
    {"83",                       kNumber, Change<2>,     ByDirection},
    {"144",                      kNumber, Fixed<2>,      ByDirection},
    {"148",                      kNumber, Fixed<3>,      ByDirection},
    {"226, 227, 230",            kNumber, Fixed<2>,      Flat},
    {"268",                      kNumber, Hundredfold,   Flat,            Percent},

    // Volumes and amounts
    {"7, 19, 32, 34, 35, 85, 201, 203, 205, 206, 209, 210, 260, 1336",
                           kVolume, IfPositive<Volume>,      kVolumeColor},
    {"89, 90",             kVolume, IfPositive<Volume>,      ByDirection},
    {"23",                 kVolume, Volume,                  kVolumeColor},
    {"30, 207, 211",       kVolume, Volume,                  ByDirection},
    {"8, 31, 33, 37, 141", kVolume, IfPositive<Amount>,      kVolumeColor},
    {"84",                 kVolume, IfPositive<Fixed<0>>,    kVolumeColor},
    {"121-140",            kVolume, IfPositive<OrderVolume>, kVolumeColor},
    {"161-180",            kVolume, VolumeChange,            ByDirection},
    {"263, 264",           kVolume, IfPositive<WholeLots>,   kVolumeColor},
    {"26, 27, 228, 229, 261, 266, 267",
                           kNumber, BigNumber,               kVolumeColor},
    {"189",                kNumber, ShortVolume,             ByDirection},
    {"190",                kNumber, ShortVolume,             kVolumeColor},

    // Company figures
    {"1004-1007, 1009, 1013, 1020, 1047",
                         kNumber,    BigNumber,     Flat},
    {"1008",             kNumber,    BigNumber,     FlatInDetail<ByDirection>},
    {"1011, 1012",       kNumber,    BigNumber,     ByDirection},
    {"1010",             kNumber,    NetAssets,     ByDirection, InCurrency},
    {"1014, 1015",       kNumber,    Fixed<4>,      ByDirection, InCurrencyPerShare},
    {"1016",             kNumber,    Fixed<2>,      ByDirection},
    {"1017",             kNumber,    Fixed<2>,      Flat,        PercentWith<FIELDOPT_DETAIL>},
    {"1018, 1050, 1051", kNumber,    Fixed<4>,      ByDirection},
    {"1024, 1031, 1033", kNumber,    Count<10'000>, Flat},
    {"1038, 1039",       kNumber,    Count<>,       Flat,        In<Unit::People>},
    {"1040-1042",        kNumber,    Count<>,       Flat,        In<Unit::Shares>},
    {"1045",             kNumber,    Count<>,       Flat},
    {"1046",             kNumber,    Count<1, 10>,  Flat},
    {"1049",             kAnyNumber, Fixed<3>,      Flat,        Percent},
    {"1052",             kNumber,    Fixed<0>,      ByDirection},

    // Bonds
    {"1201", kNumber,    Count<100'000'000>, Flat, In<Unit::HundredMillion>},
    {"1202", kNumber,    Count<>,            Flat, In<Unit::Yuan>},
    {"1204", kNumber,    Count<>,            Flat, In<Unit::Years>},
    {"1205", kNumber,    Fixed<3>,           Flat, PercentWith<FIELDOPT_DETAIL>},
    {"1206", kNumber,    Count<>,            Flat, In<Unit::Times>},
    {"1211", kAnyNumber, MarketName,         Flat},
    {"1213", kNumber,    BondKind,           Flat},

    // Warrants
    {"1300, 1301", kNumber, TenThousands,  FlatInDetail<Literal<kCyan>>, In<Unit::TenThousandUnits>},
    {"1302",       kNumber, WarrantKind,   Flat},
    {"1303",       kNumber, WarrantStyle,  Flat},
    {"1304",       kNumber, ExerciseRatio, FlatInDetail<Literal<kYellow>>},
    {"1305",       kNumber, Fixed<3>,      Flat,                         In<Unit::Yuan>},
    {"1306",       kNumber, Fixed<3>,      ByDirection},
    {"1309, 1324", kNumber, Fixed<2>,      Literal<kYellow>},
    {"1310, 1317", kNumber, Fixed<3>,      Flat},
    {"1311",       kNumber, Fixed<2>,      ByDirection,                  PercentAndMoneyness},
    {"1316",       kNumber, Delivery,      Flat},
    {"1320",       kNumber, DaysLeft,      Flat},
    {"1323",       kNumber, Change<2>,     ByDirection},
    {"1327, 1333", kNumber, Fixed<3>,      Literal<kCyan>,               Percent},
    {"1332",       kNumber, LimitKind,     Flat},
    {"1334",       kNumber, Fixed<0>,      FlatInDetail<Literal<kCyan>>},
    {"1337",       kNumber, Fixed<2>,      Literal<kCyan>,               Percent},

    // Dates
    {"1002, 1037, 1044, 1207-1210, 1307, 1308, 1313, 1314, 1319",
             kNumber, Date, FlatInDetail<Literal<kCyan>>},
    {"1322", kNumber, Date, FlatInDetail<Literal<kCyan>>, IfCallable},

    // Names and other texts
    {"1, 1055",       kAnyText,      AsDelivered, kVolumeColor},
    {"9, 1000, 1315", kAnyText,      AsDelivered, FlatInDetail<FlatIfMissing<kVolumeColor>>},
    {"1312, 1318",    kAnyText,      AsDelivered, FlatInDetail<FlatIfMissing<kCodeColor>>},
    {"15",            kAnyText,      Industry,    Flat},
    {"87, 1003, 1043, 1200, 1203, 1212, 1321, 1601",
                      kLabel,        AsDelivered, Flat},
    {"1600",          kColoredLabel, AsDelivered},
    {"184",           kText,         Leading<1>,  Flat},
    {"185",           kText,         UnlessEmpty, kCodeColor},
    {"186",           kText,         UnlessEmpty, kVolumeColor},
    {"272",           kText,         Leading<7>,  Flat},
    {"301",           kAnyText,      AsDelivered, Flat},

    // States and attributes
    {"88",       kAnyText,   Status,         Flat},
    {"181",      kText,      ListingKind,    Flat},
    {"182",      kText,      Profitability,  Flat},
    {"183",      kText,      VotingRights,   Flat},
    {"208, 212", kNumber,    OpenCloseKind,  ByDirection},
    {"265",      kText,      TradingPhase,   Flat},
    {"1700",     kAnyNumber, PlusOrMinusOne, Flat},

    // Signals, which have a table of their own
    {"1610-1641, 1644-1663", kNumber, FormatSignalField},
    {"1642, 1643",           kText,   FormatSignalField},
};
// clang-format on

void AsInCell(Cell& cell) {
    // Each field that kStatisticRules sends here must have a rule in kCellRules as well, because
    // the look-up's result is used without a test for null. The rows that call this take
    // kAnyNumber, so a record without a value gets this far and the source of the cell rule has
    // the last word: 1045 needs a number there, 1049 does not. Field 22, for example, finds
    // EarningsRatio, so a negative ratio reads as a loss in the statistics row too.
    FindCellRule(cell.id)->WriteText(cell);
}

// The statistics row is flat throughout.
// clang-format off
constexpr FieldRule kStatisticRules[] = {
    // Commodities differ in their decimals and units, so prices and volumes go by size alone.
    {"2-6, 10, 18, 24, 25, 36, 38, 39, 66-68, 70-79, 101-120, 145, 202, 204, 262, 269, 270, 1054",
               kNumber,    BigNumber},
    {"8, 19, 26, 27, 30, 31, 33, 35, 37, 84, 85, 121-140, 161-180, 201, 203, 205-207, 209-211, 261, 266, 267",
               kNumber,    BigNumber},
    {"7, 23, 32, 34, 89, 90, 260, 263, 264",
               kNumber,    WholeOrBigNumber},
    {"1004-1009, 1011-1013, 1020, 1047",
               kNumber,    BigNumber},
    {"28",     kNumber,    Fixed<2>},
    {"91-100", kAnyNumber, Fixed<0>},
    {"1304",   kNumber,    Fixed<4>},

    // These need a value, or do not, just as their cells.
    {"11-14, 16, 17, 20-22, 29, 54, 60-65, 69, 80-83, 142, 147",
                                    kAnyNumber, AsInCell},
    {"1010, 1014-1018, 1024, 1031, 1033, 1038-1042, 1045, 1046, 1049",
                                    kAnyNumber, AsInCell},
    {"1201, 1202, 1204-1206, 1213", kAnyNumber, AsInCell},
    {"1300-1303, 1305, 1306, 1309-1311, 1316, 1317, 1323, 1332, 1334",
                                    kAnyNumber, AsInCell},
};
// clang-format on

} // namespace

// The header declares this extern, which a constexpr object needs to be visible to other sources;
// without that declaration it would be local to this one. The declaration also lets AsInCell use
// the index above its definition. Being constexpr, it is ready before any code runs at start-up.
// Field 1641 finds the first signal rule and 1642 the second, while 41 has no rule, so Find gives
// null and FormatRow leaves the placeholder in the cell.
constexpr RuleIndex kCellRuleIndex(kCellRules);
// Only FormatStatFields uses this index. A field missing here, such as 1, comes out with an empty
// text, because the statistics row shows no placeholder. A field may have quite different rules in
// the two tables: 28 is a plain number with two decimals here, so -1.5 shows as a number and not
// as words, and 1304 has four decimals whatever the market.
constexpr RuleIndex kStatisticRuleIndex(kStatisticRules);

} // namespace plinth::fields
