#include "config/manager.h"

#include <util/fixed_text.h>
#include <util/text.h>

using plinth::Access;
using plinth::Location;
using plinth::RuleOf;
using plinth::Search;

namespace {

// "View::Grid" is the section "Grid" as one part of a page sees it.
constexpr std::wstring_view kPrefixSeparator = L"::";

// Without a user name there is no user folder. A folder that no path can name then keeps the user's side apart, so
// that it neither reads nor saves files in whatever the current directory happens to be.
constexpr wchar_t kNoUserFolder[] = L"<no user>\\";

bool HasPrefix(std::wstring_view section) {
    return section.find(kPrefixSeparator) != std::wstring_view::npos;
}

} // namespace

std::wstring YConfigManagerImpl::GetConfigFile(std::wstring_view name, DWORD type, Side side) {
    const plinth::StoreRule& rule = RuleOf(type);
    std::wstring sideFolder = side == kSystem ? m_systemFolder : m_userFolder;
    if (sideFolder.empty())
        sideFolder = kNoUserFolder;
    switch (rule.location) {
    case Location::kPage:
        if (name.empty())
            return {};
        [[fallthrough]];
    case Location::kPageOrAny:
        return sideFolder + std::wstring(name) + rule.fileName;
    case Location::kPerSide:
        return sideFolder + rule.fileName;
    case Location::kOwn:
        return m_ownFolder + rule.fileName;
    case Location::kPerBroker:
        return m_ownFolder + util::Format(rule.fileName, GetInt(L"SomeCfg", L"QSID", 0, {}, CFGTYPE_TMPMEM));
    case Location::kMemory:
        break;
    }
    return rule.fileName;
}

YIniMapMemory& YConfigManagerImpl::GetIniFile(const std::wstring& path) {
    if (const auto cached = m_files.find(path); cached != m_files.end())
        return cached->second;
    YIniMapMemory image;
    if (path != plinth::kMemoryStoreName)
        image.LoadFromFile(path);
    return m_files[path] = std::move(image);
}

YIniMapMemory& YConfigManagerImpl::ImageOf(Store store, std::wstring_view name) {
    const size_t rule = plinth::RuleIndexOf(store.type);
    YIniMapMemory*& fixedImage = m_fixedImages[rule][store.side];
    if (fixedImage)
        return *fixedImage;

    YIniMapMemory& image = GetIniFile(GetConfigFile(name, store.type, store.side));
    const Location location = plinth::kStoreRules[rule].location;
    if (location == Location::kPerSide || location == Location::kOwn || location == Location::kMemory)
        fixedImage = &image;
    return image;
}

template <class Find>
bool YConfigManagerImpl::SearchStores(std::wstring_view section, DWORD type, Find find) {
    const auto bothSides = [&](DWORD storeType, std::wstring_view storeSection) {
        return find(Store{storeType, kUser}, storeSection) || find(Store{storeType, kSystem}, storeSection);
    };
    const auto pageThenGlobal = [&](std::wstring_view storeSection) {
        return bothSides(CFGTYPE_PAGE, storeSection) || bothSides(CFGTYPE_GLOBAL, storeSection);
    };

    switch (RuleOf(type).search) {
    case Search::kUserSide:
        return find(Store{type, kUser}, section);
    case Search::kUserThenSystem:
        return bothSides(type, section);
    case Search::kPageThenGlobal: {
        const auto prefixed = util::SplitOnce(section, kPrefixSeparator);
        return pageThenGlobal(section) || (prefixed && pageThenGlobal(prefixed->after));
    }
    case Search::kNothing:
        break;
    }
    return false;
}

int YConfigManagerImpl::GetInt(std::wstring_view section, std::wstring_view key, int fallback, std::wstring_view name,
                               DWORD type) {
    const YKLocalSection guard(m_lock);
    int value = fallback;
    SearchStores(section, type, [&](Store store, std::wstring_view storeSection) {
        return ImageOf(store, name).GetIntW(storeSection, key, value);
    });
    return value;
}

size_t YConfigManagerImpl::GetString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback,
                                     std::span<wchar_t> buffer, std::wstring_view name, DWORD type) {
    const YKLocalSection guard(m_lock);
    // An unknown type does not even give the default.
    std::wstring_view value = RuleOf(type).search == Search::kNothing ? L"" : fallback;
    SearchStores(section, type, [&](Store store, std::wstring_view storeSection) {
        return ImageOf(store, name).GetStringW(storeSection, key, value);
    });
    return util::CopyCut(buffer, value);
}

