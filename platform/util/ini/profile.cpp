#include <util/ini.h>

#include "util/ini/document.h"
#include "util/ini/syntax.h"

#include <util/file.h>
#include <util/lock.h>
#include <util/text.h>

namespace ini = util::ini;

namespace {

// Two writers would lose one of their changes, and a file cannot be replaced while a reader has it open.
YKCriticalSection g_diskLock;

std::wstring ReadText(const std::wstring& path) {
    const YKLocalSection guard(g_diskLock);
    return ini::Document::ReadText(path);
}

YIniMapMemory ReadImage(const std::wstring& path) {
    YIniMapMemory image;
    image.WriteAllStringW(ReadText(path));
    return image;
}

} // namespace

int CYkProfile::GetPrivateProfileIntW(std::wstring_view section, std::wstring_view key, int fallback,
                                      const std::wstring& path) {
    return GetPrivateProfileIntW(section, key, fallback, ReadImage(path));
}

std::wstring CYkProfile::GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key,
                                                  std::wstring_view fallback, const std::wstring& path) {
    return GetPrivateProfileStringW(section, key, fallback, ReadImage(path));
}

int CYkProfile::GetPrivateProfileIntW(std::wstring_view section, std::wstring_view key, int fallback,
                                      const YIniMapMemory& image) {
    std::wstring_view text;
    int value = fallback;
    // The system takes an empty value for a missing one, unlike the image.
    if (image.GetStringW(section, key, text) && !text.empty())
        image.GetIntW(section, key, value);
    return value;
}

std::wstring CYkProfile::GetPrivateProfileStringW(std::wstring_view section, std::wstring_view key,
                                                  std::wstring_view fallback, const YIniMapMemory& image) {
    std::wstring_view value = fallback;
    image.GetStringW(section, key, value);
    return std::wstring(value);
}

size_t CYkProfile::GetPrivateProfileSectionW(std::wstring_view section, std::span<wchar_t> buffer,
                                             const std::wstring& path) {
    std::wstring entries;
    bool inSection = false;
    ini::Parse(
        ReadText(path), [&](std::wstring_view name) { inSection = util::EqualsNoCase(name, section); },
        [&](const ini::Entry& entry) {
            if (inSection)
                entries.append(entry.key).append(L"=").append(entry.value).push_back(L'\0');
        },
        [&](std::wstring_view row) {
            if (inSection)
                entries.append(row).push_back(L'\0');
        });

    constexpr size_t kTerminators = 2;
    if (entries.size() >= buffer.size())
        entries.resize(std::max(buffer.size(), kTerminators) - kTerminators);
    const size_t length = entries.size();
    entries.append(kTerminators, L'\0').copy(buffer.data(), buffer.size());
    return length;
}

bool CYkProfile::WritePrivateProfileStringW(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                                            const std::wstring& path) {
    const YKLocalSection guard(g_diskLock);
    const auto bytes = util::ReadWholeFile(path);
    // A file that is there but cannot be read must not be taken for an empty one.
    if (!bytes && YKFile::IsExist(path))
        return false;
    ini::Document document(bytes.value_or(""));
    return document.Set(section, key, value) && util::WriteWholeFile(path, document.Bytes());
}
