#include "webbridge/contacts_workbook.h"

#include "webbridge/page_call.h"

#include <util/excel.h>
#include <util/fixed_text.h>

#include <algorithm>
#include <array>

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

// Empty when no column has the header.
std::wstring_view CellUnder(std::wstring_view header, const LExcel::Row& headers, const LExcel::Row& row) {
    const auto column = std::ranges::find(headers, header);
    return column == headers.end() ? std::wstring_view() : row[column - headers.begin()];
}

// False only when the file is unreadable.
template <class Record>
bool LoadSheet(const std::wstring& path, std::vector<Record>& records) {
    using Layout = Sheet<Record>;
    LExcel workbook;
    if (workbook.Init(path, Layout::kName) == LExcel::InitResult::Unreadable)
        return false;
    const LExcel::Row headers = workbook.ReadHeaders();
    if (std::ranges::count_if(headers, [](std::wstring_view header) { return !header.empty(); }) < kFewestHeaders)
        return true;

    workbook.ReadRow(); // The headers again.
    for (size_t i = 1; i < workbook.GetRowCount(); ++i) {
        const LExcel::Row row = workbook.ReadRow();
        std::array<std::wstring_view, Layout::kHeaders.size()> cells;
        std::ranges::transform(Layout::kHeaders, cells.begin(),
                               [&](std::wstring_view header) { return CellUnder(header, headers, row); });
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
