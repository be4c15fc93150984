#include <util/file.h>

#include <classlib/string.h>

#include <limits>

namespace {

constexpr std::uint64_t kLongestTransfer = std::numeric_limits<DWORD>::max();

bool WriteToDisk(const std::wstring& path, std::string_view bytes) {
    const util::UniqueHandle file = util::OwnFile(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.get());
}

} // namespace

bool YKFile::IsExist(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool YKFile::DeleteFileW(const std::wstring& path) {
    return IsExist(path) && SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL) && ::DeleteFileW(path.c_str());
}

int YKFile::Open(const std::wstring& path, OpenMode mode) {
    m_file = util::OwnFile(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    mode == kOpenAlways ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return m_file ? 0 : -1;
}

std::uint64_t YKFile::GetFileLength() const {
    LARGE_INTEGER length{};
    return m_file && GetFileSizeEx(m_file.get(), &length) ? static_cast<std::uint64_t>(length.QuadPart) : 0;
}

DWORD YKFile::Read(void* buffer, DWORD bytes) {
    DWORD read = 0;
    return m_file && ReadFile(m_file.get(), buffer, bytes, &read, nullptr) ? read : 0;
}

bool YkDelFileW(const std::wstring& path) {
    return YKFile::DeleteFileW(path);
}

namespace util {

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    YKFile file;
    if (file.Open(path) < 0)
        return std::nullopt;
    const std::uint64_t length = file.GetFileLength();
    if (length > kLongestTransfer)
        return std::nullopt;

    std::string bytes(static_cast<size_t>(length), '\0');
    if (file.Read(bytes.data(), static_cast<DWORD>(length)) != length)
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    if (path.empty())
        return false;
    // Beside the target, because only a move within one volume is a single step. No two running threads share an ID.
    const std::wstring draft = path + Format(L".%lx.tmp", GetCurrentThreadId());
    if (WriteToDisk(draft, bytes) &&
        MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(draft.c_str());
    return false;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    if (!path.empty() && !path.ends_with(L'\\') && !path.ends_with(L'/'))
        path += L'\\';
    return path.append(name);
}

} // namespace util
