/*
 * Checks splitting, number reading, formatting and copying into fixed fields, mostly at the edges
 * where text is empty, too long or cut.
 */
#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

using Texts = std::vector<std::wstring>;

TEST(Text, SplittingKeepsEmptyPiecesButAnEmptyTextHasNone) {
    EXPECT_EQ(splitStringExW(L"|a||b|", L"|"), (Texts{L"", L"a", L"", L"b", L""}));
    // The separator counts as a whole, so a single line feed does not split.
    EXPECT_EQ(splitStringExW(L"a\r\nb\nc", L"\r\n"), (Texts{L"a", L"b\nc"}));
    EXPECT_EQ(splitStringExW(L"", L"|"), Texts{});
    EXPECT_EQ(util::Join(Texts{L"", L"a", L""}, L"|"), L"|a|");
}

TEST(Text, NumbersEndAtTheFirstOtherCharacterAndNeverWrap) {
    const std::pair<const wchar_t*, long> cases[] = {
        {L"", 0},
        {L"x3", 0},
        {L"\n -12\r", -12},
        {L"+7,8", 7},
        {L"- 1", 0},
        {L"4294967297", LONG_MAX},
        {L"-99999999999999999999999", LONG_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(YK_wtol(text), number) << text;
    EXPECT_EQ(util::ToInt64(L"9223372036854775807"), LLONG_MAX);
}

TEST(Text, FormattingTakesWideTextOfAnyLengthAndRoundsTiesAway) {
    const std::wstring longText(5000, L'万');
    // Rounding ties to even would give 2 for 2.5.
    EXPECT_EQ(util::Format(L"%s|%.0f|%I64d", longText.c_str(), 2.5, 1LL << 40), longText + L"|3|1099511627776");
}

TEST(Text, AFieldNeverEndsInHalfACharacter) {
    char bytes[6];
    // The third character would fill bytes five and six and leave no place for the closing zero,
    // so it is dropped whole.
    EXPECT_EQ(T2C(bytes, L"浦发银行"), 4u);
    EXPECT_EQ(C2T(bytes), L"浦发");

    wchar_t wide[3];
    // The second character is a surrogate pair; with the zero it would need four places, so both
    // halves go.
    util::CopyCut(wide, L"a\U00020000");
    EXPECT_STREQ(wide, L"a");
    EXPECT_FALSE(util::CopyWhole(wide, L"abc"));
    // Fills all three places without a closing zero, so FieldText has to stop at the end of the
    // array.
    util::CopyPadded(wide, L"abcd");
    EXPECT_EQ(util::FieldText(wide), L"abc");
}

} // namespace
