// Files for a test to work on, and text that reads well in a failure message.
#pragma once

#include "host/temp_folder.h"

#include <classlib/string.h>

#include <ostream>
#include <string>
#include <string_view>

namespace test {

using ScratchFolder = host::TempFolder;

// Makes the folders that the path needs.
void WriteBytes(const std::wstring& path, std::string_view bytes);
// Empty when the file is missing.
std::string ReadBytes(const std::wstring& path);
bool Exists(const std::wstring& path);

} // namespace test

void PrintTo(const CString& text, std::ostream* out);
