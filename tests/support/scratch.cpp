#include "support/scratch.h"

#include <util/code_page.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace test {

ScratchFolder::ScratchFolder() {
    std::random_device random;
    do {
        m_path = (fs::temp_directory_path() / util::Format(L"plinth-%08x", random())).wstring() + L"\\";
    } while (!CreateDirectoryW(m_path.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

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
