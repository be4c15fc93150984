/*
 * Checks the text, colour and formatted flag that a cell gets for a field's raw value, market,
 * kind and option. Cells::Expect gives a commodity one value, asks for that field alone and
 * compares the cell; further tests look at the helper fields that get fetched, at failed fetches
 * and at overlong texts. The last tests compare number rules with the runtime's own printing over
 * hard values and then run ids up to 1701 on absurd input. Two helper fields recur: 41 holds the
 * decimals and 16 the trading unit.
 */
#include "field_fixture.h"

#include <util/numbers.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <numeric>
#include <random>

namespace test {
namespace {

constexpr BYTE kPlain = FIELDOPT_PLAIN, kDetail = FIELDOPT_DETAIL, kPercent = FIELDOPT_PERCENT;
constexpr BYTE SH = MARKET_SHANGHAI, SZ = MARKET_SHENZHEN, HK = MARKET_HONGKONG, SF = host::kFuturesMarket;
constexpr COLORREF kWhite = 0xFCFCFC, kYellow = 0x54FCFC, kCyan = 0xFCFC54;

// What the host has for a field. The constructors are implicit so that a table row can hold a bare
// number, a number with its direction, a text, or {} for a field that is not there at all, which
// is not the same as 0.0.
struct Value {
    Value() = default;
    Value(double number, signed char direction = 0) : field({number, direction}) {}
    Value(const wchar_t* text) : field({.text = text}) {}

    std::optional<host::Commodity::Field> field;
};

// One cell to check. The defaults describe a Shanghai stock asked without options, so a row names
// just what differs.
struct Case {
    WORD id;
    Value value;
    const wchar_t* text;
    COLORREF color = kFlat;
    BYTE option = kPlain;
    BYTE market = SH;
    BYTE kind = host::kStockKind;
};

class Cells : public FieldTest {
protected:
    // `others` are further fields of each commodity.
    void Expect(std::initializer_list<Case> cases, const std::map<WORD, double>& others = {}) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(testing::Message() << "field " << expected.id << ", " << expected.text);
            host::Commodity& commodity = List(expected.market, expected.kind);
            for (const auto& [id, value] : others)
                commodity.Set(id, value);
            // Removes a value the commodity may already hold, so that {} really means an absent
            // field.
            commodity.fields.erase(expected.id);
            if (expected.value.field)
                commodity.fields[expected.id] = *expected.value.field;

            const Row row = Show(commodity, Ask({expected.id}, expected.option));
            EXPECT_EQ(TextsOf(row)[0], expected.text);
            EXPECT_EQ(COLORREF{row[0].color}, expected.color);
            // The flag is set for the placeholder ---- as well.
            EXPECT_EQ(row[0].formatted, 1);
        }
    }
};

// The plus in front comes with the direction: 0.07 with direction 1 is +0.07. Ids such as 40 and
// 60000 show ---- even though the host has a value. The unit 元 follows field 6 in Shenzhen, but
// not field 5 there, nor field 6 on the futures market.
TEST_F(Cells, PricesAndRatios) {
    Expect({
        {2, 12.3456, L"12.35"},
        {6, {101.5, 1}, L"101.50元", kUp, kDetail, SZ, 4},
        {6, 101.5, L"101.50", kFlat, kDetail, SF, 4},
        {5, 101.5, L"101.50", kFlat, kDetail, SZ, 4},
        {6, {}, L"----"},
        {10, {0.07, 1}, L"+0.07", kUp},
        {10, 0.0, L"0.00"},
        {11, {-0.5, -1}, L"-0.50%", kDown, kPercent},
        {11, {0.5, 1}, L"+0.50", kUp, kDetail},
        {12, 1.0, L"1.00%", kWhite, kPercent},
        {13, 1.0, L"1.00", kYellow},
        {13, {}, L"----"},
        {22, -3.0, L"亏损"},
        {28, -0.01, L"负资产", kBookRatio},
        {40, 1.0, L"----"},
        {60000, 1.0, L"----"},
        {82, 1.0, L"1.00%", kFlat, kDetail},
        {268, 0.125, L"12.50%"},
    });
    // The number of decimals is rounded: 1.6 gives two, where cutting it to one would show 12.3.
    Expect({{2, 12.3456, L"12.35"}}, {{41, 1.6}});
    // A negative count of decimals reaches the format as it is, which then takes its default precision.
    Expect({{2, 1.25, L"1.250000"}}, {{41, -3}});
    Expect({{1054, {1.5, 1}, L"+1.500", kUp}}, {{41, 3}});
}

