// Files, and the paths that name them.
#pragma once

#include <classlib/handles.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A file open for reading. Others may go on writing to it, as they do to a log.
class UTIL_API YKFile {
public:
    enum OpenMode : unsigned {
        kOpenExisting = 1,
        kOpenAlways = 15, // makes an empty file when there is none
    };

    // Whether the path names a file; a folder is none.
    static bool IsExist(const std::wstring& path);
    static bool DeleteFileW(const std::wstring& path);

    // Answers 0, or -1 when the file cannot be opened.
    int Open(const std::wstring& path, OpenMode mode = kOpenExisting);
    void Close() { m_file.reset(); }

    // 0 while no file is open.
    std::uint64_t GetFileLength() const;
    // Answers the number of bytes read.
    DWORD Read(void* buffer, DWORD bytes);

private:
    util::UniqueHandle m_file;
};

// Deletes a file, a read-only one too.
UTIL_API bool YkDelFileW(const std::wstring& path);

namespace util {

// Nothing when the file is missing or cannot be read to its end.
UTIL_API std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Makes or replaces the file in one step, once the new content is complete: whatever happens, the path holds either
// the old or the new content. The folder must exist. The content is written first to a draft beside the file, named
// after it, the thread and ".tmp"; drafts left behind by writes that were stopped midway go at the next write.
UTIL_API bool WriteWholeFile(const std::wstring& path, std::string_view bytes);
// Removes the drafts that stopped writes left in the folder, of whichever file; those still being written stay.
UTIL_API void RemoveStaleDraftsIn(const std::wstring& folder);

// The name inside the folder, whether or not the folder ends in a separator. An empty folder gives the bare name.
UTIL_API std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

} // namespace util
