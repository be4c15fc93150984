// Writing zip archives.
#pragma once

#include <classlib/base.h>

#include <string>
#include <string_view>

namespace util {

// An archive in the making. Its file is not touched before CloseZipZ, so an abandoned one leaves nothing behind.
struct ZipArchive {
    std::wstring path;
    std::string entries;
    std::string directory;
    size_t entryCount = 0;
    bool failed = false;
};

} // namespace util

UTIL_API util::ZipArchive CreateZipZ(std::wstring_view path);

// Adds the content of a file under the name. After a failure the archive can no longer be completed.
UTIL_API bool ZipAdd(util::ZipArchive& zip, std::wstring_view name, const std::wstring& filePath);

// Answers whether the archive is complete and in place; if not, an older file of its path is still as it was.
[[nodiscard]] UTIL_API bool CloseZipZ(const util::ZipArchive& zip);