// Large numbers change unit by size: three decimals below 1e5, then 万, then 亿, with one decimal
// from 1e12. Counts drop their decimals when whole, so 1046, which multiplies by 10, shows 1.5 as
// 15 but 1.23456 as 12.3456. Field 1304 on kind 54 cuts 7.9 to 7 instead of rounding it, and 1311
// already counts 10 and -10 as deep.
TEST_F(Cells, CompanyBondAndWarrantFigures) {
    Expect({
        {1004, 99999.5, L"99999.500"},
        {1004, 123456.0, L"12.35万"},
        {1004, 2e12, L"20000.0亿"},
        {1008, {-2.5e8, -1}, L"-2.50亿", kDown},
        {1008, {-2.5e8, -1}, L"-2.50亿", kFlat, kDetail},
        {1010, 1.5, L"1.5000元", kFlat, kDetail, SH, 3},
        {1010, 1.5, L"1.50美元", kFlat, kDetail, SH, 2},
        {1014, 1.5, L"1.5000港元/股", kFlat, kDetail, SZ, 2},
        {1016, 1.5, L"1.50", kFlat, kDetail},
        {1024, 25000.0, L"2.5000"},
        {1045, 3e9, L"3000000000.0000"},
        {1046, 1.5, L"15"},
        {1046, 1.23456, L"12.3456"},
        {1049, {}, L"0.000%"},
        {1052, {2.5, 1}, L"3", kUp},
        {1201, 3e8, L"3亿", kFlat, kDetail},
        {1300, 25000.0, L"3", kCyan},
        {1300, 25000.0, L"3万份", kFlat, kDetail},
        {1304, 7.9, L"7", kYellow, kPlain, 54},
        {1304, 7.9, L"7.90000000", kYellow},
        {1311, 10.0, L"10.00%(深度价内)", kFlat, kDetail},
        {1311, 0.5, L"0.50%(价内)", kFlat, kDetail},
        {1311, 0.0, L"0.00%(平价)", kFlat, kDetail},
        {1311, -0.5, L"-0.50%(价外)", kFlat, kDetail},
        {1311, -10.0, L"-10.00%(深度价外)", kFlat, kDetail},
    });
}

// Shanghai volumes are divided by the trading unit of 100: 12250 is 122.5 and shows as 123, and
// 1e7 is 1e5, where 万 begins. The futures market shows 12250 undivided. For field 7 a zero or NaN
// keeps the volume colour, while an absent value is flat. Hong Kong shortens 1234567 in field 170
// to +1.23M but prints -50000 in full.
TEST_F(Cells, VolumesFollowTheMarket) {
    Expect({
        {7, 12250.0, L"123", kVolume},
        {7, 1e7, L"10.00万", kVolume},
        {7, 12250.0, L"12250", kVolume, kPlain, SF},
        {7, 1e7, L"10000000", kVolume, kPlain, SH, 0x41},
        {7, 1e7, L"10.000M", kVolume, kPlain, 48},
        {7, 1e9, L"1.000B", kVolume, kPlain, SH, 9},
        {7, 0.0, L"----", kVolume},
        {7, std::nan(""), L"----", kVolume},
        {8, std::nan(""), L"----", kVolume, kPlain, HK},
        {7, {}, L"----"},
        {30, 0.0, L"0"},
        {30, {-2e7, -1}, L"-20.00万", kDown},
        {30, -2e7, L"-20000000", kFlat, kPlain, HK},
        {89, {-1, -1}, L"----", kDown},
        {8, 2e7, L"2000.00万", kVolume},
        {8, 2e7, L"20.000M", kVolume, kPlain, HK},
        {84, 500.0, L"500", kVolume},
        {121, 12350.0, L"12.4K", kVolume, kPlain, HK},
        {121, 2e9, L"2B", kVolume, kPlain, HK},
        {121, 2e6, L"200万", kVolume, kPlain, SF},
        {121, 2e6, L"20000", kVolume, kPlain, 48},
        {170, {1234567, 1}, L"+1.23M", kUp, kPlain, HK},
        {170, 9999.0, L"+9999", kFlat, kPlain, HK},
        {170, -50000.0, L"-50000", kFlat, kPlain, HK},
        // Rounded in hundreds, not in thousands scaled back up.
        {170, 16449.9999, L"+16.5K", kFlat, kPlain, HK},
        {121, 16449.9999, L"16.5K", kVolume, kPlain, HK},
        {170, 500.0, L"+5"},
        {190, 12345.0, L"1.23万", kVolume},
        {263, 123456789.0, L"123万", kVolume},
    });
    // A trading unit of 0 divides nothing: 500 stays 500, where 100 would give 5.
    Expect({{7, 500.0, L"500", kVolume}}, {{16, 0}});
}

