// Taking over the links to trade programs that an installation brings along.
#include <plinth/helpers/environment.h>

#include "frame/settings.h"

#include <classlib/boundary.h>
#include <classlib/string.h>
#include <util/file.h>
#include <util/fixed_text.h>
#include <util/ini.h>

#include <algorithm>

using namespace plinth;

namespace {

constexpr wchar_t kFromSection[] = L"LINK";
constexpr wchar_t kToSection[] = L"TRADE.F12";
constexpr size_t kLongestName = 1023;

void ImportLinks(const _IIniFuncs* settings, const std::wstring& file) {
    // Read once: thousands of links, each read from the disk, would keep the caller waiting.
    YIniMapMemory links;
    links.LoadFromFile(file);
    const auto readNumber = [&](const std::wstring& key, int fallback) {
        return CYkProfile::GetPrivateProfileIntW(kFromSection, key, fallback, links);
    };
    const auto readText = [&](const std::wstring& key) {
        return CYkProfile::GetPrivateProfileStringW(kFromSection, key, L"", links);
    };
    const auto write = [&](const std::wstring& key, const std::wstring& text) {
        HostCall(settings, &_IIniFuncs::WriteLongString, kToSection, key.c_str(), text.c_str(), nullptr,
                 CFGTYPE_GLOBAL);
    };

    // A damaged file may count billions of links. The count written is the one held to, as the links written are.
    const int count = std::min(readNumber(L"TradeCount", 0), int{plinth::kLongestSettingsList});
    if (count <= 0)
        return;
    HostCall(settings, &_IIniFuncs::WriteLongInt, kToSection, L"TradeCount", count, nullptr, CFGTYPE_GLOBAL);
    // The file counts the active link from 1, and the settings from 0.
    write(L"DefaultTrade", std::to_wstring(readNumber(L"ActiveTrade", 1) - 1LL));
    for (int link = 1; link <= count; ++link) {
        // From link 100 on, the number has three digits.
        const std::wstring number = util::Format(L"%02d", link);
        write(L"TradeName" + number, std::wstring(util::Cut(readText(L"TradeName" + number), kLongestName)));
        write(L"TradeType" + number, std::to_wstring(readNumber(L"TradeType" + number, 0)));
        write(L"TradePath" + number, readText(L"Trade" + number));
    }
}

} // namespace

void ImportSetUpTradeCfg(_IConfigFuncs* config, const wchar_t* folder) {
    if (const _IIniFuncs* settings = IniOf(config); settings && !util::ViewOf(folder).empty())
        util::Guarded([&] { ImportLinks(settings, util::JoinPath(folder, L"downtrade.ini")); });
}
