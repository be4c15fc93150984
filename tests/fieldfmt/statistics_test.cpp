#include "field_fixture.h"

#include "fieldfmt/statistics.h"

#include <cmath>

namespace test {
namespace {

constexpr WORD kRatio = 13;
constexpr double kUnusable = 2e20;

class Statistics : public FieldTest {
protected:
    void ListWith(std::initializer_list<std::pair<WORD, double>> fields, BYTE marketCode = MARKET_SHANGHAI) {
        host::Commodity& commodity = List(marketCode);
        for (const auto& [id, value] : fields)
            commodity.Set(id, value);
    }

    Texts Calculate(int mode, Row row = Ask({kRatio}), DWORD percent = 0) {
        EXPECT_EQ(table.GetStatFieldTexts(mode, keys.data(), static_cast<WORD>(keys.size()), row.data(),
                                          static_cast<WORD>(row.size()), percent, nullptr),
                  OBJR_OK);
        for (const tagFieldShowValue& cell : row)
            EXPECT_TRUE(!cell.formatted || cell.color == kFlat);
        return TextsOf(row);
    }
};

TEST_F(Statistics, CountOnlyUsableValues) {
    ListWith({{1004, 50}, {1020, 50}});
    ListWith({{kRatio, -3}, {1004, 3}, {1020, 1}});
    ListWith({{kRatio, -5}, {1004, 1}, {1020, kUnusable}});
    ListWith({{kRatio, kUnusable}, {1004, 1}, {1020, 1}});
    ListWith({{kRatio, std::nan("")}});
    const std::pair<int, const wchar_t*> cases[] = {{STATMODE_MEAN, L"-4.00"},
                                                    {STATMODE_MEAN_BY_TOTAL_SHARES, L"-3.50"},
                                                    {STATMODE_MEAN_BY_FLOATING_SHARES, L"-3.00"},
                                                    {STATMODE_SUM, L"-8.00"},
                                                    {STATMODE_MAX, L"-3.00"},
                                                    {STATMODE_MIN, L"-5.00"},
                                                    {STATMODE_RANK_FROM_TOP, L"-3.00"}};
    for (const auto& [mode, text] : cases)
        EXPECT_EQ(Calculate(mode, Ask({kRatio, 17})), (Texts{text, L""})) << mode;
}

TEST_F(Statistics, AMeanWithoutWeightsHasNoValue) {
    ListWith({{kRatio, 10}, {1004, 0}});
    EXPECT_EQ(Calculate(STATMODE_MEAN_BY_TOTAL_SHARES), Texts{L""});
    EXPECT_EQ(Calculate(STATMODE_MEAN_BY_FLOATING_SHARES), Texts{L""});
}

TEST_F(Statistics, RanksRunFromTheLargestToTheMissing) {
    for (const double value : {2, 4, 1, 3})
        ListWith({{kRatio, value}});
    ListWith({});
    const auto rank = [&](int mode, DWORD percent) { return Calculate(mode, Ask({kRatio}), percent)[0]; };
    EXPECT_EQ(rank(STATMODE_RANK_FROM_TOP, 50), L"2.00");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 50), L"1.00");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_TOP, 100), L"");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 0), L"");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 101), L"4.00");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 200), L"");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, MAXDWORD), L"");

    // A shorter list after a longer one ranks its own commodities alone.
    keys.resize(2);
    EXPECT_EQ(rank(STATMODE_RANK_FROM_TOP, 50), L"2.00");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 100), L"4.00");
}

// Field 91 shows its value also without one. The commodities without a usable value follow in their own order.
TEST_F(Statistics, ARankTakesTheRecordAtItsPositionAsItIs) {
    const struct {
        BYTE hasValue;
        double value;
    } column[] = {{0, 7}, {1, std::nan("")}, {1, 5}, {0, 8}, {3, 2}};
    for (size_t commodity = 0; commodity < std::size(column); ++commodity)
        ListWith({});
    sample.Replace<&_IDataInterface::GetFieldRecords>([&](auto*, WORD keyCount, tagFieldRawValue* records, WORD) {
        for (size_t commodity = 0; commodity < keyCount; ++commodity) {
            records[commodity].hasValue = column[commodity].hasValue;
            records[commodity].value = column[commodity].value;
        }
        return OBJR_OK;
    });
    constexpr WORD kShownAlways = 91;
    const auto rank = [&](DWORD percent) { return Calculate(STATMODE_RANK_FROM_TOP, Ask({kShownAlways}), percent)[0]; };
    EXPECT_EQ(rank(0), L"5");
    EXPECT_EQ(rank(20), L"2");
    EXPECT_EQ(rank(40), L"7");
    EXPECT_EQ(rank(60), L"----");
    EXPECT_EQ(rank(80), L"8");

    using namespace plinth::fields;
    tagFieldRawValue record{.id = kShownAlways};
    ASSERT_EQ(CalcFieldStatistics(STATMODE_RANK_FROM_TOP, keys.data(), 5, &record, 1, 20), OBJR_OK);
    EXPECT_EQ(record.hasValue, 3);
    ASSERT_EQ(CalcFieldStatistics(STATMODE_RANK_FROM_TOP, keys.data(), 5, &record, 1, 80), OBJR_OK);
    EXPECT_EQ(record.hasValue, 0);
    EXPECT_EQ(record.value, 8);
}

