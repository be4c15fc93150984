// The information-list dialog's page: its template, macros and plain text as HTML.
#include <plinth/views/list_info_dlg.h>

#include "frame/settings.h"
#include "helpers/macro_scanner.h"

#include <util/code_page.h>
#include <util/file.h>
#include <util/fixed_text.h>
#include <util/text.h>

void CYKBaseListInfoDlg::InitTemplatePath() {
    const std::wstring path =
        util::JoinPath(plinth::PublishedFolder(m_pIConfig, L"OwnCfg"), L"OEM_RES\\info_text.templ");
    if (!util::CopyWhole(m_templatePath, path))
        m_templatePath[0] = L'\0';
}

void CYKBaseListInfoDlg::ReadTemplate() {
    InitTemplatePath();
    m_template = C2T(util::ReadWholeFile(m_templatePath).value_or(""), CP_ACP);
}

void CYKBaseListInfoDlg::StrToHTML(CString& text) {
    // In this order no rule meets what an earlier one wrote.
    constexpr std::pair<std::wstring_view, std::wstring_view> kRules[] = {
        {L" ", L"&nbsp;"}, {L">", L"&gt;"}, {L"<", L"&lt;"}, {L"\r", L""}, {L"\n", L"</p><p>"}};
    if (text.IsEmpty())
        return;
    for (const auto& [character, html] : kRules)
        text = util::ReplaceAll(text.Str(), character, html);
    text += L"</p>";
}

void CYKBaseListInfoDlg::MacroExtend(const CString& text, const CMap& macros, CString& out) {
    out = plinth::ExpandMacros(text.Str(), [&macros](const std::wstring& name) {
        CString value;
        return macros.Lookup(name, value) ? std::optional(value.Str()) : std::nullopt;
    });
}

int CYKBaseListInfoDlg::ReplaceBody(const CString& body, const CMap& macros) {
    if (!m_webView || body.IsEmpty())
        return 0;
    MacroExtend(body, macros, m_pageBody);
    return 1;
}
