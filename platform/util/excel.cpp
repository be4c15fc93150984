#include <util/excel.h>

#include <classlib/boundary.h>
#include <util/file.h>
#include <util/formats/compound_file.h>
#include <util/formats/workbook_reader.h>
#include <util/formats/workbook_writer.h>

namespace {

constexpr wchar_t kWorkbookStream[] = L"Workbook";

} // namespace

LExcel::InitResult LExcel::Init(const std::wstring& path, std::wstring_view sheetName) {
    m_loaded = {};
    m_nextRow = 0;
    return util::Guarded(InitResult::Unreadable, [&] {
        const auto file = util::ReadWholeFile(path);
        if (!file)
            return InitResult::Unreadable;
        auto sheet = util::ReadSheet(util::ReadCompoundStream(*file, kWorkbookStream), sheetName);
        if (!sheet)
            return InitResult::NoSuchSheet;
        m_loaded = std::move(*sheet);
        return InitResult::Loaded;
    });
}

LExcel::Row LExcel::RowAt(size_t index) const {
    if (index >= m_loaded.rows.size())
        return {};
    Row row(m_loaded.columnCount);
    for (const auto& [column, text] : m_loaded.rows[index])
        row[column] = m_loaded.texts[text];
    return row;
}

void LExcel::BeginWriteFile(const std::wstring& path) {
    m_pathToWrite = path;
    m_sheets.clear();
}

bool LExcel::EndWriteFile() {
    return util::Guarded(false, [&] {
        const std::string file = util::MakeCompoundFile(kWorkbookStream, util::WriteWorkbook(m_sheets));
        return util::WriteWholeFile(m_pathToWrite, file);
    });
}
