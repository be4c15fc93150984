#include <plinth/helpers/macros.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "helpers/macro_scanner.h"

#include <classlib/boundary.h>
#include <util/fixed_text.h>
#include <util/text.h>

using namespace plinth;

namespace {

constexpr size_t kMostMacros = 100;
constexpr size_t kLongestName = 27;
constexpr size_t kLongestSettingName = 15;
constexpr DWORD kSectionRoom = 8192;
constexpr DWORD kValueRoom = 128;

struct Macro {
    std::wstring name;
    std::wstring section;
    std::wstring key;
    DWORD type;
};

std::optional<Macro> ParseMacro(std::wstring_view line) {
    enum Part { kName, kSection, kKey, kType };
    const std::vector<std::wstring> parts = splitStringExW(line, L",");
    if (parts.size() <= kKey || parts[kName].size() > kLongestName)
        return std::nullopt;
    const auto settingName = [&](Part part) {
        return std::wstring(util::Cut(util::Trim(parts[part]), kLongestSettingName));
    };
    const DWORD type = parts.size() > kType ? YK_wtol(parts[kType]) : CFGTYPE_TMPMEM;
    return Macro{parts[kName], settingName(kSection), settingName(kKey), type};
}

std::vector<Macro> ReadMacros(const _IIniFuncs* settings) {
    std::vector<Macro> macros{{L"QSID", L"SomeCfg", L"QSID", CFGTYPE_TMPMEM},
                              {L"ACCOUNT", L"PATH", L"UserName", CFGTYPE_TMPMEM}};
    std::wstring lines(kSectionRoom, L'\0');
    HostCall(settings, &_IIniFuncs::GetLongSection, L"MReplace", lines.data(), kSectionRoom, nullptr, CFGTYPE_GLOBAL);
    for (const wchar_t* line = lines.c_str(); *line && macros.size() < kMostMacros; line += std::wcslen(line) + 1) {
        if (auto macro = ParseMacro(line))
            macros.push_back(std::move(*macro));
    }
    return macros;
}

std::optional<std::wstring> ValueOf(const _IConfigFuncs* config, const std::vector<Macro>& macros,
                                    const std::wstring& name) {
    const auto macro = std::ranges::find_if(macros, [&](const Macro& m) { return util::EqualsNoCase(m.name, name); });
    std::wstring value;
    if (macro != macros.end())
        value = ReadSettingText(config, macro->section.c_str(), macro->key.c_str(), macro->type, kValueRoom);
    if (value.empty())
        value = ReadSettingText(config, L"WEB_SEC", name.c_str(), CFGTYPE_TMPMEM, kValueRoom);
    return value.empty() ? std::nullopt : std::optional(value);
}

} // namespace

void MacroReplace(std::wstring& text) {
    const auto* config = HostTable<_IConfigFuncs>();
    if (!Offers(IniOf(config), &_IIniFuncs::GetLongSection))
        return;
    util::Guarded([&] {
        static const std::vector<Macro> macros = ReadMacros(IniOf(config));
        text = ExpandMacros(text, [config](const std::wstring& name) { return ValueOf(config, macros, name); });
    });
}
