// Reads a sheet from the workbook stream of an Excel 97-2003 file.
#pragma once

#include <util/excel.h>

#include <optional>

namespace util {

// Nothing when no worksheet has the name. Throws FormatError when the stream is damaged or encrypted.
std::optional<LoadedSheet> ReadSheet(std::string_view stream, std::wstring_view name);

} // namespace util
