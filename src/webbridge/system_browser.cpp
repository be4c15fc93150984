#include "webbridge/system_browser.h"

#include <util/text.h>

#include <shellapi.h>

namespace plinth {

std::optional<std::wstring> BrowserArgument(std::wstring_view address) {
    const std::wstring text = util::ReplaceAll(util::Trim(address), L"\"", L"%22");
    if (text.empty() || text.starts_with(L'-') || text.starts_with(L'/'))
        return std::nullopt;
    // Backslashes before the closing quote would escape it unless they are doubled.
    const size_t backslashes = text.size() - YK_TrimRightMW(text, L"\\").size();
    return L'"' + text + std::wstring(backslashes, L'\\') + L'"';
}

void OpenInSystemBrowser(std::wstring_view address) {
    if (const auto argument = BrowserArgument(address))
        ShellExecuteW(nullptr, L"open", L"iexplore", argument->c_str(), nullptr, SW_SHOWNORMAL);
}

} // namespace plinth
