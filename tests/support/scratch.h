// Files for a test to work on, and text that reads well in a failure message.
#pragma once

#include <classlib/string.h>

#include <ostream>
#include <string>
#include <string_view>

namespace test {

// A new, empty folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The path of a file in the folder; without a name, the folder itself with its closing backslash.
    std::wstring Path(std::wstring_view name = {}) const { return m_path + std::wstring(name); }

private:
    std::wstring m_path;
};

// Makes the folders that the path needs.
void WriteBytes(const std::wstring& path, std::string_view bytes);
// Empty when the file is missing.
std::string ReadBytes(const std::wstring& path);
bool Exists(const std::wstring& path);

} // namespace test

void PrintTo(const CString& text, std::ostream* out);
