// Lets formats_check.py use util.dll's workbooks and zip archives. A table is a UTF-8 file of tab-separated lines.
//   write BOOK (SHEET TABLE)...    the first column is numeric
//   read BOOK SHEET TABLE
//   zip ARCHIVE (NAME FILE)...
#include <util/code_page.h>
#include <util/excel.h>
#include <util/file.h>
#include <util/text.h>
#include <util/zip.h>

#include <span>

namespace {

using Arguments = std::span<wchar_t*>;

// Takes sheets as pairs of name and table file. The loop needs i + 1 in range, so a name left
// without a table at the end is skipped.
bool Write(const std::wstring& path, Arguments sheets) {
    LExcel book;
    book.BeginWriteFile(path);
    for (size_t i = 0; i + 1 < sheets.size(); i += 2) {
        const auto lines = splitStringExW(C2T(util::ReadWholeFile(sheets[i + 1]).value(), CP_UTF8), L"\n");
        book.AddSheet(sheets[i]);
        book.SetFieldInfo({util::ColumnKind::Number});
        book.AddHeaders(splitStringExW(lines.front(), L"\t"));
        // The table "a\tb\n1\tx" gives the headers a and b above, then one row from subspan(1).
        for (const std::wstring& line : std::span(lines).subspan(1))
            book.AddRow(splitStringExW(line, L"\t"));
    }
    return book.EndWriteFile();
}

bool Read(const std::wstring& path, std::wstring_view sheet, const std::wstring& table) {
    LExcel book;
    // Leaves before the table file is written, so a book or sheet that does not load yields only
    // the exit code.
    if (book.Init(path, sheet) != LExcel::InitResult::Loaded)
        return false;
    std::vector<std::wstring> lines(book.GetRowCount());
    // ReadRow takes no row number, so it must run once for each counted row, in order.
    for (std::wstring& line : lines)
        line = util::Join(book.ReadRow(), L"\t");
    return util::WriteWholeFile(table, T2C(util::Join(lines, L"\n"), CP_UTF8));
}

bool Zip(const std::wstring& path, Arguments entries) {
    auto zip = CreateZipZ(path);
    for (size_t i = 0; i + 1 < entries.size(); i += 2)
        ZipAdd(zip, entries[i], entries[i + 1]);
    return CloseZipZ(zip);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    constexpr int kRefused = 2;
    const Arguments arguments(argv, static_cast<size_t>(argc));
    const std::wstring_view command = arguments[1];
    const std::wstring path = arguments[2];
    // Element 0 is the program, 1 the command and 2 the book or archive, so subspan needs at least
    // three. `write B S T` leaves {S, T}, one turn of the loop in Write.
    const Arguments rest = arguments.subspan(3);
    if (command == L"read")
        return Read(path, rest[0], rest[1]) ? 0 : kRefused;
    // A command other than read and write ends up in Zip.
    return (command == L"write" ? Write(path, rest) : Zip(path, rest)) ? 0 : kRefused;
}