TEST_F(Statistics, RanksAskForEachColumnOfTheWholeListAtOnce) {
    constexpr int kLength = 1000;
    for (int at = 0; at < kLength; ++at) {
        if (at % 10 == 0)
            ListWith({});
        else
            ListWith({{kRatio, at * 7 % kLength}});
    }
    std::vector<std::pair<WORD, WORD>> fetches;
    sample.Spy<&_IDataInterface::GetFieldRecords>(
        [&](auto*, WORD keyCount, auto*, WORD fieldCount) { fetches.emplace_back(keyCount, fieldCount); });
    EXPECT_EQ(Calculate(STATMODE_RANK_FROM_TOP, Ask({kRatio, 17, kRatio})), (Texts{L"999.00", L"", L"999.00"}));
    EXPECT_EQ(fetches, (std::vector<std::pair<WORD, WORD>>(3, {kLength, 1})));

    const auto rank = [&](int mode, DWORD percent) { return Calculate(mode, Ask({kRatio}), percent)[0]; };
    // 900 values, scattered: the numbers below 1,000 that are not multiples of 10.
    EXPECT_EQ(rank(STATMODE_RANK_FROM_TOP, 9), L"899.00");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 11), L"11.00");
    EXPECT_EQ(rank(STATMODE_RANK_FROM_BOTTOM, 10), L"");
}

TEST_F(Statistics, AFailedFetchGivesNoValue) {
    ListWith({{kRatio, 1}, {17, 2}});
    FailFetchOf(17);
    Row requested = Ask({17});
    requested[0].formatted = 1;
    EXPECT_EQ(Calculate(STATMODE_MEAN, requested), Texts{L""});
    EXPECT_EQ(Calculate(STATMODE_RANK_FROM_TOP, Ask({kRatio, 17})), (Texts{L"1.00", L""}));
}

TEST_F(Statistics, VolumesAreSummedInTradingUnitsButRankedInShares) {
    ListWith({{7, 5000}, {260, 5000}});
    ListWith({{7, 7}}, MARKET_HONGKONG);
    ListWith({{7, 200}}, host::kFuturesMarket);
    ListWith({{7, kUnusable}});
    const std::vector<WORD>& fetched = WatchFetches();
    EXPECT_EQ(Calculate(STATMODE_SUM, Ask({7, 260})), (Texts{L"257", L"5000"}));
    // Each volume with a value asks for the trading unit, whether its market divides by it or not.
    EXPECT_EQ(fetched, (std::vector<WORD>{7, 16, 7, 16, 7, 16, 7, 16}));
    EXPECT_EQ(Calculate(STATMODE_RANK_FROM_TOP, Ask({7})), Texts{L"5000"});
}

TEST_F(Statistics, WeightsAreFetchedWithTheirCommoditysColumns) {
    ListWith({{kRatio, 1}, {1004, 1}});
    ListWith({{kRatio, 3}, {1004, 3}});
    std::vector<WORD> counts;
    sample.Spy<&_IDataInterface::GetFieldRecords>(
        [&](auto*, WORD, auto*, WORD fieldCount) { counts.push_back(fieldCount); });
    EXPECT_EQ(Calculate(STATMODE_MEAN_BY_TOTAL_SHARES, Ask({kRatio, 17})), (Texts{L"2.50", L""}));
    EXPECT_EQ(counts, (std::vector<WORD>{3, 3}));
}

TEST_F(Statistics, AStatisticBeyondTheMarkLeavesItsCellAsItWas) {
    constexpr WORD kTradingPhase = 265;
    for (int commodity = 0; commodity < 2; ++commodity)
        ListWith({{kRatio, 9e19}, {kTradingPhase, 9e19}, {FIELD_NAME, 9e19}});
    EXPECT_EQ(Calculate(STATMODE_SUM, Ask({kRatio, kTradingPhase, FIELD_NAME, 17})),
              (Texts{std::wstring(kUntouched), std::wstring(kUntouched), std::wstring(kUntouched), L""}));
    EXPECT_EQ(Calculate(STATMODE_MAX, Ask({kRatio, kTradingPhase, FIELD_NAME})),
              (Texts{L"90000000000000000000.00", L"", L""}));
}

TEST_F(Statistics, TheRowHasRulesOfItsOwn) {
    ListWith({{6, 12.3456}, {28, -1}, {1304, 2}, {1201, 3e8}, {1213, 7}, {1302, 7}, {268, 1}, {69, -1e99}});
    EXPECT_EQ(Calculate(STATMODE_MAX, Ask({6, 28, 1304, 1201, 1213, 1302, 268, 1, 91, 1049, 69, 6}, FIELDOPT_DETAIL)),
              (Texts{L"12.346", L"-1.00", L"2.0000", L"3亿", L"", L"其它", L"", L"", L"0", L"0.000%", L"",
                     std::wstring(kUntouched)}));
    for (WORD id = 0; id <= 1701; ++id)
        EXPECT_NE(Calculate(STATMODE_MAX, Ask({id}))[0], L"----") << id;
}

TEST(FieldComparators, PutMissingValuesLastEitherWay) {
    const auto record = [](double value) {
        tagFieldRawValue made{.hasValue = 1};
        made.value = value;
        return made;
    };
    using namespace plinth::fields;
    EXPECT_EQ(CompareFieldValueDesc(record(2), record(1)), -1);
    EXPECT_EQ(CompareFieldValueAsc(record(2), record(1)), 1);
    for (const auto compare : {CompareFieldValueDesc, CompareFieldValueAsc}) {
        EXPECT_EQ(compare(record(1), record(1 + 1e-9)), 0);
        EXPECT_EQ(compare({}, record(1)), 1);
        EXPECT_EQ(compare(record(1), {}), -1);
        EXPECT_EQ(compare({}, {}), 0);
    }
}

} // namespace
} // namespace test