// Long texts are cut: the nine digits of 272 shrink to seven, and EX becomes E. Field 208 rounds
// its code with halves going up, so -1.5 still counts as -1 while -1.6 does not. Dates are rounded
// too: 20240304.6 is the 5th of March.
TEST_F(Cells, TextsTermsAndDates) {
    Expect({
        {1, L"长江电力", L"长江电力", kVolume},
        {1, {}, L"", kVolume},
        {9, L"600000", L"600000", kVolume},
        {9, {}, L""},
        {1312, L"00700", L"00700", kCode},
        {1312, L"00700", L"00700", kFlat, kDetail},
        {15, L"商业银行", L"商业银行"},
        {88, L"HAV", L"停牌/恢复交易/波动调节"},
        {88, L"YZ", L"可收回"},
        {88, L"   F", L"交易结束"},
        {88, L"", L"正常", kFlat, kDetail},
        {88, L"", L""},
        {181, L"C", L"中国存托凭证"},
        {182, L"1", L"尚未盈利"},
        {183, L"0", L"无差异"},
        {184, L"EX", L"E"},
        {185, L"", L"----", kCode},
        {272, L"123456789", L"1234567"},
        {265, L"T111", L"连续交易时段"},
        {265, L"G", L"----"},
        {208, {10.6, 1}, L"未知", kUp},
        {208, -1.0, L"多换"},
        {208, -1.5, L"多换"},
        {208, -1.6, L"----"},
        {212, 12.0, L"----"},
        {1002, 20240305.0, L"2024-03-05", kCyan},
        {1002, 20240304.6, L"2024-03-05", kCyan},
        {1211, {}, L"深圳", kFlat, kPlain, SZ},
        {1211, {}, L"----", kFlat, kPlain, 5},
        {1213, 1.2, L"----"},
        {1302, 9.0, L"其它"},
        {1316, 2.0, L"现金"},
        {1320, -2.0, L"停牌"},
        {1600, L"自选", L"自选"},
        {1700, 0.0, L"-1"},
    });
    // A 3 in field 1332 adds 可收回 to 1320 and 1322, but just in Hong Kong and in detail; 1319 is a
    // date that goes without it. Field 1602 colours 1600 and leaves 1601 flat.
    Expect({{1320, 5.0, L"5可收回", kFlat, kDetail, HK},
            {1320, 5.0, L"5", kFlat, kDetail, SH},
            {1322, 20240305.0, L"2024-03-05可收回", kFlat, kDetail, HK},
            {1319, 20240305.0, L"2024-03-05", kFlat, kDetail, HK},
            {1600, L"自选", L"自选", 0x123456},
            {1601, L"自选", L"自选"}},
           {{1332, 3}, {1602, 0x123456}});
}

// In the colour of the field, and without the unit or the term that would follow a number.
TEST_F(Cells, NaNIsShownNowhereAsANumber) {
    const double nan = std::nan("");
    // Ordered comparisons with NaN are false, so a rule that picks a unit or a term by size would
    // fall through to its last branch. The rows take rules with units, terms, dates and signs to
    // show that the placeholder comes first.
    Expect({
        {1304, nan, L"----", kYellow, kPlain, 54},
        {1002, nan, L"----", kCyan},
        {1700, nan, L"----"},
        {6, {nan, 1}, L"----", kUp, kDetail, SZ, 4},
        {11, {nan, -1}, L"----", kDown, kPercent},
        {1311, nan, L"----", kFlat, kDetail},
        {1201, nan, L"----", kFlat, kDetail},
        {1004, nan, L"----"},
        {190, nan, L"----", kVolume},
        {121, nan, L"----", kVolume, kPlain, HK},
        {170, nan, L"----", kFlat, kPlain, HK},
    });
    Expect({{1322, nan, L"----", kFlat, kDetail, HK}}, {{1332, 3}});
}

