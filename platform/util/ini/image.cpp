#include <util/ini.h>

#include "util/ini/document.h"
#include "util/ini/syntax.h"

#include <util/text.h>

#include <cstdint>

namespace ini = util::ini;

size_t YIniMapMemory::NameHash::operator()(std::wstring_view name) const {
    // FNV-1a.
    constexpr std::uint32_t kOffsetBasis = 2166136261;
    constexpr std::uint32_t kPrime = 16777619;
    std::uint32_t hash = kOffsetBasis;
    for (const wchar_t c : name)
        hash = (hash ^ util::Lower(c)) * kPrime;
    return hash;
}

bool YIniMapMemory::NameEqual::operator()(std::wstring_view a, std::wstring_view b) const {
    return util::EqualsNoCase(a, b);
}

void YIniMapMemory::LoadFromFile(const std::wstring& path) {
    WriteAllStringW(ini::Document::ReadText(path));
}

void YIniMapMemory::WriteAllStringW(std::wstring_view text) {
    decltype(m_sections) sections;
    NameMap<std::wstring>* keys = nullptr;
    ini::Parse(
        text, [&](std::wstring_view section) { keys = &sections[std::wstring(section)]; },
        [&](const ini::Entry& entry) {
            if (keys)
                keys->try_emplace(std::wstring(entry.key), ini::Unquoted(entry.value));
        });
    m_sections = std::move(sections);
}

bool YIniMapMemory::GetStringW(std::wstring_view section, std::wstring_view key, std::wstring_view& value) const {
    const auto keys = m_sections.find(section);
    if (keys == m_sections.end())
        return false;
    const auto entry = keys->second.find(key);
    if (entry == keys->second.end())
        return false;
    value = entry->second;
    return true;
}

bool YIniMapMemory::GetIntW(std::wstring_view section, std::wstring_view key, int& value) const {
    std::wstring_view text;
    if (!GetStringW(section, key, text))
        return false;
    // Wraps as the system's reader does, so that an unsigned flag word keeps its bits.
    value = static_cast<int>(util::ToInt64(text));
    return true;
}

bool YIniMapMemory::ExistSectionW(std::wstring_view section) const {
    return m_sections.contains(section);
}

void YIniMapMemory::WriteStringW(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    m_sections[std::wstring(section)][std::wstring(key)] = value;
}

void YIniMapMemory::WriteIntW(std::wstring_view section, std::wstring_view key, int value) {
    WriteStringW(section, key, std::to_wstring(value));
}

void YIniMapMemory::WriteSectionW(std::wstring_view section, std::wstring_view entries) {
    ClearSectionW(section);
    while (!entries.empty()) {
        if (const auto entry = ini::ParseEntry(ini::TakeLine(entries)))
            m_sections[std::wstring(section)].try_emplace(std::wstring(entry->key), ini::Unquoted(entry->value));
    }
}

void YIniMapMemory::ClearSectionW(std::wstring_view section) {
    if (const auto keys = m_sections.find(section); keys != m_sections.end())
        keys->second.clear();
}
