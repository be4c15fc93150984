// What each configuration type stands for: its file, how reads search it and which writes it takes.
#pragma once

#include <plinth/config/config_types.h>

#include <algorithm>

namespace plinth {

enum class Location {
    kPage,      // the user's or the system's folder, named after the page; no file without a page name
    kPageOrAny, // the same, but a missing page name is an empty one
    kPerSide,   // the user's or the system's folder
    kOwn,       // the module's own folder
    kPerBroker, // the module's own folder; the name is a format for the broker's number
    kMemory,
};

enum class Search { kNothing, kUserSide, kUserThenSystem, kPageThenGlobal };

// What a type allows beyond reading keys and replacing its whole image.
enum class Access { kReadOnly, kKeys, kKeysAndSections };

struct StoreRule {
    DWORD type;
    Location location;
    const wchar_t* fileName;
    Search search;
    Access access;
};

inline constexpr wchar_t kMemoryStoreName[] = L"TMPMEM";
inline constexpr wchar_t kGlobalFileName[] = L"global_conf.ini";
inline constexpr wchar_t kPageFileSuffix[] = L"_wsconf.ini";

inline constexpr StoreRule kStoreRules[] = {
    {CFGTYPE_PAGE, Location::kPage, kPageFileSuffix, Search::kPageThenGlobal, Access::kKeysAndSections},
    {CFGTYPE_GLOBAL, Location::kPerSide, kGlobalFileName, Search::kUserThenSystem, Access::kKeysAndSections},
    {CFGTYPE_TMPMEM, Location::kMemory, kMemoryStoreName, Search::kUserSide, Access::kKeysAndSections},
    {CFGTYPE_DOWNTRADE, Location::kOwn, L"downtrade.ini", Search::kUserSide, Access::kKeys},
    {CFGTYPE_SYSCONFIG, Location::kOwn, L"sys_config.ini", Search::kUserSide, Access::kReadOnly},
    {CFGTYPE_USERCONFIG, Location::kOwn, L"user_config.ini", Search::kUserSide, Access::kKeys},
    {CFGTYPE_LOGINSYS, Location::kOwn, L"loginsys.ini", Search::kUserSide, Access::kReadOnly},
    {CFGTYPE_LOGINUSER, Location::kOwn, L"loginuser.ini", Search::kUserSide, Access::kKeys},
    {CFGTYPE_OEMDEFCONF, Location::kPerBroker, L"OEM_RES\\DEFCONF_%d.ini", Search::kUserSide, Access::kReadOnly},
    {CFGTYPE_PAGEEX, Location::kPageOrAny, kPageFileSuffix, Search::kUserSide, Access::kKeysAndSections},
    // Any other type. Must come last.
    {0, Location::kPerSide, kGlobalFileName, Search::kNothing, Access::kReadOnly},
};

constexpr size_t RuleIndexOf(DWORD type) {
    const StoreRule* rule = std::find_if(std::begin(kStoreRules), std::end(kStoreRules) - 1,
                                         [type](const StoreRule& each) { return each.type == type; });
    return static_cast<size_t>(rule - kStoreRules);
}

constexpr const StoreRule& RuleOf(DWORD type) {
    return kStoreRules[RuleIndexOf(type)];
}

} // namespace plinth