size_t YConfigManagerImpl::GetSection(std::wstring_view section, std::span<wchar_t> buffer, std::wstring_view name,
                                      DWORD type) {
    const YKLocalSection guard(m_lock);
    const plinth::StoreRule& rule = RuleOf(type);
    size_t length = 0;
    if (rule.access == Access::kKeysAndSections && rule.location != Location::kMemory) {
        SearchStores(section, type, [&](Store store, std::wstring_view storeSection) {
            const std::wstring path = GetConfigFile(name, store.type, store.side);
            length = CYkProfile::GetPrivateProfileSectionW(storeSection, buffer, path);
            return length != 0;
        });
    }
    return length;
}

// A page's text stays with the page when the system's page file knows its section, and is global otherwise.
YConfigManagerImpl::Store YConfigManagerImpl::TextTarget(std::wstring_view section, std::wstring_view name,
                                                         DWORD type) {
    if (type != CFGTYPE_PAGE || HasPrefix(section))
        return {type, kUser};
    const Store systemPage{CFGTYPE_PAGE, kSystem};
    return ImageOf(systemPage, name).ExistSectionW(section) ? systemPage : Store{CFGTYPE_GLOBAL, kUser};
}

// An integer is saved, so it never goes to the system's side: the user's page file overrides that instead.
YConfigManagerImpl::Store YConfigManagerImpl::IntTarget(std::wstring_view section, std::wstring_view key,
                                                        std::wstring_view name, DWORD type) {
    if (type != CFGTYPE_PAGE || HasPrefix(section))
        return {type, kUser};
    const std::wstring systemPage = GetConfigFile(name, CFGTYPE_PAGE, kSystem);
    const bool belongsToPage = !CYkProfile::GetPrivateProfileStringW(section, key, L"", systemPage).empty();
    return {belongsToPage ? CFGTYPE_PAGE : CFGTYPE_GLOBAL, kUser};
}

bool YConfigManagerImpl::WriteInt(std::wstring_view section, std::wstring_view key, int value, std::wstring_view name,
                                  DWORD type) {
    const YKLocalSection guard(m_lock);
    const plinth::StoreRule& rule = RuleOf(type);
    if (rule.access == Access::kReadOnly)
        return true;

    const Store target = IntTarget(section, key, name, type);
    bool saved = true;
    if (rule.location != Location::kMemory) {
        const std::wstring path = GetConfigFile(name, target.type, target.side);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_ARCHIVE); // takes off a read-only mark
        saved = CYkProfile::WritePrivateProfileStringW(section, key, std::to_wstring(value), path);
    }
    ImageOf(target, name).WriteIntW(section, key, value);
    return saved;
}

void YConfigManagerImpl::WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                                     std::wstring_view name, DWORD type) {
    const YKLocalSection guard(m_lock);
    if (RuleOf(type).access != Access::kReadOnly)
        ImageOf(TextTarget(section, name, type), name).WriteStringW(section, key, value);
}

void YConfigManagerImpl::WriteSection(std::wstring_view section, std::wstring_view entries, std::wstring_view name,
                                      DWORD type) {
    const YKLocalSection guard(m_lock);
    if (type == CFGTYPE_TMPMEM && !entries.empty())
        MergeIntoMemory(section, entries);
    else if (RuleOf(type).access == Access::kKeysAndSections)
        ImageOf(TextTarget(section, name, type), name).WriteSectionW(section, entries);
}

// Looser than a file's lines: only leading spaces go, a key needs no "=", and "=v" is a value of the empty key. A
// value keeps every further "=", which addresses such as "a?b=c" need.
void YConfigManagerImpl::MergeIntoMemory(std::wstring_view section, std::wstring_view entries) {
    constexpr std::wstring_view kSeparators{L"\r\n\0", 3};
    while (!entries.empty()) {
        const std::wstring_view entry = entries.substr(0, entries.find_first_of(kSeparators));
        entries = YK_TrimLeftMW(entries.substr(entry.size()), kSeparators);

        const util::TextHalves halves = util::SplitOnce(entry, L"=").value_or(util::TextHalves{entry, {}});
        const std::wstring_view key = YK_TrimLeftMW(halves.before, L" ");
        const std::wstring_view value = YK_TrimLeftMW(halves.after, L" ");
        // Blanks and "=" alone hold nothing, and would only blank the empty key.
        if (!key.empty() || !value.empty())
            WriteString(section, key, value, {}, CFGTYPE_TMPMEM);
    }
}

void YConfigManagerImpl::ClearSection(std::wstring_view section, std::wstring_view name, DWORD type) {
    WriteSection(section, {}, name, type);
}

void YConfigManagerImpl::WriteAllString(std::wstring_view text, std::wstring_view name, DWORD type) {
    const YKLocalSection guard(m_lock);
    ImageOf({type, kUser}, name).WriteAllStringW(text);
}
