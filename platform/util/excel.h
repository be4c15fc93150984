// Tables of text in Excel 97-2003 workbooks.
#pragma once

#include <classlib/base.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace util {

enum class ColumnKind { Text, Number };

struct SheetToWrite {
    std::wstring name;
    std::vector<ColumnKind> columnKinds;
    std::vector<std::wstring> headers;
    std::vector<std::vector<std::wstring>> rows;
};

// Cells name their texts by index: a small file can put one long text into a great many cells.
struct LoadedSheet {
    std::vector<std::wstring> texts;
    std::vector<std::map<size_t, size_t>> rows; // The index of the text by column.
    size_t columnCount = 0;
};

} // namespace util

// Reads one sheet of a workbook, or writes a whole workbook.
class UTIL_API LExcel {
public:
    enum class InitResult { Loaded, NoSuchSheet, Unreadable };

    // A cell for every column of the sheet, numbers as their decimal text. Valid until the next Init.
    using Row = std::vector<std::wstring_view>;

    // Loads a sheet for reading. A file that is missing, damaged, encrypted or of another format is unreadable.
    InitResult Init(const std::wstring& path, std::wstring_view sheetName);
    // Rows without content do not count. The first of the others is the header row.
    size_t GetRowCount() const { return m_loaded.rows.size(); }
    Row ReadHeaders() const { return RowAt(0); }
    // The next row, beginning with the header row; no cells after the last.
    Row ReadRow() { return RowAt(m_nextRow++); }

    void BeginWriteFile(const std::wstring& path);
    // Starts the sheet that the next three fill.
    void AddSheet(std::wstring_view name) { m_sheets.push_back({.name = std::wstring(name)}); }
    // Whole numbers in a number column are stored as numbers, and everything else as text.
    void SetFieldInfo(std::vector<util::ColumnKind> kinds) { CurrentSheet().columnKinds = std::move(kinds); }
    void AddHeaders(std::vector<std::wstring> headers) { CurrentSheet().headers = std::move(headers); }
    void AddRow(std::vector<std::wstring> cells) { CurrentSheet().rows.push_back(std::move(cells)); }
    // Replaces the file in one step. Fails, leaving it as it was, also without a sheet or beyond the format's limits:
    // 65,536 rows, 256 columns, 32,767 characters in a cell and 31 in a sheet's name.
    [[nodiscard]] bool EndWriteFile();

private:
    Row RowAt(size_t index) const;
    util::SheetToWrite& CurrentSheet() { return m_sheets.at(m_sheets.size() - 1); }

    util::LoadedSheet m_loaded;
    size_t m_nextRow = 0;
    std::wstring m_pathToWrite;
    std::vector<util::SheetToWrite> m_sheets;
};
