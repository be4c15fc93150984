/*
 * Keeps short keys and values in a YFileIOEx file and checks them through a listing in record
 * order. Opening again with the same name reloads m_file from disk, so a listing after Open shows
 * what was really stored. The other tests make a write fail and damage the file byte by byte.
 */
#include "support/scratch.h"

#include <util/record_file.h>
#include <util/text.h>

#include <gtest/gtest.h>

namespace {

class RecordFile : public testing::Test {
protected:
    bool Open(std::wstring_view name = L"records") {
        // Both sizes include a closing zero: keys hold 3 characters and data 5. So L"abc" fits and
        // L"abcd" does not, and 一, a line break and an emoji fill the data exactly.
        return m_file.Create(m_folder.Path(name), 4, 6, &util::EqualsNoCase);
    }

    std::wstring Listing() const {
        std::wstring listing;
        // A removed record keeps its place and shows as a dash.
        for (size_t i = 0; i < m_file.GetRecordCount(); ++i)
            listing += m_file.IsCommDataDelete(i) ? L"-;" : m_file.GetKeyData(i) + L"=" + m_file.GetCommData(i) + L";";
        return listing;
    }

    test::ScratchFolder m_folder;
    YFileIOEx m_file;
};

TEST_F(RecordFile, RecordsKeepTheirPlacesThroughChangesAndReopening) {
    ASSERT_TRUE(Open());
    EXPECT_TRUE(m_file.SaveCommData(L"abc", L"1") && m_file.SaveCommData(L"b", L"2") &&
                m_file.SaveCommData(L"张", L""));
    // The keys match in any case; the data changes but the key keeps its first spelling, abc.
    EXPECT_TRUE(m_file.SaveCommData(L"ABC", L"一\r\n😀") && m_file.RemoveComm(L"B"));
    EXPECT_FALSE(m_file.RemoveComm(L"b") || m_file.RemoveComm(L"x"));
    EXPECT_FALSE(m_file.SaveCommData(L"abcd", L"1") || m_file.SaveCommData(L"abc", L"123456"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Listing(), L"abc=一\r\n😀;-;张=;");
    // The new record takes the place that removing b left free.
    EXPECT_TRUE(m_file.SaveCommData(L"B", L"3"));
    EXPECT_EQ(Listing(), L"abc=一\r\n😀;B=3;张=;");
}

TEST_F(RecordFile, AChangeThatCannotBeWrittenIsNotMade) {
    // A file that does not exist opens as an empty one, even without its folder; only the write
    // fails.
    ASSERT_TRUE(Open(L"no folder\\records"));
    EXPECT_FALSE(m_file.SaveCommData(L"a", L"1"));
    EXPECT_EQ(Listing(), L"");
}

TEST_F(RecordFile, ADamagedFileDoesNotOpenAndStaysAsItIs) {
    ASSERT_TRUE(Open() && m_file.SaveCommData(L"a", L"1") && m_file.SaveCommData(L"b", L"2"));
    const std::wstring path = m_folder.Path(L"records");
    const std::string good = test::ReadBytes(path);
    for (size_t i = 1; i < good.size(); ++i) {
        std::string flipped = good;
        // Flipping the top bit changes each byte, whatever its value.
        flipped[i] ^= '\x80';
        for (const std::string& damaged : {flipped, good.substr(0, i)}) {
            test::WriteBytes(path, damaged);
            // m_file may still hold the records of the good file, so after the failed opening the
            // changes must be refused as well.
            EXPECT_FALSE(Open() || m_file.SaveCommData(L"c", L"3") || m_file.RemoveComm(L"a")) << i;
            EXPECT_EQ(test::ReadBytes(path), damaged);
        }
    }
}

} // namespace