// Hosts see each of these calls, also where the answer changes nothing.
TEST_F(Cells, AskForTheFieldsThatTheirRulesName) {
    // Helper fields follow the field itself in a fixed order: a volume takes the trading unit,
    // then the decimals, and field 2 asks for 41 even without a value of its own. Field 1320 asks
    // for 1332 in a plain Shanghai cell too, though not for a negative value, while 1322 asks just
    // where the term can appear.
    const struct {
        WORD id;
        std::optional<double> value;
        BYTE option;
        BYTE market;
        std::vector<WORD> asked;
    } cases[] = {
        {2, {}, kPlain, SH, {2, 41}},
        {10, {}, kPlain, SH, {10, 41}},
        {7, {}, kPlain, SH, {7, 16, 41}},
        {170, {}, kPlain, HK, {170, 16, 41}},
        {1320, 5, kPlain, SH, {1320, 1332}},
        {1320, -2, kDetail, HK, {1320}},
        {1322, 20240305, kPlain, HK, {1322}},
        {1322, 20240305, kDetail, SH, {1322}},
        {1322, 20240305, kDetail, HK, {1322, 1332}},
    };
    const std::vector<WORD>& asked = WatchFetches();
    for (const auto& [id, value, option, market, expected] : cases) {
        host::Commodity& commodity = List(market);
        if (value)
            commodity.Set(id, *value);
        // Cleared after the commodity is set up, so that just the fetches made by Show remain.
        fetched.clear();
        Show(commodity, Ask({id}, option));
        EXPECT_EQ(asked, expected) << id;
    }
}

// Field 1613 colours by strength, and a bound belongs to the band nearer zero: 20 is still in the
// first, 20.01 in the second, with 40 and 70 as the next bounds and the same steps below zero.
// Field 1614 has one decimal in Shanghai and none in Hong Kong.
TEST_F(Cells, Signals) {
    Expect({
        {1610, 1.0, L"----"},
        {1613, 0.0, L"0.00", 0x323232},
        {1613, 20.0, L"20.00", 0x00005A},
        {1613, 20.01, L"20.01", 0x0000B4},
        {1613, -20.0, L"-20.00", 0x005A00},
        {1613, -70.5, L"-70.50", 0xFFFF00},
        {1613, 70.0, L"70.00", 0x0000FF},
        {1613, 70.01, L"70.01", 0xFF00FF},
        {1613, -40.0, L"-40.00", 0x00B400},
        {1613, -40.01, L"-40.01", 0x00FF00},
        {1614, 1.25, L"1.3"},
        {1614, 2.5, L"3", kFlat, kPlain, HK},
        {1614, 2.5, L"----", kFlat, kPlain, 5},
        {1622, {2.5, 1}, L"3"},
        {1642, L"转强后转弱", L"转强后转弱", kDown},
        {1643, L"多头异动", L"多头异动", kUp},
        {1650, {1.5, 1}, L"1.50‰", kUp, kPlain, HK},
        {1650, {1.5, 1}, L"----", kUp, kPlain, 5},
    });
}

TEST_F(Cells, AFailedFetchOfAnotherFieldGivesThePlaceholder) {
    // The asked field itself is there; what fails is a fetch its rule makes on the way. The cell
    // then loses its colour as well: field 10 with direction 1 would be +1.00 in kUp, but ends up
    // flat.
    FailFetchOf(1602);
    Expect({{87, L"上海", L"----"}});
    FailFetchOf(16);
    Expect({{7, 500.0, L"----"}, {170, {500, 1}, L"----"}});
    FailFetchOf(41);
    Expect({{6, {1, 1}, L"----"}, {10, {1, 1}, L"----"}});
}

TEST_F(Cells, MissingDecimalsAreNotTakenFromTheTradingUnit) {
    host::Commodity& commodity = List();
    commodity.fields.erase(41);
    for (const WORD id : {7, 6, 10})
        commodity.Set(id, 12.3);
    // Field 7 comes first because it fetches the trading unit, 100, right before the decimals.
    // Were that answer left over, the next cells could be printed with 100 decimals. Instead 6
    // falls back to none and shows 12, and 7 and 10 show the placeholder.
    EXPECT_EQ(TextsOf(Show(commodity, Ask({7, 6, 10}))), (Texts{L"----", L"12", L"----"}));
}

TEST_F(Cells, AnUnusableValueIsSkippedAndAnOverlongTextEndsTheRow) {
    host::Commodity& commodity = List();
    // A positive value above 1e20 is not usable: its cell stays as it was and the row goes on.
    commodity.Set(13, 2e20);
    // With three decimals this is a minus, 94 digits, a point and three digits: 99 characters, the
    // longest text that fits.
    commodity.Set(17, -1e93);
    // Two digits more make 101 characters, so this cell is emptied and field 1 behind it is not
    // reached.
    commodity.Set(69, -2e95);
    const Row row = Show(commodity, Ask({13, 17, 69, 1}));
    const Texts texts = TextsOf(row);
    EXPECT_EQ(texts[0], kUntouched);
    EXPECT_EQ(texts[1].size(), 99u);
    EXPECT_EQ(texts[2], L"");
    EXPECT_EQ(texts[3], kUntouched);
    EXPECT_EQ(row[0].formatted + row[2].formatted + row[3].formatted, 0);
}

