// Makes the workbook stream of an Excel 97-2003 file.
#pragma once

#include <util/excel.h>

#include <span>

namespace util {

// Throws FormatError for sheets that the format cannot hold.
std::string WriteWorkbook(std::span<const SheetToWrite> sheets);

} // namespace util
