#include "support/scratch.h"

#include <util/code_page.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace test {

void WriteBytes(const std::wstring& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(fs::path(path), std::ios::binary) << bytes;
}

std::string ReadBytes(const std::wstring& path) {
    std::ifstream file(fs::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace test

void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << T2C(text.Str(), CP_UTF8) << '"';
}