// The length comes from the return value of _snwprintf, so the text has to fit the buffer. The
// longest one here, -DBL_MAX with eight decimals, has 319 characters.
template <class... Args>
std::wstring Printed(const wchar_t* format, Args... args) {
    wchar_t text[512];
    return {text, static_cast<size_t>(_snwprintf(text, std::size(text), format, args...))};
}

// The unit is chosen before rounding: 99999.9999 is below 1e5 and prints as 100000.000, not as
// 10.00万.
std::wstring PrintedBigNumber(double value) {
    const double size = std::fabs(value);
    if (size < 1e5)
        return Printed(L"%.3lf", value);
    if (size < 1e8)
        return Printed(L"%.2lf万", value / 1e4);
    return Printed(size < 1e12 ? L"%.2lf亿" : L"%.1lf亿", value / 1e8);
}

// A price, a change, a large number and a volume in trading units of 100, each against the runtime's own text.
TEST_F(Cells, NumbersAreWhatTheRuntimePrintsInAnyLocale) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution exponent(-6.0, 15.0);
    std::vector<double> values{12250, 12350, 0.004, 0.0049999, 0.125, 1e15 - 1};
    for (int round = 0; round < 500; ++round) {
        values.push_back(std::pow(10, exponent(random)));
        // The shift leaves 30 random bits. In round 12 such an integer plus a half is divided by
        // 100, which puts the value on a tie at two decimals, or as near as a double gets; its
        // neighbours lie on either side.
        const double tie = (static_cast<double>(random() >> 34) + 0.5) / std::pow(10, round % 10);
        values.insert(values.end(), {std::nextafter(tie, 0), tie, std::nextafter(tie, DBL_MAX)});
    }

    host::Commodity& commodity = List();
    for (size_t round = 0; round < values.size(); ++round) {
        const int decimals = static_cast<int>(round % 10);
        for (const double value : {values[round], -values[round]}) {
            commodity.Set(41, decimals);
            for (const WORD id : {2, 1004, 7})
                commodity.Set(id, value);
            commodity.Set(10, value, 1);

            // A German locale makes the runtime print a decimal comma, so a cell that depended on
            // the locale would differ. The expected texts are printed after the switch back to C,
            // with a point.
            ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
            const Texts shown = TextsOf(Show(commodity, Ask({2, 10, 1004, 7})));
            std::setlocale(LC_NUMERIC, "C");

            const double lots = value / 100;
            const std::wstring volume = value <= 0   ? L"----"
                                        : lots < 1e5 ? Printed(L"%.0f", lots)
                                                     : PrintedBigNumber(lots);
            ASSERT_EQ(shown, (Texts{Printed(L"%.*f", decimals, value), Printed(L"%+.*f", decimals, value),
                                    PrintedBigNumber(value), volume}))
                << Printed(L"%.17g", value) << " with " << decimals << " decimals";
        }
    }
}

// What a number rule shows for a value, as the runtime prints the rule's format.
struct NumberRule {
    std::vector<WORD> ids;
    // Decimals and direction are passed to each rule; one that has no use for them ignores them.
    std::wstring (*text)(double value, int decimals, bool hasDirection);
};

// Ranges include both ends: {60, 65} gives six ids. The counter is an int because a WORD could not
// get past a last id of 65535.
std::vector<WORD> Ids(std::initializer_list<std::pair<WORD, WORD>> ranges) {
    std::vector<WORD> ids;
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id)
            ids.push_back(static_cast<WORD>(id));
    }
    return ids;
}

std::wstring Signed(const wchar_t* format, const wchar_t* signedFormat, bool hasDirection, double value) {
    return Printed(hasDirection ? signedFormat : format, value);
}

// Divides first and picks the unit by the lots: 1e7 is 1e5 lots and becomes 10.00万, while 9999900
// is still 99999.
std::wstring PrintedLots(double value) {
    const double lots = value / 100;
    return std::fabs(lots) < 1e5 ? Printed(L"%.0f", lots) : PrintedBigNumber(lots);
}

// Zero and NaN fail the first test, and IsSmallFloat turns away positive values too close to zero,
// so these show ---- too.
std::wstring PrintedIfPositive(double value, std::wstring (*text)(double)) {
    return value > 0 && !IsSmallFloat(value) ? text(value) : L"----";
}

// Compares without fabs because it is reached through PrintedIfPositive. For example, 123456789 is
// 1234567.89 lots, over 1e6, and prints as 123万.
std::wstring PrintedWholeLots(double value) {
    const double lots = value / 100;
    if (lots < 1e6)
        return Printed(L"%.0f", lots);
    return lots < 1e8 ? Printed(L"%.0f万", lots / 1e4) : Printed(L"%.0f亿", lots / 1e8);
}

