#include "webbridge/contacts_workbook.h"

#include "webbridge/page_call.h"

#include <util/excel.h>
#include <util/fixed_text.h>

#include <algorithm>
#include <array>
#include <optional>

namespace plinth {
namespace {

using enum util::ColumnKind;

constexpr std::ptrdiff_t kFewestHeaders = 3;

// How the records of one kind become rows, and back.
template <class Record>
struct Sheet;

template <>
struct Sheet<tagContactGroup> {
    static constexpr std::wstring_view kName = L"分组";
    static constexpr std::array kHeaders = {L"索引", L"名称", L"描述"};
    static constexpr std::array kKinds = {Number, Text, Text};

    static std::vector<std::wstring> ToRow(const tagContactGroup& group) {
        return {std::to_wstring(group.id), std::wstring(util::FieldText(group.name)),
                std::wstring(util::FieldText(group.description))};
    }

    static bool HasKeyColumns(const auto& columns) { return columns[0].has_value() && columns[1].has_value(); }

    static std::optional<tagContactGroup> FromRow(const std::array<std::wstring_view, kHeaders.size()>& cells) {
        const auto& [index, name, description] = cells;
        const auto id = ParseByte(index);
        if (!id || name.empty())
            return std::nullopt;
        return MakeGroup(*id, name, description);
    }
};

template <>
struct Sheet<tagContact> {
    static constexpr std::wstring_view kName = L"联系人";
    static constexpr std::array kHeaders = {L"帐号", L"属性", L"名称", L"描述"};
    static constexpr std::array kKinds = {Text, Number, Text, Text};

    static std::vector<std::wstring> ToRow(const tagContact& contact) {
        return {std::wstring(util::FieldText(contact.account)), std::to_wstring(contact.groupId),
                std::wstring(util::FieldText(contact.name)), std::wstring(util::FieldText(contact.description))};
    }

    static bool HasKeyColumns(const auto& columns) { return columns[0].has_value(); }

    static std::optional<tagContact> FromRow(const std::array<std::wstring_view, kHeaders.size()>& cells) {
        const auto& [account, groupId, name, description] = cells;
        if (account.empty())
            return std::nullopt;
        return MakeContact(account, name, description, groupId);
    }
};

template <class Record>
void AddSheet(LExcel& workbook, const std::vector<Record>& records) {
    using Layout = Sheet<Record>;
    if (records.empty())
        return;
    workbook.AddSheet(Layout::kName);
    workbook.SetFieldInfo({Layout::kKinds.begin(), Layout::kKinds.end()});
    workbook.AddHeaders({Layout::kHeaders.begin(), Layout::kHeaders.end()});
    for (const Record& record : records)
        workbook.AddRow(Layout::ToRow(record));
}

// The first column that has the header.
std::optional<size_t> ColumnOf(std::wstring_view header, const LExcel::Row& headers) {
    const auto column = std::ranges::find(headers, header);
    return column == headers.end() ? std::nullopt : std::optional(static_cast<size_t>(column - headers.begin()));
}

// False only when the file is unreadable.
template <class Record>
bool LoadSheet(const std::wstring& path, std::vector<Record>& records) {
    using Layout = Sheet<Record>;
    LExcel workbook;
    if (workbook.Init(path, Layout::kName) == LExcel::InitResult::Unreadable)
        return false;
    // Blank header cells count too, as far as the sheet has columns.
    const LExcel::Row headers = workbook.ReadHeaders();
    if (std::ssize(headers) < kFewestHeaders)
        return true;
    std::array<std::optional<size_t>, Layout::kHeaders.size()> columns;
    std::ranges::transform(Layout::kHeaders, columns.begin(),
                           [&](std::wstring_view header) { return ColumnOf(header, headers); });
    if (!Layout::HasKeyColumns(columns))
        return true;

    const size_t rowCount = workbook.GetRowCount();
    for (size_t i = 0; i < rowCount; ++i) {
        const LExcel::Row row = workbook.ReadRow();
        // Whatever the first row read holds: with this reader, the headers again.
        if (i == 0)
            continue;
        std::array<std::wstring_view, Layout::kHeaders.size()> cells;
        std::ranges::transform(columns, cells.begin(), [&](const std::optional<size_t>& column) {
            return column && *column < row.size() ? row[*column] : std::wstring_view();
        });
        if (const auto record = Layout::FromRow(cells))
            records.push_back(*record);
    }
    return true;
}

} // namespace

bool SaveContactsWorkbook(const std::wstring& path, const AddressBook& book) {
    LExcel workbook;
    workbook.BeginWriteFile(path);
    AddSheet(workbook, book.groups);
    AddSheet(workbook, book.contacts);
    return workbook.EndWriteFile();
}

std::optional<AddressBook> LoadContactsWorkbook(const std::wstring& path) {
    AddressBook book;
    if (!LoadSheet(path, book.groups) || !LoadSheet(path, book.contacts))
        return std::nullopt;
    return book;
}

} // namespace plinth
