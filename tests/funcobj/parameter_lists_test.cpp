/*
 * Checks two parameter containers through their public calls. CComboParamParser is filled, copied
 * and emptied while its items are compared with the record that GetComboParam exposes, since the
 * two must not drift apart. CMutiParam splits a text into names and values, which are read back by
 * index until a call fails.
 */
#include <plinth/funcobj.h>

#include <gtest/gtest.h>

namespace {

TEST(ComboParamParser, KeepsOneItemPerIdAndItsRecordInStep) {
    int p = 0, q = 0, r = 0;
    CComboParamParser parser;
    parser.AddParam(2, &p);
    parser.AddParam(5, &q);
    // Adding id 2 again replaces its value in place, so the count stays 2 and index 0 now gives
    // &r.
    EXPECT_EQ(parser.AddParam(2, &r), 2);
    EXPECT_EQ(parser[0].pValue, &r);
    EXPECT_EQ(parser[2].pValue, nullptr);
    EXPECT_EQ(parser[-1].nID, 0);
    // RemoveParam goes by index, not by id: 7 is out of range and changes nothing, while 0 drops
    // the item with id 2.
    EXPECT_EQ(parser.RemoveParam(7), 2);
    EXPECT_EQ(parser.RemoveParam(0), 1);

    // The source is the parser's own record, so its items must survive until they have been
    // copied.
    parser = *parser.GetComboParam();
    // A caller may write into the record; a copy still counts the items it holds.
    parser.GetComboParam()->nCount = 5;
    CComboParamParser copy(parser);
    parser.Clear();
    EXPECT_EQ(parser.GetComboParam()->pItems, nullptr);
    EXPECT_EQ(copy.GetComboParam()->nCount, 1);
    EXPECT_EQ(copy.GetComboParam()->pItems, copy.GetParam(5));
    EXPECT_TRUE(CComboParamParser(tagComboParam{sizeof(tagComboParam), -1, nullptr}).IsEmpty());

    // Emptied by a record without items, the parser's own record is whole again.
    copy = tagComboParam{99, 0, nullptr};
    const tagComboParam& emptied = *CComboParamParser(copy).GetComboParam();
    EXPECT_EQ(std::tuple(emptied.cbSize, emptied.nCount, emptied.pItems),
              std::tuple(sizeof(tagComboParam), 0, static_cast<tagParamItem*>(nullptr)));
}

TEST(ComboParamParser, TakesNoItemsFromARecordThatCountsMoreThanFitInMemory) {
    if constexpr (sizeof(void*) > 4)
        GTEST_SKIP() << "every count of 32 bits fits in memory";
    tagParamItem item{7, nullptr};
    // Eight bytes each, the items' bytes would wrap round to eight fewer than none.
    EXPECT_TRUE(CComboParamParser(tagComboParam{sizeof(tagComboParam), INT_MAX, &item}).IsEmpty());
}

TEST(MutiParam, SplitsOutsideParenthesesAndTrimsThemOff) {
    // A stray ) hides the next comma until a ( balances it, hence a:1),b=2(. A leading = is
    // dropped and the comma after it no longer splits, so =7,b=2 gives the name 7,b.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a=1, b = (x,y) ,c=3", L"[a:1][b:x,y][c:3]"},
        {L"f(a=b)=2,g=3", L"[f(a=b:2][g:3]"},
        {L"k=v,", L"[k:v]"},
        {L"k=", L"[k:]"},
        {L"=v", L""},
        {L"=7,b=2", L"[7,b:2]"},
        {L"\tk=v", L"[\tk:v]"},
        {L" (a) = 1", L"[a:1]"},
        {L"a=b=c,d=1", L"[a:b=c][d:1]"},
        {L"a=1),b=2(,c=\r\n3\t", L"[a:1),b=2(][c:3]"},
        {nullptr, L""},
    };
    // One object serves all the cases, so each text must also clear the fields of the one before.
    CMutiParam pairs;
    for (const auto& [text, expected] : cases) {
        std::wstring writable = text ? text : L"";
        pairs.SetMutiParamString(text ? writable.data() : nullptr, L',', L'=');
        std::wstring found, name, value;
        unsigned index = 0;
        for (; pairs.GetFieldName(index, name) == OBJR_OK && pairs.GetFieldValue(index, value) == OBJR_OK; ++index)
            found += L"[" + name + L":" + value + L"]";
        EXPECT_EQ(found, expected);
        EXPECT_EQ(static_cast<long>(index), pairs.GetFieldCount());
        EXPECT_EQ(pairs.GetFieldValue(index, value), OBJR_BADINDEX);
    }
}

} // namespace