// A whole count loses its decimals, but whole is judged against the value cut to the range of
// LONG. So 3e9 is compared with 2147483647 and prints as 3000000000.0000. A count just under a
// whole number does not pass either: 2.999999 is cut to 2 and prints as 3.0000.
std::wstring PrintedCount(double count) {
    const double whole = count >= LONG_MAX ? LONG_MAX : count > LONG_MIN ? std::trunc(count) : LONG_MIN;
    return Printed(std::fabs(count - whole) <= 0.00001 ? L"%.0f" : L"%.4f", count);
}

// Every rule that shows a number, on a stock of Shanghai in units of 100, asked for percent signs. Field 16, whose
// rule is that of 91, holds the trading unit.
const NumberRule kNumberRules[] = {
    {Ids({{2, 6},
          {18, 18},
          {24, 25},
          {36, 36},
          {38, 39},
          {66, 68},
          {70, 79},
          {101, 120},
          {145, 145},
          {202, 202},
          {204, 204},
          {262, 262},
          {269, 270},
          {1214, 1214}}),
     [](double v, int decimals, bool) { return Printed(L"%.*f", decimals, v); }},
    {{10, 146, 1054},
     [](double v, int decimals, bool signs) { return Printed(signs ? L"%+.*f" : L"%.*f", decimals, v); }},
    {{11, 14, 20, 29, 142, 147}, [](double v, int, bool signs) { return Signed(L"%.2f%%", L"%+.2f%%", signs, v); }},
    {{12, 21}, [](double v, int, bool) { return Printed(L"%.2f%%", v); }},
    {Ids({{13, 13},
          {144, 144},
          {226, 227},
          {230, 230},
          {1016, 1016},
          {1309, 1309},
          {1324, 1324},
          {1613, 1613},
          {1616, 1617},
          {1624, 1626},
          {1628, 1630},
          {1639, 1641},
          {1010, 1010},
          {82, 82},
          {1017, 1017}}),
     [](double v, int, bool) { return Printed(L"%.2f", v); }},
    {Ids({{60, 65}, {91, 100}, {149, 157}, {187, 187}, {1052, 1052}, {1334, 1334}, {1622, 1623}}),
     [](double v, int, bool) { return Printed(L"%.0f", v); }},
    {Ids({{17, 17}, {69, 69}, {148, 148}, {1205, 1205}, {1305, 1306}, {1310, 1310}, {1317, 1317}, {1618, 1621}}),
     [](double v, int, bool) { return Printed(L"%.3f", v); }},
    {{54, 80, 81, 191, 225, 1014, 1015, 1018, 1050, 1051}, [](double v, int, bool) { return Printed(L"%.4f", v); }},
    {{1304}, [](double v, int, bool) { return Printed(L"%.8f", v); }},
    {{1614}, [](double v, int, bool) { return Printed(L"%.1f", v); }},
    {{83, 1323}, [](double v, int, bool signs) { return Signed(L"%.2f", L"%+.2f", signs, v); }},
    {{22}, [](double v, int, bool) { return v < 0 ? L"亏损" : Printed(L"%.2f", v); }},
    {{28}, [](double v, int, bool) { return v < 0 ? L"负资产" : Printed(L"%.2f", v); }},
    {{268}, [](double v, int, bool) { return Printed(L"%.2f%%", v * 100); }},
    {{1049, 1327, 1333}, [](double v, int, bool) { return Printed(L"%.3f%%", v); }},
    {Ids({{1311, 1311}, {1337, 1337}, {1615, 1615}, {1631, 1636}, {1644, 1663}}),
     [](double v, int, bool) { return Printed(L"%.2f%%", v); }},
    {Ids({{26, 27}, {228, 229}, {261, 261}, {266, 267}, {1004, 1009}, {1011, 1013}, {1020, 1020}, {1047, 1047}}),
     [](double v, int, bool) { return PrintedBigNumber(v); }},
    {{1024, 1031, 1033}, [](double v, int, bool) { return PrintedCount(v / 1e4); }},
    {Ids({{1038, 1042}, {1045, 1045}, {1202, 1202}, {1204, 1204}, {1206, 1206}}),
     [](double v, int, bool) { return PrintedCount(v); }},
    {{1046}, [](double v, int, bool) { return PrintedCount(v * 10); }},
    {{1201}, [](double v, int, bool) { return PrintedCount(v / 1e8); }},
    {{1300, 1301}, [](double v, int, bool) { return Printed(L"%.0f", v / 1e4); }},
    {{1320}, [](double v, int, bool) { return v < 0 ? L"停牌" : Printed(L"%.0f", v); }},
    {{189, 190},
     [](double v, int, bool) {
         // The limit is 1e4 here, not the 1e5 of PrintedBigNumber: 12345 is already 1.23万.
         const double size = std::fabs(v);
         if (size < 1e4)
             return Printed(L"%.0f", v);
         return size < 1e8 ? Printed(L"%.2f万", v / 1e4) : Printed(L"%.2f亿", v / 1e8);
     }},
    {{23, 30, 207, 211}, [](double v, int, bool) { return PrintedLots(v); }},
    {Ids({{7, 7},
          {19, 19},
          {32, 32},
          {34, 35},
          {85, 85},
          {89, 90},
          {201, 201},
          {203, 203},
          {205, 206},
          {209, 210},
          {260, 260},
          {1336, 1336}}),
     [](double v, int, bool) { return PrintedIfPositive(v, PrintedLots); }},
    {{8, 31, 33, 37, 141}, [](double v, int, bool) { return PrintedIfPositive(v, PrintedBigNumber); }},
    {{84}, [](double v, int, bool) { return PrintedIfPositive(v, [](double x) { return Printed(L"%.0f", x); }); }},
    {Ids({{121, 140}, {263, 264}}), [](double v, int, bool) { return PrintedIfPositive(v, PrintedWholeLots); }},
    {Ids({{161, 180}}), [](double v, int, bool) { return Printed(L"%+.0f", v / 100); }},
};

