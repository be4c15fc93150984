#include <util/file.h>

#include <classlib/string.h>
#include <util/text.h>

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint64_t kLongestTransfer = std::numeric_limits<DWORD>::max();
constexpr std::wstring_view kDraftEnd = L".tmp";

// The draft of a file is named after it, the writing thread's ID and ".tmp".
std::wstring DraftOf(const std::wstring& path) {
    return path + util::Format(L".%lx", GetCurrentThreadId()) + std::wstring(kDraftEnd);
}

bool IsHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// The name of the file whose draft this is; nothing for a name that no draft has.
std::optional<std::wstring_view> DraftTarget(std::wstring_view name) {
    if (name.size() <= kDraftEnd.size() || !util::EqualsNoCase(name.substr(name.size() - kDraftEnd.size()), kDraftEnd))
        return std::nullopt;
    name.remove_suffix(kDraftEnd.size());
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos || dot == 0 || dot + 1 == name.size() ||
        !std::all_of(name.begin() + dot + 1, name.end(), IsHexDigit))
        return std::nullopt;
    return name.substr(0, dot);
}

// A writer holds its draft open until it has become the file, and lets nobody else open it but to move it: only a
// draft whose writer was stopped midway opens here, and goes when it is closed.
void RemoveIfStale(const std::wstring& draft) {
    const util::UniqueHandle removedWhenClosed = util::OwnFile(
        CreateFileW(draft.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
}

// Removes the stale drafts in the folder, of the one file when `target` is given.
void RemoveStaleDrafts(const std::wstring& folder, std::optional<std::wstring_view> target) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern =
        util::JoinPath(folder, std::wstring(target.value_or(L"*")) + L".*" + std::wstring(kDraftEnd));
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    const util::Unique<HANDLE, &::FindClose> owner(search == INVALID_HANDLE_VALUE ? nullptr : search);
    for (bool more = owner != nullptr; more; more = FindNextFileW(search, &found)) {
        const auto draftOf = DraftTarget(found.cFileName);
        if (draftOf && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            (!target || util::EqualsNoCase(*draftOf, *target)))
            RemoveIfStale(util::JoinPath(folder, found.cFileName));
    }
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
    const size_t nameStart = path.find_last_of(L"\\/") + 1;
    if (nameStart == path.size())
        return false;
    RemoveStaleDrafts(path.substr(0, nameStart), std::wstring_view(path).substr(nameStart));

    // Beside the target, because only a move within one volume is a single step. No two running threads share an ID.
    const std::wstring draft = DraftOf(path);
    util::UniqueHandle file = util::OwnFile(CreateFileW(draft.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    DWORD written = 0;
    const bool moved = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size() && FlushFileBuffers(file.get()) &&
                       MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    file.reset();
    if (!moved)
        DeleteFileW(draft.c_str());
    return moved;
}

void RemoveStaleDraftsIn(const std::wstring& folder) {
    if (!folder.empty())
        RemoveStaleDrafts(folder, std::nullopt);
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    if (!path.empty() && !path.ends_with(L'\\') && !path.ends_with(L'/'))
        path += L'\\';
    return path.append(name);
}

} // namespace util
