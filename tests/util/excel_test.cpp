/*
 * Writes workbooks through LExcel into a scratch folder and reads them back, so that writer and
 * reader check each other. Write and Read use separate LExcel objects, and what passes between
 * them is the file at m_path. The later tests go past the limits of the format and damage the
 * bytes of a good file.
 */
#include "support/scratch.h"

#include <util/excel.h>

#include <gtest/gtest.h>

namespace {

using Result = LExcel::InitResult;
using Rows = std::vector<std::vector<std::wstring>>;

class Excel : public testing::Test {
protected:
    bool Write(const Rows& rows, std::wstring_view sheet = L"表") {
        LExcel book;
        book.BeginWriteFile(m_path);
        book.AddSheet(sheet);
        // Just the first column is declared as a number; later columns stay text, which is why
        // L"007" keeps its zeros in the second.
        book.SetFieldInfo({util::ColumnKind::Number});
        book.AddHeaders(rows.front());
        for (size_t i = 1; i < rows.size(); ++i)
            book.AddRow(rows[i]);
        return book.EndWriteFile();
    }

    Rows Read() {
        LExcel book;
        EXPECT_EQ(book.Init(m_path, L"表"), Result::Loaded);
        Rows rows;
        // An empty row means the end of the sheet, so a blank row must not come back as one.
        for (auto row = book.ReadRow(); !row.empty(); row = book.ReadRow())
            rows.emplace_back(row.begin(), row.end());
        return rows;
    }

    test::ScratchFolder m_folder;
    std::wstring m_path = m_folder.Path(L"book.xls");
};

TEST_F(Excel, RowsComeBackFromTheHeaderOnWithACellForEveryColumn) {
    // The widest row has three cells, so each row is padded to three. L"-007" returns as L"-7",
    // the blank row is dropped, and the 17 digits and L"x" survive in the number column.
    ASSERT_TRUE(Write({{L"01", L"名称"}, {L"-007", L"007", L"😀\r\n"}, {L"", L""}, {L"12345678901234567"}, {L"x"}}));
    EXPECT_EQ(
        Read(),
        (Rows{{L"01", L"名称", L""}, {L"-7", L"007", L"😀\r\n"}, {L"12345678901234567", L"", L""}, {L"x", L"", L""}}));
    EXPECT_EQ(LExcel().Init(m_path, L"别的"), Result::NoSuchSheet);
    EXPECT_EQ(LExcel().Init(m_folder.Path(L"missing.xls"), L"表"), Result::Unreadable);
}

TEST_F(Excel, AWorkbookBeyondTheFormatsLimitsLeavesTheOldFile) {
    // The xls format holds 65536 rows with the header, 256 columns, 32767 characters in a cell and
    // 31 in a sheet name. The first write sits on two of these limits; the others go one past.
    Rows rows(65536, {L"1"});
    rows.back() = {std::wstring(32767, L'字')};
    ASSERT_TRUE(Write(rows));
    EXPECT_FALSE(Write(Rows(65537, {L"1"})));
    EXPECT_FALSE(Write({{std::wstring(32768, L'字')}}));
    EXPECT_FALSE(Write({std::vector<std::wstring>(257, L"1")}));
    EXPECT_FALSE(Write({{L"1"}}, std::wstring(32, L'表')));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both huge tables.
    EXPECT_TRUE(Read() == rows);
}

// Small numbers in the tables of the container make chains that run in circles; 255 makes huge counts and offsets.
TEST_F(Excel, ADamagedFileIsReadOrRefusedButNeverHangsOrCrashes) {
    const Rows rows = {{L"a", L"b"}, {L"1", L"字"}};
    ASSERT_TRUE(Write(rows));
    const std::string good = test::ReadBytes(m_path);
    const auto load = [&](std::string_view bytes) {
        test::WriteBytes(m_path, bytes);
        return LExcel().Init(m_path, L"表");
    };
    for (size_t i = 0; i < good.size(); ++i) {
        std::string damaged = good;
        damaged[i] = '\xff';
        load(damaged);
        if (i % sizeof(DWORD) != 0)
            continue;
        // Puts a small little-endian number over the four bytes: at i = 520 it is 130 % 128 = 2.
        damaged.replace(i, sizeof(DWORD), {static_cast<char>(i / sizeof(DWORD) % 128), 0, 0, 0});
        load(damaged);
        // A file cut short may still load, but then it must yield all the rows; load has left the
        // cut bytes at m_path for Read.
        if (load(good.substr(0, i)) != Result::Unreadable) {
            EXPECT_EQ(Read(), rows) << i;
        }
    }
}

} // namespace