// Every precision, ties at each and their neighbours, the values where the fast path changes its arithmetic or
// ends, negative zero, NaN and the largest values that are shown.
std::vector<std::pair<double, int>> NumberGrid() {
    std::vector<std::pair<double, int>> grid;
    const auto around = [&](double value, int decimals) {
        for (const double neighbour : {std::nextafter(value, -DBL_MAX), value, std::nextafter(value, DBL_MAX)})
            grid.emplace_back(neighbour, decimals);
    };
    for (int decimals = 0; decimals < 10; ++decimals) {
        const double step = std::pow(10, -decimals);
        for (const double steps : {0.0, 1.0, 2.0, 12.0, 99.0, 122.0, 4095.0, 123456.0, 2147483.0, 99999999.0}) {
            // Built by a decimal step, so the double may lie a little off the tie: 2.5 steps of
            // 0.01 come near 0.025, which no double holds exactly.
            around((steps + 0.5) * step, decimals);
            // Exact in binary: with steps 1 and two decimals this is 3/8 = 0.375, a true tie,
            // because an odd number over 2^(n+1) has its last digit, a 5, at place n+1.
            around(std::ldexp(2 * steps + 1, -decimals - 1), decimals);
        }
        // Scaled so that the digits without their point reach the edge: 4294967296 at two decimals
        // is 42949672.96.
        for (const double edge : {2147483648.0, 4294967296.0, 1e9, 1e10})
            around(edge * step, decimals);
        // These stay unscaled, so each of the ten precisions meets them. The upper neighbour of
        // 1e20 is no longer usable and gets skipped by the test.
        for (const double edge : {0.995, 9.995, 2147483647.5, 2147483648.0, 4294967295.5, 1999999999.9999999, 3e9,
                                  999999999999.5, 1e15 - 0.125, 1e15, 1e20})
            around(edge, decimals);
        grid.emplace_back(-0.0, decimals);
    }
    for (const int decimals : {10, 12, 20, 30})
        around(1.0 / 3, decimals);
    for (const double special : {DBL_TRUE_MIN, 1e-300, DBL_MAX, std::nan("")})
        grid.emplace_back(special, 2);
    return grid;
}

