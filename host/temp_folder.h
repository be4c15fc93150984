// A new, empty folder that is removed with all it holds: the home of a host that should leave nothing behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

class TempFolder {
public:
    // Below the system's folder for temporary files unless another is named.
    explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The path of a file in the folder; without a name, the folder itself with its closing backslash.
    std::wstring Path(std::wstring_view name = {}) const { return m_path + std::wstring(name); }

private:
    std::wstring m_path;
};

} // namespace host
