/*
 * Makes a folder under a random name and deletes it with its contents.
 */
#include "host/temp_folder.h"

#include <classlib/string.h>

#include <filesystem>
#include <random>

namespace host {

TempFolder::TempFolder(const std::filesystem::path& parent) {
    std::random_device random;
    // Only a name already taken is tried again; any other failure ends the loop.
    do {
        m_path = (parent / util::Format(L"plinth-%08x", random())).wstring() + L"\\";
    } while (!CreateDirectoryW(m_path.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace host
