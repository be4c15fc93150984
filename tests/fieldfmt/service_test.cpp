#include "field_fixture.h"

#include "fieldfmt/code_names.h"
#include "fieldfmt/colors.h"
#include "fieldfmt/service_state.h"
#include "fieldfmt/volume_texts.h"

#include <cmath>

namespace test {
namespace {

class FieldService : public FieldTest {
protected:
    std::wstring FieldName(const tagYCommodityReference& key, WORD id, BYTE kind = 0) {
        tagFieldRawValue record{.id = id};
        tagFieldNameView& view = NamesView(record);
        view.kind = kind;
        util::CopyCut(view.name, kUntouched);
        EXPECT_EQ(table.GetFieldNames(&key, 1, &record, 1), OBJR_OK);
        return std::wstring(util::FieldText(view.name));
    }
};

TEST_F(FieldService, OffersEightSlotsAndLeavesTheSeventhEmpty) {
    EXPECT_EQ(table.cbSize, 9 * sizeof(void*));
    EXPECT_EQ(table.reserved, nullptr);
    for (const bool offered :
         {!!table.GetFieldNames, !!table.GetFieldTexts, !!table.GetFieldValues, !!table.FormatVolume,
          !!table.FormatAmount, !!table.GetStatFieldTexts, !!table.ClearColorCache})
        EXPECT_TRUE(offered);
}

TEST_F(FieldService, StartsOnceTheHostHasItsTables) {
    const host::Commodity& commodity = List();
    Row row = Ask({1});
    wchar_t text[10];
    for (const DWORD missing : {MODID_CONFIG, MODID_DATA}) {
        sample.Withdraw(missing);
        EXPECT_EQ(table.GetFieldTexts(&commodity.key, 1, row.data(), 1, nullptr), OBJR_ERROR);
        // Starting comes before every check of the arguments.
        EXPECT_EQ(table.GetFieldTexts(&commodity.key, 0, row.data(), MAX_FIELDS_PER_CALL + 1, nullptr), OBJR_ERROR);
        EXPECT_EQ(table.GetStatFieldTexts(3, &commodity.key, 0, row.data(), 1, 0, nullptr), OBJR_ERROR);
        EXPECT_EQ(table.GetFieldNames(&commodity.key, 0, nullptr, 0), OBJR_ERROR);
        EXPECT_EQ(table.FormatAmount(&commodity.key, 1, nullptr, 0), OBJR_ERROR);
        EXPECT_EQ(table.FormatVolume(&commodity.key, 1, text, 10), OBJR_ERROR);
        sample.Restore(missing);
    }
    EXPECT_EQ(TextsOf(Show(commodity, row)), Texts{L"测试"});
}

TEST_F(FieldService, RefusesBadArgumentsBeforeFetching) {
    const auto* key = &List().key;
    Row row(MAX_FIELDS_PER_CALL + 1);
    tagFieldRawValue raw{};
    EXPECT_EQ(table.GetFieldTexts(key, 1, row.data(), MAX_FIELDS_PER_CALL + 1, nullptr), OBJR_TOOMANYFIELDS);
    EXPECT_EQ(table.GetFieldTexts(key, 0, row.data(), 1, nullptr), OBJR_BADARG);
    EXPECT_EQ(table.GetFieldTexts(nullptr, 1, row.data(), MAX_FIELDS_PER_CALL + 1, nullptr), OBJR_BADARG);
    EXPECT_EQ(table.GetStatFieldTexts(3, key, 1, row.data(), MAX_FIELDS_PER_CALL + 1, 0, nullptr), OBJR_TOOMANYFIELDS);
    EXPECT_EQ(table.GetStatFieldTexts(STATMODE_SUM, key, 1, nullptr, 1, 0, nullptr), OBJR_BADARG);
    EXPECT_EQ(table.GetStatFieldTexts(3, key, 1, row.data(), 1, 0, nullptr), OBJR_ERROR);
    EXPECT_EQ(table.GetFieldValues(key, 0, &raw, 1), OBJR_ERROR);
    EXPECT_EQ(table.GetFieldValues(nullptr, 1, &raw, 1), OBJR_ERROR);
    EXPECT_EQ(table.GetFieldValues(key, 1, nullptr, 1), OBJR_ERROR);
    EXPECT_EQ(table.GetFieldValues(key, 1, &raw, 0), OBJR_ERROR);
    EXPECT_EQ(table.GetFieldNames(nullptr, 0, nullptr, 1), OBJR_OK);
    EXPECT_EQ(sample.CallsTo("GetFieldRecords"), 0u);
}

TEST_F(FieldService, EachCommodityStartsFromTheCallersRequest) {
    List().SetText(301, L"first");
    List();
    keys.push_back(host::MakeKey(MARKET_SHANGHAI, "unknown"));
    std::vector<BYTE> requests;
    sample.Spy<&_IDataInterface::GetFieldRecords>(
        [&](auto*, WORD, tagFieldRawValue* records, WORD) { requests.push_back(records->hasValue); });

    Row rows = Ask({301, 301, 301});
    rows[0].formatted = 7;
    EXPECT_EQ(table.GetFieldTexts(keys.data(), 3, rows.data(), 1, nullptr), OBJR_OK);
    EXPECT_EQ(TextsOf(rows), (Texts{L"first", L"", std::wstring(kUntouched)}));
    EXPECT_EQ(requests, (std::vector<BYTE>{7, 7, 7}));

    FailFetchOf(301);
    EXPECT_EQ(table.GetFieldTexts(keys.data(), 3, rows.data(), 1, nullptr), OBJR_FAILED);
}

// Per commodity: its fields, whether it is known, then the further fields that its rules name.
TEST_F(FieldService, AsksForEachCommodityInTurn) {
    List().Set(2, 1.5);
    List().Set(2, 2.5);
    Row rows = Ask({2, 2});
    EXPECT_EQ(table.GetFieldTexts(keys.data(), 2, rows.data(), 1, nullptr), OBJR_OK);
    EXPECT_EQ(CallsAmong({"GetFieldRecords", "CheckCommodity"}),
              (std::vector<std::string>{"GetFieldRecords", "CheckCommodity", "GetFieldRecords", "GetFieldRecords",
                                        "CheckCommodity", "GetFieldRecords"}));
}

TEST_F(FieldService, HandsOnTheDictionarysAnswer) {
    const host::Commodity& commodity = List();
    for (const int answer : {0, -5, 2}) {
        sample.Replace<&_IDataInterface::GetFieldRecords>([answer](auto...) { return answer; });
        tagFieldRawValue record{.id = 87};
        EXPECT_EQ(table.GetFieldValues(&commodity.key, 1, &record, 1), answer < 1 ? answer : OBJR_OK);
        EXPECT_EQ(record.isText, answer < 1 ? 0 : 1) << answer;
        Row row = Ask({2});
        EXPECT_EQ(table.GetFieldTexts(&commodity.key, 1, row.data(), 1, nullptr), answer);
    }
}

TEST_F(FieldService, MarksTheTextFieldsThatHaveNoValue) {
    const std::vector<WORD> texts{1,    9,    15,   87,   88,   301,  1003, 1043, 1200,
                                  1203, 1312, 1315, 1316, 1318, 1332, 1642, 1643};
    std::vector<tagFieldRawValue> records;
    for (const WORD id : texts)
        records.push_back({.id = id});
    for (const WORD id : {2, 1000, 1055, 1600, 186, 1211})
        records.push_back({.id = id});
    sample.Replace<&_IDataInterface::GetFieldRecords>([](auto*, WORD, tagFieldRawValue* fetched, WORD count) {
        for (tagFieldRawValue& record : std::span(fetched, count))
            record.hasValue = 0;
        return OBJR_OK;
    });
    const auto key = List().key;
    EXPECT_EQ(table.GetFieldValues(&key, 1, records.data(), static_cast<WORD>(records.size())), OBJR_OK);
    for (size_t at = 0; at < records.size(); ++at)
        EXPECT_EQ(records[at].isText, at < texts.size() ? 1 : 0) << records[at].id;
}

TEST_F(FieldService, MarksMissingTextsBeyondSixteenBitsOfRecords) {
    keys.assign(400, List().key);
    std::vector records(400 * 200, tagFieldRawValue{.id = 87});
    records[0].id = FIELD_NAME;
    EXPECT_EQ(table.GetFieldValues(keys.data(), 400, records.data(), 200), OBJR_OK);
    EXPECT_EQ(records.front().isText, 0);
    EXPECT_EQ(records.back().isText, 1);
}

TEST_F(FieldService, RefusesMoreRecordsThanFitInMemory) {
    if constexpr (sizeof(void*) > 4)
        GTEST_SKIP() << "every count of 16 bits fits in memory";
    const auto* key = &List().key;
    tagFieldRawValue raw{};
    // So many records would take 2^32 bytes many times over, and the product wrap round.
    constexpr WORD kMost = 0xFFFF;
    EXPECT_EQ(table.GetFieldValues(key, kMost, &raw, kMost), OBJR_ERROR);
    EXPECT_EQ(table.GetFieldNames(key, kMost, &raw, kMost), OBJR_BADARG);
    EXPECT_EQ(sample.CallsTo("GetFieldRecords"), 0u);
}

TEST_F(FieldService, NamesEveryFieldOfItsFamilies) {
    const auto stock = Key(L"SH600000");
    for (const auto& [first, last] :
         {std::pair<WORD, WORD>{0, 140}, {201, 212}, {1000, 1047}, {1200, 1213}, {1300, 1334}, {1600, 1601}}) {
        for (WORD id = first; id <= last; ++id)
            EXPECT_NE(FieldName(stock, id), kUntouched) << id;
        EXPECT_EQ(FieldName(stock, last + 1), kUntouched);
    }
    EXPECT_EQ(FieldName(stock, 1010), L"每股净资产");
    EXPECT_EQ(FieldName(Key(L"SH510300"), 1010), L"单位净值");
    EXPECT_EQ(FieldName(Key(L"SFcu2405"), 1010), L"每股净资产");
    EXPECT_EQ(FieldName(stock, 1004, FIELDKIND_FUND), L"基金份额");
    EXPECT_EQ(FieldName(stock, 6, FIELDKIND_FUND), L"现价");

    const CFieldCtrl forgetful;
    EXPECT_EQ(FieldName(stock, 6), kUntouched);
}

TEST(CodeNameList, KeepsTheFirstNameOfEachCode) {
    const std::wstring longName(120, L'n');
    for (const std::wstring ending : {L"", L","}) {
        plinth::fields::CodeNameMap parsed;
        plinth::fields::ParseCodeNameList(L"1=a,1=b,x=c,-2=,3=" + longName + ending, L',', L'=', parsed);
        std::map<long, std::wstring> names;
        for (const auto& [code, entry] : parsed)
            names[code] = entry.name;
        EXPECT_EQ(names, (decltype(names){{-2, L""}, {0, L"c"}, {1, L"a"}, {3, longName.substr(0, 99)}}));
    }
    // Each code separator reads a code; a pair without one keeps the code before it.
    plinth::fields::CodeNameMap parsed;
    plinth::fields::ParseCodeNameList(L"1=a=b,5=d,e,12abc=f,+7=h", L',', L'=', parsed);
    std::map<long, std::wstring> names;
    for (const auto& [code, entry] : parsed)
        names[code] = entry.name;
    EXPECT_EQ(names, (decltype(names){{0, L"b"}, {5, L"d"}, {7, L"h"}, {12, L"f"}}));
}

TEST_F(FieldService, CachesColoursPerPageUntilCleared) {
    const host::Commodity& commodity = List();
    const auto nameColor = [&](const wchar_t* page) -> COLORREF { return Show(commodity, Ask({1}), page)[0].color; };
    SetColor(kVolume, 1, L"page");
    EXPECT_EQ(nameColor(L"page"), 1u);
    EXPECT_EQ(nameColor(nullptr), kVolume);

    SetColor(kVolume, 2);
    EXPECT_EQ(nameColor(L""), kVolume);
    EXPECT_EQ(table.ClearColorCache(), OBJR_OK);
    EXPECT_EQ(nameColor(L""), 2u);

    // Six colours a page, in this order; an ID outside them reads them again each time, and keeps the cached ones.
    const ColorReads reads;
    EXPECT_EQ(plinth::fields::GetFieldColor(kFlat, L"other"), kFlat);
    const std::vector<ColorReads::Read> six{{21, L"other"}, {20, L"other"}, {22, L"other"},
                                            {30, L"other"}, {31, L"other"}, {509, L"other"}};
    EXPECT_EQ(reads.All(), six);
    for (size_t request = 1; request <= 2; ++request) {
        EXPECT_EQ(plinth::fields::GetFieldColor(25, L"other"), 0u);
        EXPECT_EQ(reads.All().size(), 6 * (request + 1));
    }
    EXPECT_EQ(plinth::fields::GetFieldColor(kUp, L"other"), kUp);
    EXPECT_EQ(reads.All().size(), 18u);
}

TEST_F(FieldService, EachCommodityTakesTheColoursAfresh) {
    List();
    List();
    bool first = true;
    sample.Spy<&_IDataInterface::GetFieldRecords>([&](auto...) {
        if (!std::exchange(first, false)) {
            SetColor(kVolume, 3);
            table.ClearColorCache();
        }
    });
    Row rows = Ask({1, 1});
    EXPECT_EQ(table.GetFieldTexts(keys.data(), 2, rows.data(), 1, nullptr), OBJR_OK);
    EXPECT_EQ(COLORREF{rows[0].color}, kVolume);
    EXPECT_EQ(COLORREF{rows[1].color}, 3u);
}

TEST_F(FieldService, FormatsVolumesAndAmounts) {
    const auto mainland = List().key;
    const auto hongKong = List(MARKET_HONGKONG).key;
    const auto option = List(MARKET_HONGKONG, 0x4F).key;
    using Answer = std::pair<int, std::wstring>;
    const auto call = [](auto slot, const tagYCommodityReference& key, double value, WORD room = 20) {
        wchar_t text[20] = L"before";
        const int result = slot(&key, value, text, room);
        return Answer(result, text);
    };
    EXPECT_EQ(call(table.FormatVolume, mainland, 12250), Answer(1, L"123"));
    EXPECT_EQ(call(table.FormatVolume, mainland, 12250, 3), Answer(1, L""));
    EXPECT_EQ(call(table.FormatVolume, mainland, 12250, 0), Answer(-1, L"before"));
    EXPECT_EQ(call(table.FormatVolume, hongKong, 12345678), Answer(1, L"12.346M"));
    EXPECT_EQ(call(table.FormatVolume, hongKong, -5), Answer(1, L"----"));
    EXPECT_EQ(call(table.FormatVolume, option, 12345678), Answer(1, L"12345678"));
    EXPECT_EQ(call(table.FormatAmount, mainland, 123456789, 6), Answer(1, L"12346"));
    EXPECT_EQ(call(table.FormatAmount, mainland, 123456789, 5), Answer(-1, L""));
    EXPECT_EQ(call(table.FormatAmount, mainland, 1, 0), Answer(0, L"before"));
    EXPECT_EQ(call(table.FormatAmount, mainland, -3e20), Answer(-1, L"----"));
    EXPECT_EQ(call(table.FormatAmount, hongKong, 2e9), Answer(1, L"2.000B"));
    // NaN is no number to show, and no more usable an amount than one beyond 1e20.
    for (const auto& key : {mainland, hongKong, option}) {
        EXPECT_EQ(call(table.FormatVolume, key, std::nan("")), Answer(1, L"----"));
        EXPECT_EQ(call(table.FormatAmount, key, -std::nan("")), Answer(-1, L"----"));
    }
    FailFetchOf(host::kFieldTradingUnit);
    EXPECT_EQ(call(table.FormatVolume, mainland, 12250), Answer(-1, L""));

    wchar_t text[100];
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 5, 123456), OBJR_OK);
    EXPECT_STREQ(text, L"12.3");
    EXPECT_EQ(plinth::fields::FormatVolumeUnit(2.5e8, text), OBJR_OK);
    EXPECT_STREQ(text, L"2.5亿");
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 5, std::nan("")), OBJR_OK);
    EXPECT_STREQ(text, L"----");
    EXPECT_EQ(plinth::fields::FormatVolumeUnit(std::nan(""), text), OBJR_OK);
    EXPECT_STREQ(text, L"----");
}

} // namespace
} // namespace test
