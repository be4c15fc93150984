// The address book as an Excel workbook, with a sheet for the groups and one for the contacts.
#pragma once

#include "webbridge/address_book.h"

#include <optional>
#include <string>

namespace plinth {

// A sheet that would have no rows is left out. On failure an older file is still as it was.
[[nodiscard]] bool SaveContactsWorkbook(const std::wstring& path, const AddressBook& book);

// Columns are found by their headers; sheets and rows that lack what identifies a record are skipped. Nothing when the
// file cannot be read as a workbook.
std::optional<AddressBook> LoadContactsWorkbook(const std::wstring& path);

} // namespace plinth
