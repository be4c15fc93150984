#include "webbridge/mail/service.h"

#include "frame/host_lists.h"
#include "frame/host_services.h"

#include <classlib/wnd.h>
#include <util/fixed_text.h>

namespace plinth {

std::optional<tagMail> CreateMail() {
    tagMailHeadParam created;
    return MailCommand(MAILCMD_NEW, created) >= 0 ? std::optional(created.header) : std::nullopt;
}

std::optional<FetchedMail> FetchMail(long seq) {
    FetchedMail mail{{.seq = static_cast<DWORD>(seq)}};
    tagMailDataQuery query{.headers = &mail.header, .headerCount = 1};
    if (HostCall(DataService(), &_IDataInterface::GetInfo, MAILCMD_GETDATA, &query) <= 0 || query.headerCount <= 0 ||
        query.length <= 0)
        return std::nullopt;

    const auto room = static_cast<size_t>(query.length);
    mail.text.resize(room + 1);
    tagMailGetMailData data{
        .headers = &mail.header, .headerCount = 1, .text = mail.text.data(), .length = query.length};
    if (MailCommand(MAILCMD_GETDATA, data) <= 0 || !data.headers || data.headerCount <= 0 || !data.text ||
        data.length <= 0)
        return std::nullopt;
    mail.text.resize(wcsnlen(mail.text.data(), ClampCount(data.length, room)));
    return mail;
}

void AnnounceMailListChange(HWND source) {
    PostToHost(CFunctionObjEx::m_pIMainMarket, MSG_CFGCHANGED, CFGCHANGE_MAILLIST, reinterpret_cast<LPARAM>(source));
}

long ReadSeq(std::wstring_view text) {
    return std::max(YK_wtol(util::Cut(text, kSeqTextLength)), 0L);
}

std::optional<long> ParseId(std::wstring_view text) {
    text = util::Trim(text);
    return IsIntStrW(text) ? std::optional(YK_wtol(text)) : std::nullopt;
}

std::vector<tagMail> HeadersOf(const std::vector<std::wstring>& seqTexts) {
    std::vector<tagMail> headers;
    for (const std::wstring& text : seqTexts) {
        if (const DWORD seq = ReadSeq(text))
            headers.push_back({.seq = seq});
    }
    return headers;
}

std::vector<std::wstring> BarFields(std::wstring_view argument) {
    return splitStringExW(util::ReplaceAll(argument, kLineBreak, L"|"), L"|");
}

} // namespace plinth