// A faster way to the same text must not drift from the runtime's, whatever the number.
TEST_F(Cells, EveryNumberRuleShowsWhatTheRuntimePrints) {
    std::vector<std::pair<WORD, const NumberRule*>> fields;
    for (const NumberRule& rule : kNumberRules) {
        for (const WORD id : rule.ids)
            fields.emplace_back(id, &rule);
    }

    host::Commodity& commodity = List();
    int round = 0;
    for (const auto& [magnitude, decimals] : NumberGrid()) {
        for (const double value : {magnitude, -magnitude}) {
            // Values beyond this are not usable, and leave their cells alone.
            if (value > 1e20)
                continue;
            // Runs through 0, 1 and -1 from value to value, so that the signed formats and the
            // plain ones both get their turn.
            const auto direction = static_cast<signed char>(++round % 3 - 1);
            commodity.Set(41, decimals);
            for (const auto& [id, rule] : fields)
                commodity.Set(id, value, direction);

            for (size_t first = 0; first < fields.size(); first += MAX_FIELDS_PER_CALL) {
                const auto call =
                    std::span(fields).subspan(first, std::min<size_t>(MAX_FIELDS_PER_CALL, fields.size() - first));
                std::vector<WORD> ids;
                Texts expected;
                for (const auto& [id, rule] : call) {
                    ids.push_back(id);
                    expected.push_back(std::isnan(value) ? L"----" : rule->text(value, decimals, direction != 0));
                }
                // The first text of 100 characters or more is left empty, and the cells after it are not written.
                const auto overlong =
                    std::ranges::find_if(expected, [](const std::wstring& text) { return text.size() >= 100; });
                // With two decimals -DBL_MAX has 313 characters, so the first field that prints it
                // in this way goes blank and the rest of its row stays untouched. The next call
                // starts a new row.
                if (overlong != expected.end()) {
                    std::fill(std::next(overlong), expected.end(), std::wstring(kUntouched));
                    overlong->clear();
                }

                // The cells are filled under a decimal comma. The locale goes back before the
                // assertions, since a failing one leaves the test at once.
                ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
                const Texts shown = TextsOf(Show(commodity, Ask(ids, kPercent)));
                std::setlocale(LC_NUMERIC, "C");
                for (size_t field = 0; field < ids.size(); ++field) {
                    ASSERT_EQ(shown[field], expected[field])
                        << "field " << ids[field] << ", " << Printed(L"%.17g", value) << " with " << decimals
                        << " decimals";
                }
            }
        }
    }
}

// The checked build traps on an overrun or an undefined conversion.
TEST_F(Cells, EveryRuleSurvivesAbsurdValues) {
    // The replacement below captures these two by reference, so the loops steer what it delivers
    // without replacing it again.
    double absurd = 0;
    BYTE isText = 1;
    // Answers each fetch, those of helper fields included, with the same value, so decimals and
    // trading unit turn absurd as well.
    sample.Replace<&_IDataInterface::GetFieldRecords>(
        [&](auto*, WORD keyCount, tagFieldRawValue* records, WORD fieldCount) {
            // There is one record per key and field; size_t keeps the product of two WORDs from
            // overflowing int.
            for (tagFieldRawValue& record : std::span(records, size_t{keyCount} * fieldCount)) {
                // Leaves no terminator, so a rule that looked for the end of the text would run
                // past the array.
                std::memset(record.text, 'A', sizeof(record.text));
                record.value = absurd;
                record.hasValue = 1;
                record.isText = isText;
            }
            return OBJR_OK;
        });
    const int modes[] = {
        STATMODE_MEAN, STATMODE_MEAN_BY_TOTAL_SHARES, STATMODE_MEAN_BY_FLOATING_SHARES, STATMODE_SUM, STATMODE_MAX,
        STATMODE_MIN,  STATMODE_RANK_FROM_TOP,        STATMODE_RANK_FROM_BOTTOM};
    constexpr WORD kLastId = 1701;
    for (const BYTE marketCode : {SH, HK, MARKET_NUMBERED_FUTURES}) {
        const host::Commodity& commodity = List(marketCode);
        // Besides NaN and the infinities, 1e19 is below the usable limit yet beyond a signed
        // 64-bit integer, and -1e10 is beyond a 32-bit one.
        for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, -1e300, 1e19, -1e10}) {
            absurd = value;
            isText = 1;
            // Ids without a rule are asked for too. A text below 100 characters leaves room for
            // its terminator in an array of 100.
            for (WORD id = 0; id <= kLastId; ++id)
                ASSERT_LT(TextsOf(Show(commodity, Ask({id}, kDetail)))[0].size(), 100u) << id;

            // Numbers, so that the statistics take them in.
            isText = 0;
            for (const int mode : modes) {
                // Each call asks for a full row of consecutive ids, so the last one may run past
                // kLastId.
                for (WORD first = 0; first <= kLastId; first += MAX_FIELDS_PER_CALL) {
                    std::vector<WORD> ids(MAX_FIELDS_PER_CALL);
                    std::iota(ids.begin(), ids.end(), first);
                    Row row = Ask(ids, kDetail);
                    ASSERT_EQ(
                        table.GetStatFieldTexts(mode, &commodity.key, 1, row.data(), MAX_FIELDS_PER_CALL, 50, nullptr),
                        OBJR_OK);
                    for (const std::wstring& text : TextsOf(row))
                        ASSERT_LT(text.size(), 100u) << mode;
                }
            }
        }
    }
}

} // namespace
} // namespace test
