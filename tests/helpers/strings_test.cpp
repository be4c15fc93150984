#include <plinth/helpers/strings.h>

#include <gtest/gtest.h>

namespace {

TEST(Splitting, KeepsEmptyPiecesAndAppends) {
    MAINDTLA record{};
    for (std::string text : {"a,b,,c", "", "d,"})
        splitStringA(text.data(), &record, ',');
    EXPECT_EQ(std::vector<std::string>(record.items, record.items + record.count),
              (std::vector<std::string>{"a", "b", "", "c", "", "d", ""}));
}

TEST(Splitting, OverrunsNothing) {
    struct {
        MAINDTLW record{};
        wchar_t behind[200] = {};
    } memory;
    std::wstring text = std::wstring(99, L'a') + L'|' + std::wstring(100, L'b');
    for (int piece = 3; piece <= 60; ++piece)
        text += L'|' + std::to_wstring(piece);

    for (int round = 0; round < 2; ++round)
        splitStringW(text.data(), &memory.record, L'|');
    EXPECT_EQ(memory.record.count, 51);
    EXPECT_EQ(memory.record.items[0], std::wstring(99, L'a'));
    EXPECT_EQ(memory.record.items[1], std::wstring(99, L'b'));
    EXPECT_STREQ(memory.record.items[50], L"51");
    EXPECT_EQ(std::ranges::count(memory.behind, L'\0'), 200);

    MAINDTLLONG numbers{.count = 7};
    splitStringToLongW(text.data(), &numbers, L'|');
    EXPECT_EQ(numbers.count, 51);
    EXPECT_EQ(numbers.values[50], 51);
}

TEST(Splitting, NumbersAreJoinedWithCommasWhateverTheSeparator) {
    char text[40] = " 12;x3;-2147483648;5kg";
    MAINDTLLONG numbers{};
    splitStringToLongA(text, &numbers, ';');
    bindStringFromLongA(text, numbers.values, numbers.count, ';');
    EXPECT_STREQ(text, "12,0,-2147483648,5");

    wchar_t wide[] = L"old";
    bindStringFromLongW(wide, numbers.values, 1, L';');
    EXPECT_STREQ(wide, L"12");
    bindStringFromLongW(wide, numbers.values, 0, L';');
    EXPECT_STREQ(wide, L"");
}

TEST(Splitting, PicksValuesById) {
    char list[] = "3=abc,7=x=y,7=later,9,65540=wrapped";
    tagMyStrParamA params[] = {{7, 0, "old"}, {5, 1, "old"}, {9, 0, "old"}, {4, 0, "old"}};
    GetAllStingByIdA(list, params, 4);
    std::string picked;
    for (const tagMyStrParamA& param : params)
        picked += std::to_string(param.found) + param.text + ' ';
    EXPECT_EQ(picked, "1x 0old 1 1wrapped ");

    std::wstring longValue = L"12=" + std::wstring(300, L'值');
    tagMyStrParamW wide{12};
    GetAllStingByIdW(longValue.data(), &wide, 1);
    EXPECT_EQ(wide.text, std::wstring(99, L'值'));
}

} // namespace
