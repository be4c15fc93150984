/*
 * Checks the first pinyin letters and the sort positions that CYKMatchCH gives for single UTF-16
 * units.
 */
#include <util/pinyin.h>

#include <gtest/gtest.h>

namespace {

using namespace std::literals;

std::wstring Initials(std::wstring_view text) {
    std::wstring initials;
    for (const wchar_t character : text)
        initials += CYKMatchCH::GetFirstPinYin(character).value_or(L'-');
    return initials;
}

TEST(Pinyin, GivesTheInitialsOfCommonAndRareCharacters) {
    // I, U and V are absent because no pinyin syllable begins with them.
    EXPECT_EQ(Initials(L"啊芭擦搭蛾发噶哈击喀垃妈拿哦啪期然撒塌挖昔压匝"), L"ABCDEFGHJKLMNOPQRSTWXYZ");
    EXPECT_EQ(Initials(L"澳怖错堕贰咐过祸骏阔络穆诺沤瀑群弱所唾误迅孕座"), L"ABCDEFGHJKLMNOPQRSTWXYZ");
    EXPECT_EQ(Initials(L"深圳鑫淼證券"), L"SZXMZQ");
    EXPECT_EQ(Initials(L"a1，😀"), L"-----");
}

TEST(Pinyin, PositionsSortLatinTextFirstAndThenByPinyin) {
    int previous = 0;
    for (const wchar_t character : L"1Aa安白李林刘王圳中"sv) {
        const int position = CYKMatchCH::GetPosPinYin(character).value();
        // Starting from zero, this demands positive and strictly rising positions, so 李, 林 and 刘
        // must differ although all begin with L.
        EXPECT_GT(position, previous);
        previous = position;
    }
    EXPECT_LE(previous, 99999);
    EXPECT_EQ(CYKMatchCH::GetPosPinYin(L'A'), 65);
    EXPECT_EQ(CYKMatchCH::GetPosPinYin(L'\n'), std::nullopt);
    EXPECT_EQ(CYKMatchCH::GetPosPinYin(L'，'), std::nullopt);
}

} // namespace
